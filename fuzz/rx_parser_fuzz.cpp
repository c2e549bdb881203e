// Any byte stream through each grammar of the parser and each wait's judging: no read or
// write outside the buffer, lengths within bounds, judging never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "link/judges.h"
#include "link/rx_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static kv::RxParser parser;
  const kv::Grammar grammar = static_cast<kv::Grammar>(data[0] % 3);
  kv::ResetGrammar(parser, grammar);
  for (size_t i = 1; i < size; ++i) {
    kv::RxStep(parser, data[i]);
    if (!parser.complete) continue;
    parser.complete = false;
    if (parser.length > kv::kRxBufferSize) std::abort();
    switch (grammar) {
      case kv::Grammar::Frame:
        if (parser.length == 0) std::abort();
        kv::JudgeReply(parser, data[i]);
        break;
      case kv::Grammar::Nmea:
        if (parser.length > kv::kMaxSentence + 1 || parser.buffer[0] != '$') std::abort();
        kv::JudgePmtk(parser, 707);
        break;
      case kv::Grammar::Mtk:
        if (parser.length < kv::kMinMtkLength || parser.length > kv::kMaxMtkLength) std::abort();
        kv::JudgeMtkAck(parser, static_cast<uint16_t>(data[i] * 3));
        break;
    }
  }
  return 0;
}
