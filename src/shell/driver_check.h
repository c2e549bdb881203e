// Whether the unit's port can be used on this machine. On Linux the "driver" is access to the
// port: the udev rule 99-kv70.rules installed in the system's rules folder, or membership of
// the group that owns the serial devices (dialout on Debian).
#pragma once

#include <string>
#include <vector>

namespace kv {

inline constexpr const char* kUdevRuleName = "99-kv70.rules";
inline constexpr const char* kDriverInstallerName = "driver/install-udev-rule.sh";

struct DriverEnvironment {
  std::vector<std::string> ruleFolders = {"/etc/udev/rules.d", "/lib/udev/rules.d",
                                          "/usr/lib/udev/rules.d"};
  std::string deviceFolder = "/dev";      // where ttyACM* devices appear
  std::string fallbackGroup = "dialout";  // owner of serial devices when none is present
};

// True when the rule is installed or the user may already open serial devices.
bool DriverInstalled(const DriverEnvironment& environment = {});

// The installer in the program's data folder: <folder>/driver/install-udev-rule.sh.
std::string DriverInstallerPath(const std::string& programFolder);

}  // namespace kv
