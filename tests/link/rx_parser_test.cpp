/*
 * Feeds hand-built byte sequences one byte at a time through the receive parser and counts the
 * packets it completes, for the three grammars Frame, Nmea and Mtk. Each table row gets a fresh
 * parser reset to its grammar. Feed counts and clears the complete flag after every byte, and the
 * test then compares the count and the length left from the last packet. Rows cover getting back
 * in step after stray bytes, bad checksums, length limits and back-to-back packets. The second
 * test shows that switching grammar leaves the last packet in place.
 */
#include "link/rx_parser.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

// One table row; lastLength is checked only when completions is above zero, since a parser that
// completed nothing has no length to compare.
struct ParserCase {
  const char* legend;
  Grammar grammar;
  std::vector<uint8_t> bytes;
  int completions;      // packets completed
  uint16_t lastLength;  // length of the last complete packet
};

// Clears the complete flag right after counting it, so each packet is counted once, at the byte
// that finished it, and the next packet starts from a cleared flag.
int Feed(RxParser& p, const std::vector<uint8_t>& bytes) {
  int completions = 0;
  for (uint8_t b : bytes) {
    RxStep(p, b);
    if (p.complete) {
      ++completions;
      p.complete = false;
    }
  }
  return completions;
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<uint8_t> Text(const char* text) {
  return std::vector<uint8_t>(text, text + std::char_traits<char>::length(text));
}

// The same nine bytes that SendCommand writes for PID_GET_VERSION in the serial link tests; as a
// Frame its reported length is 1, the payload alone, not the nine bytes on the wire.
const std::vector<uint8_t> kVersionFrame = {0xA0, 0xA2, 0x01, 0x00, 0x09, 0x09, 0x00, 0xB0, 0xB3};
const std::vector<uint8_t> kAck5 = {0x04, 0x24, 0x0C, 0x00, 0x02, 0x00,
                                    0x05, 0x00, 0x01, 0x0A, 0x0D, 0x0A};

TEST(RxParser, TableOfByteCases) {
  const std::vector<uint8_t> badSum = {0xA0, 0xA2, 0x01, 0x00, 0x09, 0x08, 0x00, 0xB0, 0xB3};
  const std::vector<uint8_t> highBit = {0xA0, 0xA2, 0x01, 0x00, 0x09, 0x09, 0x80, 0xB0, 0xB3};
  const std::vector<uint8_t> zeroLength = {0xA0, 0xA2, 0x00, 0x00, 0xB0, 0xB3};
  // The length bytes 0x01 0x40, low byte first, give 0x4001 = 16385, one over the 16384 limit, so
  // the header is dropped and the version frame after it still completes.
  const std::vector<uint8_t> tooLong = {0xA0, 0xA2, 0x01, 0x40};
  std::vector<uint8_t> bigPayload(16384, 0x01);
  bigPayload[0] = 0x84;
  uint16_t bigSum = FrameChecksumOf(bigPayload.data(), bigPayload.size());
  // Laid out as two start bytes, the length 0x4000 = 16384 low byte first, the payload, the
  // checksum low byte first, and two end bytes; this is the largest length the parser accepts.
  std::vector<uint8_t> bigFrame = Cat({{0xA0, 0xA2, 0x00, 0x40},
                                       bigPayload,
                                       {uint8_t(bigSum & 0xFF), uint8_t(bigSum >> 8), 0xB0, 0xB3}});
  const std::vector<uint8_t> mtkBadXor = {0x04, 0x24, 0x0C, 0x00, 0x02, 0x00,
                                          0x05, 0x00, 0x01, 0x0B, 0x0D, 0x0A};
  const std::vector<uint8_t> mtkShortL = {0x04, 0x24, 0x07, 0x00};
  std::vector<uint8_t> longSentence = Text("$GPGGA,");
  longSentence.resize(260, 'x');
  longSentence.push_back('\r');
  longSentence.push_back('\n');

  // Frame lengths count the payload only, while Nmea and Mtk count the whole packet:
  // "$PMTK707,56,2300,0*1A\r\n" is 23 bytes from $ through LF, and "xx$GP$GGA\r\n" gives 9, so a
  // second $ does not restart the sentence. A lone 0xA0 or 0x04 before a packet costs that packet,
  // because the packet's own start byte is taken as the mismatch that ends the stray header.
  const ParserCase cases[] = {
      {"version request frame", Grammar::Frame, kVersionFrame, 1, 1},
      {"leading garbage", Grammar::Frame, Cat({{0x00, 0xFF, 0xB0}, kVersionFrame}), 1, 1},
      {"stray A0 misses the frame", Grammar::Frame, Cat({{0xA0}, kVersionFrame}), 0, 0},
      {"bad checksum then good", Grammar::Frame, Cat({badSum, kVersionFrame}), 1, 1},
      {"checksum high bit never completes", Grammar::Frame, highBit, 0, 0},
      {"zero length dropped, next taken", Grammar::Frame, Cat({zeroLength, kVersionFrame}), 1, 1},
      {"length over 16384 dropped", Grammar::Frame, Cat({tooLong, kVersionFrame}), 1, 1},
      {"16384-byte payload", Grammar::Frame, bigFrame, 1, 16384},
      {"bad end byte",
       Grammar::Frame,
       {0xA0, 0xA2, 0x01, 0x00, 0x09, 0x09, 0x00, 0xB1, 0xB3},
       0,
       0},
      {"two frames back to back", Grammar::Frame, Cat({kVersionFrame, kVersionFrame}), 2, 1},
      {"sentence", Grammar::Nmea, Text("$PMTK707,56,2300,0*1A\r\n"), 1, 23},
      {"dollar inside a sentence", Grammar::Nmea, Text("xx$GP$GGA\r\n"), 1, 9},
      {"CR without LF", Grammar::Nmea, Cat({Text("$GPGGA\rX"), Text("$A\r\n")}), 1, 4},
      {"sentence over 256 bytes dropped", Grammar::Nmea, Cat({longSentence, Text("$B\r\n")}), 1, 4},
      {"EPO ack", Grammar::Mtk, kAck5, 1, 12},
      {"stray 04 misses the packet", Grammar::Mtk, Cat({{0x04}, kAck5}), 0, 0},
      {"bad XOR then good", Grammar::Mtk, Cat({mtkBadXor, kAck5}), 1, 12},
      {"L below 8 dropped", Grammar::Mtk, Cat({mtkShortL, kAck5}), 1, 12},
  };
  for (const auto& c : cases) {
    RxParser parser;
    ResetGrammar(parser, c.grammar);
    EXPECT_EQ(Feed(parser, c.bytes), c.completions) << c.legend;
    if (c.completions > 0) {
      EXPECT_EQ(parser.length, c.lastLength) << c.legend;
    }
  }
}

// ResetGrammar leaves length and buffer from the previous grammar: the version frame's single
// payload byte 0x09 is still there after switching to Mtk.
TEST(RxParser, ResetKeepsLastPacket) {
  RxParser parser;
  ResetGrammar(parser, Grammar::Frame);
  ASSERT_EQ(Feed(parser, kVersionFrame), 1);
  ResetGrammar(parser, Grammar::Mtk);
  EXPECT_EQ(parser.length, 1);
  EXPECT_EQ(parser.buffer[0], 0x09);
}

}  // namespace
}  // namespace kv
