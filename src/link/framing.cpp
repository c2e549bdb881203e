/*
 * Builds outgoing BinaryFrame and MtkPacket bytes in the layout RxStep accepts. FrameChecksumOf is
 * shared by sender and parser.
 */
#include "link/framing.h"

#include <cstring>

#include "link/rx_parser.h"

namespace kv {

// Length goes low byte first; for example count 3 gives 03 00 and a return of 11.
size_t EncodeFrame(const uint8_t* payload, size_t count, uint8_t* out) {
  out[0] = 0xA0;
  out[1] = 0xA2;
  out[2] = static_cast<uint8_t>(count & 0xFF);
  out[3] = static_cast<uint8_t>(count >> 8);
  std::memcpy(out + 4, payload, count);
  uint16_t checksum = FrameChecksumOf(payload, count);
  out[4 + count] = static_cast<uint8_t>(checksum & 0xFF);
  out[5 + count] = static_cast<uint8_t>(checksum >> 8);
  out[6 + count] = 0xB0;
  out[7 + count] = 0xB3;
  return count + 8;
}

size_t EncodeMtkPacket(const uint8_t* payload, size_t count, uint8_t* out) {
  // L counts the 7 framing bytes, so 3 payload bytes give L = 10. The XOR is seeded with both
  // length bytes, like the parser's runningXor.
  size_t length = count + 7;
  out[0] = 0x04;
  out[1] = 0x24;
  out[2] = static_cast<uint8_t>(length & 0xFF);
  out[3] = static_cast<uint8_t>(length >> 8);
  uint8_t x = out[2] ^ out[3];
  for (size_t i = 0; i < count; ++i) {
    out[4 + i] = payload[i];
    x ^= payload[i];
  }
  out[4 + count] = x;
  out[5 + count] = 0x0D;
  out[6 + count] = 0x0A;
  return length;
}

}  // namespace kv
