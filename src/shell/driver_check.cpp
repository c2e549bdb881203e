/*
 * Decides whether this user can use the unit's serial port. The answer is true when the udev rule
 * file is found in any rule folder, when running as root, or when the user belongs to a group
 * owning a present ttyACM device. With no such device present, the fallback group is checked
 * instead. DriverInstallerPath only joins the program folder with the installer's relative path.
 */
#include "shell/driver_check.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace kv {
namespace {

bool RuleInstalled(const DriverEnvironment& environment) {
  std::error_code error;
  for (const std::string& folder : environment.ruleFolders) {
    // Passing the error_code keeps an unreadable folder from throwing; it just counts as not
    // holding the rule.
    if (std::filesystem::exists(std::filesystem::path(folder) / kUdevRuleName, error)) return true;
  }
  return false;
}

// The groups owning the ttyACM devices present now, or the usual serial group.
std::vector<gid_t> SerialGroups(const DriverEnvironment& environment) {
  std::vector<gid_t> groups;
  std::error_code error;
  // A missing or unreadable device folder gives an empty iteration, which leads to the fallback
  // group.
  for (const auto& entry : std::filesystem::directory_iterator(environment.deviceFolder, error)) {
    // rfind at position 0 is a prefix test: "ttyACM0" passes, "tty0" does not.
    if (entry.path().filename().string().rfind("ttyACM", 0) != 0) continue;
    struct stat info {};
    if (stat(entry.path().c_str(), &info) == 0) groups.push_back(info.st_gid);
  }
  if (groups.empty()) {
    // A fallback group unknown to the system adds nothing, so only the rule or root can then give
    // true.
    if (const group* serial = getgrnam(environment.fallbackGroup.c_str())) {
      groups.push_back(serial->gr_gid);
    }
  }
  return groups;
}

bool UserInGroup(gid_t wanted) {
  // The effective group need not be in getgroups' list, so it is checked first.
  if (getegid() == wanted) return true;
  // The first call only counts the supplementary groups; the second fills them, and its own count
  // bounds the loop.
  int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  count = getgroups(count, groups.data());
  for (int i = 0; i < count; ++i) {
    if (groups[static_cast<size_t>(i)] == wanted) return true;
  }
  return false;
}

}  // namespace

bool DriverInstalled(const DriverEnvironment& environment) {
  if (RuleInstalled(environment)) return true;
  if (geteuid() == 0) return true;  // root opens every device
  for (gid_t group : SerialGroups(environment)) {
    if (UserInGroup(group)) return true;
  }
  return false;
}

std::string DriverInstallerPath(const std::string& programFolder) {
  return (std::filesystem::path(programFolder) / kDriverInstallerName).string();
}

}  // namespace kv
