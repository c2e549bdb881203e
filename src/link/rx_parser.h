// The byte-driven parser of the three packet grammars that arrive on the unit's port:
//   BinaryFrame  A0 A2 n(2) payload(n) checksum(2) B0 B3   (commands and replies)
//   NMEA         "$" ... CR LF, at most 256 bytes through CR   (receiver in pass-through)
//   MtkPacket    04 24 L(2) payload(L-7) xor(1) 0D 0A         (receiver binary packets)
// The problem it solves: replies arrive split across reads, after stray bytes and after
// replies that came too late for their own wait. The rule: on any unexpected byte the grammar
// goes back to its start state; a declared length outside the accepted range is refused before
// a single payload byte is stored. One step per byte, no allocation, no I/O.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

enum class Grammar : uint8_t { Frame, Nmea, Mtk };

enum class RxState : uint8_t {
  FrameStart1,
  FrameStart2,
  FrameLength,
  FramePayload,
  FrameChecksum,
  FrameEnd1,
  FrameEnd2,
  SentenceStart,
  SentenceBody,
  SentenceEnd,
  MtkStart1,
  MtkStart2,
  MtkLength,
  MtkPayload,
  MtkChecksum,
  MtkEnd1,
  MtkEnd2,
};

inline constexpr size_t kRxBufferSize = 16384;
inline constexpr uint16_t kMaxSentence = 256;  // "$" through CR
inline constexpr uint16_t kMinMtkLength = 8;
inline constexpr uint16_t kMaxMtkLength = kRxBufferSize + 7;

struct RxParser {
  RxState state = RxState::FrameStart1;
  uint16_t pos = 0;
  uint16_t target = 1;
  uint16_t length = 0;  // frame payload n, MTK total L, or sentence length of the last packet
  uint16_t frameChecksum = 0;
  uint8_t mtkChecksum = 0;
  bool complete = false;    // a whole packet with a matching checksum was taken
  uint32_t runningSum = 0;  // frame payload sum, kept as bytes arrive
  uint8_t runningXor = 0;   // MTK length and payload XOR, kept as bytes arrive
  uint8_t buffer[kRxBufferSize] = {};
};

// Puts the parser at the start state of `grammar`; `buffer` and `length` are kept.
void ResetGrammar(RxParser& parser, Grammar grammar);

// Feeds one byte; sets `complete` when a packet has been taken whole and its checksum matched.
void RxStep(RxParser& parser, uint8_t byte);

// The checksum field of a frame with this payload: the byte sum kept to 15 bits.
uint16_t FrameChecksumOf(const uint8_t* payload, size_t count);

}  // namespace kv
