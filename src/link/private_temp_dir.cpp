/*
 * Makes the folder with mkdtemp from a name pattern and removes it recursively in the destructor
 * unless Keep was called. An empty path_ marks a failed creation.
 */
#include "link/private_temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace kv {

PrivateTempDir::PrivateTempDir(const std::string& prefix, const std::string& baseFolder) {
  std::error_code error;
  std::filesystem::path base = baseFolder.empty() ? std::filesystem::temp_directory_path(error)
                                                  : std::filesystem::path(baseFolder);
  // A failed or empty temporary-folder lookup falls back to /tmp.
  if (error || base.empty()) base = "/tmp";
  std::string pattern = (base / (prefix + "XXXXXX")).string();
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable NUL-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data())) path_ = name.data();
}

PrivateTempDir::~PrivateTempDir() {
  if (path_.empty() || keep_) return;
  std::error_code error;
  // The error_code overload keeps the destructor from throwing.
  std::filesystem::remove_all(path_, error);
}

}  // namespace kv
