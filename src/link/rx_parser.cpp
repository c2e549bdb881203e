/*
 * Runs one of three byte-level state machines per call, the current state choosing which.
 * ResetGrammar selects a grammar by moving to its start state. A byte that does not fit sends the
 * grammar back to its start, and a declared length is checked before any payload byte is stored.
 * Checksums are built as bytes arrive and compared at the last byte. `complete` is only ever set
 * in this file, never cleared, so the caller has to clear it between packets.
 */
#include "link/rx_parser.h"

namespace kv {
namespace {

void ResetFrame(RxParser& p) {
  p.state = RxState::FrameStart1;
  p.pos = 0;
  p.target = 1;
}

void ResetSentence(RxParser& p) {
  p.state = RxState::SentenceStart;
  p.pos = 0;
}

void ResetMtk(RxParser& p) {
  p.state = RxState::MtkStart1;
  p.pos = 0;
  p.target = 1;
}

void StepFrame(RxParser& p, uint8_t byte) {
  switch (p.state) {
    case RxState::FrameStart1:
      if (byte == 0xA0) p.state = RxState::FrameStart2;
      break;
    case RxState::FrameStart2:
      if (byte == 0xA2) {
        p.pos = 0;
        p.target = 2;
        p.state = RxState::FrameLength;
      } else {
        ResetFrame(p);
      }
      break;
    case RxState::FrameLength:
      // The length arrives low byte first; 34 12 gives 0x1234.
      if (p.pos++ == 0) {
        p.length = byte;
        break;
      }
      p.length = static_cast<uint16_t>(p.length | (byte << 8));
      // A length of 0 or above 16384 is refused before storing, so the payload always fits the
      // buffer.
      if (p.length == 0 || p.length > kRxBufferSize) {
        ResetFrame(p);
        break;
      }
      p.pos = 0;
      p.target = p.length;
      // The sum restarts for each frame whose length was accepted.
      p.runningSum = 0;
      p.state = RxState::FramePayload;
      break;
    case RxState::FramePayload:
      p.buffer[p.pos++] = byte;
      p.runningSum += byte;
      if (p.pos == p.target) {
        p.pos = 0;
        p.target = 2;
        p.state = RxState::FrameChecksum;
      }
      break;
    case RxState::FrameChecksum:
      if (p.pos++ == 0) {
        p.frameChecksum = byte;
        break;
      }
      // The checksum is also low byte first.
      p.frameChecksum = static_cast<uint16_t>(p.frameChecksum | (byte << 8));
      p.pos = 0;
      p.state = RxState::FrameEnd1;
      break;
    case RxState::FrameEnd1:
      if (byte == 0xB0) {
        p.state = RxState::FrameEnd2;
      } else {
        ResetFrame(p);
      }
      break;
    case RxState::FrameEnd2:
      // Comparing the low 15 bits of the 32-bit sum agrees with FrameChecksumOf's wrapping 16-bit
      // sum. The grammar resets either way, and the buffer keeps the payload until the next
      // frame's payload bytes overwrite it.
      if (byte == 0xB3 && (p.runningSum & 0x7FFF) == p.frameChecksum) p.complete = true;
      ResetFrame(p);
      break;
    default:
      ResetFrame(p);
      break;
  }
}

void StepSentence(RxParser& p, uint8_t byte) {
  switch (p.state) {
    case RxState::SentenceStart:
      if (byte == '$') {
        // The '$' is stored at index 0, so the judges see the whole sentence.
        p.buffer[p.pos++] = byte;
        p.state = RxState::SentenceBody;
      }
      break;
    case RxState::SentenceBody:
      // A sentence that reaches 256 stored bytes without CR is dropped; CR at index 255 is the
      // latest accepted.
      if (p.pos >= kMaxSentence) {
        ResetSentence(p);
        break;
      }
      p.buffer[p.pos++] = byte;
      if (byte == '\r') p.state = RxState::SentenceEnd;
      break;
    case RxState::SentenceEnd:
      // The byte after CR always ends the sentence; length is set either way, but complete only
      // for LF.
      if (byte == '\n') p.complete = true;
      p.buffer[p.pos++] = byte;
      p.length = p.pos;
      ResetSentence(p);
      break;
    default:
      ResetSentence(p);
      break;
  }
}

void StepMtk(RxParser& p, uint8_t byte) {
  switch (p.state) {
    case RxState::MtkStart1:
      if (byte == 0x04) p.state = RxState::MtkStart2;
      break;
    case RxState::MtkStart2:
      if (byte == 0x24) {
        p.pos = 0;
        p.target = 2;
        p.state = RxState::MtkLength;
      } else {
        ResetMtk(p);
      }
      break;
    case RxState::MtkLength:
      if (p.pos++ == 0) {
        p.length = byte;
        break;
      }
      p.length = static_cast<uint16_t>(p.length | (byte << 8));
      if (p.length < kMinMtkLength || p.length > kMaxMtkLength) {
        ResetMtk(p);
        break;
      }
      // The XOR starts from both length bytes, matching EncodeMtkPacket.
      p.runningXor = static_cast<uint8_t>((p.length & 0xFF) ^ (p.length >> 8));
      p.pos = 0;
      // The payload count is L - 7; L of 8 to 16391 gives 1 to 16384 bytes, within the buffer.
      p.target = static_cast<uint16_t>(p.length - 7);
      p.state = RxState::MtkPayload;
      break;
    case RxState::MtkPayload:
      p.buffer[p.pos++] = byte;
      p.runningXor ^= byte;
      if (p.pos == p.target) {
        p.pos = 0;
        p.target = 1;
        p.state = RxState::MtkChecksum;
      }
      break;
    case RxState::MtkChecksum:
      p.mtkChecksum = byte;
      p.state = RxState::MtkEnd1;
      break;
    case RxState::MtkEnd1:
      if (byte == 0x0D) {
        p.state = RxState::MtkEnd2;
      } else {
        ResetMtk(p);
      }
      break;
    case RxState::MtkEnd2:
      // Both the LF and the matching XOR are needed; the grammar resets either way.
      if (byte == 0x0A && p.runningXor == p.mtkChecksum) p.complete = true;
      ResetMtk(p);
      break;
    default:
      ResetMtk(p);
      break;
  }
}

}  // namespace

// buffer and length are left as they are.
void ResetGrammar(RxParser& parser, Grammar grammar) {
  switch (grammar) {
    case Grammar::Frame:
      ResetFrame(parser);
      break;
    case Grammar::Nmea:
      ResetSentence(parser);
      break;
    case Grammar::Mtk:
      ResetMtk(parser);
      break;
  }
}

void RxStep(RxParser& parser, uint8_t byte) {
  // Relies on the RxState order: frame states, then sentence states, then MTK states; a new state
  // must keep this grouping.
  if (parser.state <= RxState::FrameEnd2) {
    StepFrame(parser, byte);
  } else if (parser.state <= RxState::SentenceEnd) {
    StepSentence(parser, byte);
  } else {
    StepMtk(parser, byte);
  }
}

// The 16-bit sum wraps, which leaves the low 15 bits intact; payload FF FF gives 0x01FE.
uint16_t FrameChecksumOf(const uint8_t* payload, size_t count) {
  uint16_t sum = 0;
  for (size_t i = 0; i < count; ++i) sum = static_cast<uint16_t>(sum + payload[i]);
  return sum & 0x7FFF;
}

}  // namespace kv
