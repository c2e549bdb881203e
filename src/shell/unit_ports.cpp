#include "shell/unit_ports.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "link/port_discovery.h"
#include "protocol/device_state.h"

namespace kv {
namespace {

// The same device reached by two names (a link and its target) is listed once.
std::string Canonical(const std::string& path) {
  std::error_code error;
  auto canonical = std::filesystem::canonical(path, error);
  return error ? path : canonical.string();
}

}  // namespace

std::vector<std::string> EnumerateUsbUnits() { return EnumerateUnitPorts(); }

std::vector<std::string> ListUnitPorts(const std::string& userPort,
                                       const PortEnumerator& enumerate) {
  std::vector<std::string> ports;
  std::vector<std::string> seen;
  auto add = [&](const std::string& path) {
    if (ports.size() >= kMaxPorts) return;
    std::string canonical = Canonical(path);
    if (std::find(seen.begin(), seen.end(), canonical) != seen.end()) return;
    seen.push_back(canonical);
    ports.push_back(path);
  };
  std::error_code error;
  if (!userPort.empty() && std::filesystem::exists(userPort, error)) add(userPort);
  if (enumerate) {
    for (const std::string& path : enumerate()) add(path);
  }
  return ports;
}

std::string PortDisplayName(const std::string& path) {
  // Devices below /dev keep their sub-folder ("pts/3"), so that a pseudo-terminal's number
  // does not stand alone.
  const std::string devices = "/dev/";
  if (path.rfind(devices, 0) == 0) return path.substr(devices.size());
  return std::filesystem::path(path).filename().string();
}

}  // namespace kv
