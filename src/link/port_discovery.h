// Finding the unit's serial ports: the attached USB devices with the unit's vendor and
// product id (0483:5740), by device path, in the order the system lists them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kv {

inline constexpr int kUnitUsbVendorId = 0x0483;
inline constexpr int kUnitUsbProductId = 0x5740;
inline constexpr size_t kMaxUnitPorts = 128;

// The device paths of the attached units, at most 128.
std::vector<std::string> EnumerateUnitPorts();

}  // namespace kv
