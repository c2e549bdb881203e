// Building the packets the parser takes apart: BinaryFrame and MtkPacket.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

// A BinaryFrame around `count` payload bytes: A0 A2, n, payload, 15-bit sum, B0 B3.
// `out` must hold count + 8 bytes; returns count + 8.
size_t EncodeFrame(const uint8_t* payload, size_t count, uint8_t* out);

// An MtkPacket around `count` payload bytes (command number first): 04 24, L, payload,
// XOR of the length bytes and the payload, 0D 0A. `out` must hold count + 7 bytes; returns L.
size_t EncodeMtkPacket(const uint8_t* payload, size_t count, uint8_t* out);

}  // namespace kv
