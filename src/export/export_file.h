// Writing one export file whole or not at all.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace kv {

// Creates `path` (an existing file is truncated), lets `write` fill it and closes it. False
// when the file cannot be created or not every byte reached it; then a partial regular file
// is removed, so no half-written export is left behind.
bool WriteExportFile(const std::string& path, const std::function<void(std::ostream&)>& write);

}  // namespace kv
