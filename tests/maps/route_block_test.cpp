// Building the planned-track block from the texts of the roads and trails pages.
#include "maps/route_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/records.h"

namespace kv {
namespace {

// Packed at bit offsets 22, 17, 12, 6 and 0. Every roads point and every trailer is expected to
// carry this value unchanged as its time.
constexpr uint32_t kCreated = (161u << 22) | (21u << 17) | (9u << 12) | (1u << 6) | 2u;

// Filled with 0x5A rather than zero so that any byte a builder writes shows, a written zero
// included. A refused build can then be compared byte for byte with a fresh block.
std::vector<uint8_t> EmptyBlock() { return std::vector<uint8_t>(kTrackBlockSize, 0x5A); }

// Joins `times` copies, so Repeat("0<br>", 3) gives "0<br>0<br>0<br>", the shape the builders read
// lists in.
std::string Repeat(const std::string& entry, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += entry;
  return text;
}

// Checks every trailer field a successful build writes. Count and distance vary per test, while
// the creation time is always kCreated.
void ExpectTrailer(const std::vector<uint8_t>& block, uint16_t count, uint32_t distance) {
  const TrackTrailer trailer = ReadTrailer(block.data());
  EXPECT_EQ(trailer.marker, 0xBB);
  EXPECT_EQ(trailer.reserved1, 0xFF);
  EXPECT_EQ(trailer.pointCount, count);
  EXPECT_EQ(trailer.distance, distance);
  EXPECT_EQ(trailer.created, kCreated);
  for (uint8_t byte : trailer.reserved2) EXPECT_EQ(byte, 0xFF);
  // The checksum covers the 31 trailer bytes before it: the low byte of their sum with its top bit
  // cleared. A sum of 0x2C5 gives 0xC5 and then 0x45.
  unsigned sum = 0;
  for (int i = 0; i < 31; ++i) sum += block[kTrailerOffset + i];
  EXPECT_EQ(trailer.checksum, (sum & 0xFF) & 0x7F);
}

TEST(RouteBlock, RoadsPointsCarryTheTimeOfSaving) {
  std::vector<uint8_t> block = EmptyBlock();
  // Count, distance, positions and heights, with each list entry ending in <br>. Heights 10, 12
  // and -5 are stored with 1000 added, as 1010, 1012 and 995.
  RouteTexts texts{"3", "12345.9",
                   "250000000,1215000000<br>250010000,1215000000<br>250020000,1215000000<br>",
                   "10<br>12<br>-5<br>"};
  ASSERT_EQ(BuildRoadsBlock(texts, kCreated, block.data()), RouteVerdict::Built);
  const int32_t latitudes[] = {250000000, 250010000, 250020000};
  const uint16_t altitudes[] = {1010, 1012, 995};
  for (int i = 0; i < 3; ++i) {
    const TrackPoint p = ReadTrackPoint(block.data(), i);
    EXPECT_EQ(p.latitude, latitudes[i]);
    EXPECT_EQ(p.longitude, 1215000000);
    EXPECT_EQ(p.altitude, altitudes[i]);
    EXPECT_EQ(p.heading, 0xFF);
    EXPECT_EQ(p.speed, 0);
    EXPECT_EQ(p.time, kCreated);
  }
  // The distance "12345.9" is truncated to 12345, not rounded.
  ExpectTrailer(block, 3, 12345);
}

TEST(RouteBlock, RoadsOfAThousandPointsAndNoMore) {
  std::vector<uint8_t> block = EmptyBlock();
  // Exactly 1000 points is accepted; the refusal table shows that 1001 is not.
  RouteTexts full{"1000", "1000", Repeat("1,2<br>", 1000), Repeat("0<br>", 1000)};
  EXPECT_EQ(BuildRoadsBlock(full, kCreated, block.data()), RouteVerdict::Built);
  ExpectTrailer(block, 1000, 1000);
}

TEST(RouteBlock, TrailsPointsKeepThePagesTimes) {
  std::vector<uint8_t> block = EmptyBlock();
  RouteTexts texts{"2", "2.5",
                   "250000000,1215000000,2013-05-20 08:30:15 UTC<br>"
                   "250010000,1215010000,2013-05-20 09:45:00 UTC<br>",
                   "100<br>-20<br>"};
  // Unlike roads, each trails position carries its own time, which becomes the point's time
  // instead of kCreated; the trailer still gets kCreated.
  ASSERT_EQ(BuildTrailsBlock(texts, false, kCreated, block.data()), RouteVerdict::Built);
  const TrackPoint first = ReadTrackPoint(block.data(), 0);
  // The packed page time has the same top field, 161, as kCreated.
  EXPECT_EQ(first.time >> 22, 161u);
  EXPECT_EQ(DecodeDateTime(first.time), (DateTimeParts{13, 5, 20, 8, 30, 15}));
  EXPECT_EQ(first.altitude, 1100);
  const TrackPoint second = ReadTrackPoint(block.data(), 1);
  EXPECT_EQ(DecodeDateTime(second.time), (DateTimeParts{13, 5, 20, 9, 45, 0}));
  EXPECT_EQ(second.latitude, 250010000);
  EXPECT_EQ(second.longitude, 1215010000);
  EXPECT_EQ(second.altitude, 980);
  EXPECT_EQ(second.heading, 0xFF);
  EXPECT_EQ(second.speed, 0);
  // The distance "2.5", read as kilometres, becomes 2500 metres.
  ExpectTrailer(block, 2, 2500);
}

TEST(RouteBlock, TrailsLengthInKilometresOrMiles) {
  struct Case {
    const char* dist;
    bool miles;
    uint32_t metres;
  } cases[] = {
      {"2.5", false, 2500},
      {"2.5", true, 4022},     // 4022.5 truncated; 1609 metres to the mile
      {"1.234", false, 1233},  // read as a 32-bit float: 1.2339999...
      {"0", true, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> block = EmptyBlock();
    // One timed point per case, so only the distance text and the unit choice differ.
    RouteTexts texts{"1", c.dist, "1,2,2013-05-20 08:30:15 UTC<br>", "0<br>"};
    ASSERT_EQ(BuildTrailsBlock(texts, c.miles, kCreated, block.data()), RouteVerdict::Built);
    EXPECT_EQ(ReadTrailer(block.data()).distance, c.metres) << c.dist << (c.miles ? " mi" : " km");
  }
}

TEST(RouteBlock, RefusalsLeaveTheBlockAlone) {
  const std::string oneRoad = "1,2<br>";
  const std::string oneTrail = "1,2,2013-05-20 08:30:15 UTC<br>";
  // A zero count is reported as NoPoints and every other bad input as Refused. "dist beyond 32
  // bits" is 5000000 miles, or 8,045,000,000 metres at 1609 to the mile, which is past the
  // 4,294,967,295 a uint32 holds.
  struct Case {
    const char* legend;
    bool trails;
    RouteTexts texts;
    RouteVerdict verdict;
  } cases[] = {
      {"no points", false, {"0", "0", "", ""}, RouteVerdict::NoPoints},
      {"no points (trails)", true, {"0", "0", "", ""}, RouteVerdict::NoPoints},
      {"1001 points",
       false,
       {"1001", "1", Repeat(oneRoad, 1001), Repeat("0<br>", 1001)},
       RouteVerdict::Refused},
      {"negative count", false, {"-1", "1", oneRoad, "0<br>"}, RouteVerdict::Refused},
      {"count not a number", false, {"many", "1", oneRoad, "0<br>"}, RouteVerdict::Refused},
      {"dist not a number", false, {"1", "far", oneRoad, "0<br>"}, RouteVerdict::Refused},
      {"negative dist", false, {"1", "-5", oneRoad, "0<br>"}, RouteVerdict::Refused},
      {"dist beyond 32 bits", true, {"1", "5000000", oneTrail, "0<br>"}, RouteVerdict::Refused},
      {"fewer positions", false, {"2", "1", oneRoad, "0<br>0<br>"}, RouteVerdict::Refused},
      {"fewer heights", false, {"2", "1", oneRoad + oneRoad, "0<br>"}, RouteVerdict::Refused},
      {"height not a number", false, {"1", "1", oneRoad, "high<br>"}, RouteVerdict::Refused},
      {"fewer timed positions", true, {"2", "1", oneTrail, "0<br>0<br>"}, RouteVerdict::Refused},
      {"month 13",
       true,
       {"1", "1", "1,2,2013-13-20 08:30:15 UTC<br>", "0<br>"},
       RouteVerdict::Refused},
      {"hour 24",
       true,
       {"1", "1", "1,2,2013-05-20 24:30:15 UTC<br>", "0<br>"},
       RouteVerdict::Refused},
      {"roads entry on trails", true, {"1", "1", oneRoad, "0<br>"}, RouteVerdict::Refused},
  };
  // Every case runs on a fresh filled block. Comparing it with EmptyBlock afterwards means a
  // refusal may write nothing, not even points parsed before the bad entry.
  for (const Case& c : cases) {
    std::vector<uint8_t> block = EmptyBlock();
    const RouteVerdict verdict = c.trails ? BuildTrailsBlock(c.texts, false, kCreated, block.data())
                                          : BuildRoadsBlock(c.texts, kCreated, block.data());
    EXPECT_EQ(verdict, c.verdict) << c.legend;
    EXPECT_EQ(block, EmptyBlock()) << c.legend;
  }
}

}  // namespace
}  // namespace kv
