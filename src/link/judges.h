// How each wait judges a complete packet in the parser: go on waiting, or end with yes or no.
// Pure functions of the parser's last packet, kept apart so they can be tested and fuzzed.
#pragma once

#include <cstdint>

#include "link/rx_parser.h"

namespace kv {

enum class Verdict { Continue, Yes, No };

// A frame: yes when its message ID is `id`, no for any other ID.
Verdict JudgeReply(const RxParser& parser, uint8_t id);
// A sentence: yes when it is "$PMTK" followed by the decimal `number`; otherwise go on.
Verdict JudgePmtk(const RxParser& parser, int number);
// An MTK packet: for the acknowledgement (command 2) of `seq`, yes when its result is 1 and
// no for any other result; otherwise go on.
Verdict JudgeMtkAck(const RxParser& parser, uint16_t seq);

}  // namespace kv
