// The ports offered in the COM list: the port the user named (--port or KVCONFIG_PORT) first
// while it exists, even when it is not a USB unit, then the KV-70 units found on USB.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kv {

using PortEnumerator = std::function<std::vector<std::string>()>;

// The KV-70 units attached now (USB VID 0483, PID 5740).
std::vector<std::string> EnumerateUsbUnits();

// `userPort` (when not empty and present) followed by `enumerate()`'s ports, without
// duplicates, at most 128 entries.
std::vector<std::string> ListUnitPorts(const std::string& userPort,
                                       const PortEnumerator& enumerate);

// What the COM list shows for a port: its device name ("ttyACM0", "pts/3"), or the file
// name of a link elsewhere.
std::string PortDisplayName(const std::string& path);

}  // namespace kv
