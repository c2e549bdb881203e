#include "export/export_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace kv {

bool WriteExportFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
  bool written = false;
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.is_open()) return false;
    write(file);
    file.close();
    written = !file.fail();
  }
  if (!written) {
    // Only a file this export produced is removed, never a device such as /dev/full.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) std::filesystem::remove(path, error);
  }
  return written;
}

}  // namespace kv
