/*
 * Reads the trace switch from the environment once and, while it is on, writes each buffer to
 * standard error as one line: the direction, then each byte as two hex digits separated by spaces.
 */
#include "link/trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kv {

bool TraceEnabled() {
  // Evaluated on the first call only and kept for the whole process; an unset or empty variable,
  // or exactly "0", leaves tracing off.
  static const bool enabled = [] {
    const char* value = std::getenv("KVCONFIG_TRACE");
    return value && std::strcmp(value, "0") != 0 && *value;
  }();
  return enabled;
}

void TraceBytes(const char* direction, const uint8_t* data, size_t count) {
  if (!TraceEnabled()) return;
  static const char kHex[] = "0123456789ABCDEF";
  std::string line = direction;
  line += ' ';
  for (size_t i = 0; i < count; ++i) {
    line += kHex[data[i] >> 4];
    line += kHex[data[i] & 15];
    line += (i + 1 == count) ? '\n' : ' ';
  }
  std::fputs(line.c_str(), stderr);
}

}  // namespace kv
