// Helpers of the export tests: a scratch folder, reading files whole, the icon host setting, the
// logger export of one format as a menu command.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "export/exports.h"

namespace kv::test {

// A fresh folder under the build tree, removed with the object.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name)
      : path_(std::filesystem::path(KV_BINARY_DIR) / "export-scratch" / name) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Exports name icons on a fixed host, whatever the user's settings file says.
inline void UseTestIconHost() { setenv("KVCONFIG_MAP_ICON_HOST", "icons.example.test", 1); }

// Data Logger > Export in `format`, with the signature of the other export commands.
template <LoggerFormat format>
bool ExportLoggerIn(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback) {
  return ExportLogger(format, state, choose, feedback);
}

}  // namespace kv::test
