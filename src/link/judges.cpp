/*
 * Each judge reads only the parser's buffer and length of the last complete packet. It returns
 * Continue for packets meant for other waits, so stray replies do not end a wait.
 */
#include "link/judges.h"

#include <cstring>

namespace kv {

Verdict JudgeReply(const RxParser& parser, uint8_t id) {
  return parser.buffer[0] == id ? Verdict::Yes : Verdict::No;
}

Verdict JudgePmtk(const RxParser& parser, int number) {
  // At least 6 bytes, so a digit can follow "$PMTK".
  if (parser.length < 6 || std::memcmp(parser.buffer, "$PMTK", 5) != 0) return Verdict::Continue;
  long value = 0;
  size_t i = 5;
  for (; i < parser.length && parser.buffer[i] >= '0' && parser.buffer[i] <= '9'; ++i) {
    value = value * 10 + (parser.buffer[i] - '0');
    // The cap keeps a long digit run from overflowing `value`.
    if (value > 1000000) return Verdict::Continue;  // no PMTK number is this long
  }
  // At least one digit is required; leading zeros are accepted, so "$PMTK001," matches number 1.
  return (i > 5 && value == number) ? Verdict::Yes : Verdict::Continue;
}

Verdict JudgeMtkAck(const RxParser& parser, uint16_t seq) {
  if (parser.length < 12) return Verdict::Continue;  // command, sequence and result
  // Fields are little-endian: command in bytes 0-1, sequence in 2-3, result in 4.
  uint16_t command = static_cast<uint16_t>(parser.buffer[0] | (parser.buffer[1] << 8));
  uint16_t acked = static_cast<uint16_t>(parser.buffer[2] | (parser.buffer[3] << 8));
  if (command != 2 || acked != seq) return Verdict::Continue;
  return parser.buffer[4] == 1 ? Verdict::Yes : Verdict::No;
}

}  // namespace kv
