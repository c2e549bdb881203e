// The length of an open file.
#pragma once

#include <cstdio>

namespace kv {

// Notes the position, seeks to the end, reads the position there and seeks back. -1 when the
// file cannot be sought.
long FileSizeOf(std::FILE* file);

}  // namespace kv
