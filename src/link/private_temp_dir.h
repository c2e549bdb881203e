// A folder of our own under the system's temporary folder, made afresh for one job (a download,
// a route file's conversion; mkdtemp: unguessable name, readable by the user only) and removed
// with everything in it when the object goes.
#pragma once

#include <string>

namespace kv {

class PrivateTempDir {
 public:
  // Creates "<base>/<prefix>XXXXXX", `base` being the system's temporary folder when empty;
  // Ok() tells whether that worked.
  explicit PrivateTempDir(const std::string& prefix, const std::string& base = {});
  ~PrivateTempDir();
  PrivateTempDir(const PrivateTempDir&) = delete;
  PrivateTempDir& operator=(const PrivateTempDir&) = delete;

  bool Ok() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  // The path of a file called `name` inside the folder.
  std::string FilePath(const std::string& name) const { return path_ + "/" + name; }
  // Leaves the folder and its contents in place when the object goes (a started installer
  // takes them over).
  void Keep() { keep_ = true; }

 private:
  std::string path_;
  bool keep_ = false;
};

}  // namespace kv
