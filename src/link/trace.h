// Byte trace of the serial link: with KVCONFIG_TRACE=1 every byte written to and read from
// the port is logged as hex on standard error, so a failing session can be diagnosed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

bool TraceEnabled();
void TraceBytes(const char* direction, const uint8_t* data, size_t count);

}  // namespace kv
