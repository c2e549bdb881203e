// SHA-256 of a byte range, as the lower-case hexadecimal text `sha256sum` prints.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kv {

std::string Sha256Hex(const uint8_t* data, size_t size);

}  // namespace kv
