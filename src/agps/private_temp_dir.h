// A folder of our own under the system's temporary folder, made afresh for one download
// (mkdtemp: unguessable name, readable by the user only) and removed with everything in it
// when the object goes.
#pragma once

#include <string>

namespace kv {

class PrivateTempDir {
 public:
  // Creates "<temporary folder>/<prefix>XXXXXX"; Ok() tells whether that worked.
  explicit PrivateTempDir(const std::string& prefix);
  ~PrivateTempDir();
  PrivateTempDir(const PrivateTempDir&) = delete;
  PrivateTempDir& operator=(const PrivateTempDir&) = delete;

  bool Ok() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  // The path of a file called `name` inside the folder.
  std::string FilePath(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace kv
