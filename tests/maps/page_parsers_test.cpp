// The parsers of the pages' result elements, case by case.
#include "maps/page_parsers.h"

#include <gtest/gtest.h>

#include <limits>

namespace kv {
namespace {

// Leading spaces and a sign are accepted, and reading stops at the first non-digit. Empty text,
// text without digits, or a value beyond int32 gives nullopt; for example, "2147483648" is one
// past the maximum.
TEST(PageParsers, IntegerAtTheStart) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"3", 3},
      {"  42<br>", 42},
      {"-7", -7},
      {"+5", 5},
      {"1000", 1000},
      {"12abc", 12},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
      {"2147483647", std::numeric_limits<int32_t>::max()},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParsePageInteger(c.text), c.value) << c.text;
}

// The text must parse with a full stop as the decimal mark. Infinities, NaN and values too large
// for float, such as "1e99", are refused, as is a doubled sign.
TEST(PageParsers, FloatAtTheStartInAnyLocale) {
  struct Case {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"12345.9", 12345.9f}, {" 2.5", 2.5f},         {"1.234", 1.234f},     {"0", 0.0f},
      {"+3.5", 3.5f},        {"-1.5", -1.5f},        {"1e3", 1000.0f},      {".5", 0.5f},
      {"7km", 7.0f},         {"", std::nullopt},     {"km", std::nullopt},  {"inf", std::nullopt},
      {"nan", std::nullopt}, {"1e99", std::nullopt}, {"+-1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParsePageFloat(c.text), c.value) << c.text;
}

// Entries are "lat,lng" split by "<br>" in either case. "1,2<br>" with count 2 fails because only
// one entry exists, and a count of 0 on empty text gives an empty list rather than nullopt.
TEST(PageParsers, RoadsEntriesWithEitherBreakTag) {
  struct Case {
    const char* text;
    int count;
    std::optional<std::vector<PagePosition>> points;
  } cases[] = {
      {"250000000,1215000000<br>250010000,1215000000<br>", 2,
       std::vector<PagePosition>{{250000000, 1215000000}, {250010000, 1215000000}}},
      {"250000000,1215000000<BR>-1,-2<BR>", 2,
       std::vector<PagePosition>{{250000000, 1215000000}, {-1, -2}}},
      // Only the first `count` entries are taken; the last separator may be missing.
      {"1,2<br>3,4<br>5,6<br>", 2, std::vector<PagePosition>{{1, 2}, {3, 4}}},
      {"1,2<br>3,4", 2, std::vector<PagePosition>{{1, 2}, {3, 4}}},
      {" 1, 2<br>", 1, std::vector<PagePosition>{{1, 2}}},
      {"", 0, std::vector<PagePosition>{}},
      // Fewer entries than the count, a broken entry, a number beyond 32 bits.
      {"1,2<br>", 2, std::nullopt},
      {"", 1, std::nullopt},
      {"1;2<br>", 1, std::nullopt},
      {"1,<br>", 1, std::nullopt},
      {"1,2<br>x,4<br>", 2, std::nullopt},
      {"3000000000,1<br>", 1, std::nullopt},
      {"1,2<br>", -1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRoadsLatLng(c.text, c.count), c.points) << c.text;
}

// Each entry is "lat,lng,YYYY-MM-DD hh:mm:ss UTC". Years from 2000-01-01 00:00:00 through
// 2085-03-31 23:59:59 are accepted; one second outside either end is refused.
TEST(PageParsers, TrailsEntriesWithTimes) {
  using P = PageTimedPosition;
  struct Case {
    const char* text;
    int count;
    std::optional<std::vector<P>> points;
  } cases[] = {
      {"250000000,1215000000,2013-05-20 08:30:15 UTC<br>", 1,
       std::vector<P>{{250000000, 1215000000, 2013, 5, 20, 8, 30, 15}}},
      {"1,2,2013-12-31 23:59:59 UTC<BR>3,4,2014-01-01 00:00:00 UTC<BR>", 2,
       std::vector<P>{{1, 2, 2013, 12, 31, 23, 59, 59}, {3, 4, 2014, 1, 1, 0, 0, 0}}},
      {"1,2,2000-01-01 00:00:00 UTC<br>", 1, std::vector<P>{{1, 2, 2000, 1, 1, 0, 0, 0}}},
      {"1,2,2085-03-31 23:59:59 UTC<br>", 1, std::vector<P>{{1, 2, 2085, 3, 31, 23, 59, 59}}},
      // Outside the ranges of the packed time word.
      {"1,2,2013-13-01 00:00:00 UTC<br>", 1, std::nullopt},
      {"1,2,2013-00-01 00:00:00 UTC<br>", 1, std::nullopt},
      {"1,2,2013-05-32 00:00:00 UTC<br>", 1, std::nullopt},
      {"1,2,2013-05-00 00:00:00 UTC<br>", 1, std::nullopt},
      {"1,2,2013-05-20 24:00:00 UTC<br>", 1, std::nullopt},
      {"1,2,2013-05-20 08:60:00 UTC<br>", 1, std::nullopt},
      {"1,2,2013-05-20 08:30:60 UTC<br>", 1, std::nullopt},
      {"1,2,1999-12-31 23:59:59 UTC<br>", 1, std::nullopt},
      {"1,2,2085-04-01 00:00:00 UTC<br>", 1, std::nullopt},
      // Missing parts, or fewer entries than the count.
      {"1,2<br>", 1, std::nullopt},
      {"1,2,2013-05-20<br>", 1, std::nullopt},
      {"1,2,2013-05-20 08:30:15 UTC<br>", 2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTrailsLatLng(c.text, c.count), c.points) << c.text;
}

// Heights may be negative. As with positions, fewer entries than the count, or a non-number, gives
// nullopt.
TEST(PageParsers, Elevations) {
  struct Case {
    const char* text;
    int count;
    std::optional<std::vector<int32_t>> heights;
  } cases[] = {
      {"10<br>12<br>-5<br>", 3, std::vector<int32_t>{10, 12, -5}},
      {"10<BR>12<BR>", 2, std::vector<int32_t>{10, 12}},
      {"10<br>", 2, std::nullopt},
      {"ten<br>", 1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseElevations(c.text, c.count), c.heights) << c.text;
}

// Latitude must lie within ±900000000 and longitude within ±1800000000, in 1e-7 degrees. A bare
// "<" ends the entry as well as "<br>", and decimal-degree text is refused.
TEST(PageParsers, PoiPointWithinTheGlobe) {
  struct Case {
    const char* text;
    bool valid;
    int32_t latitude, longitude;
  } cases[] = {
      {"250336000,1215654000<br>", true, 250336000, 1215654000},
      {"250336000,1215654000<BR>", true, 250336000, 1215654000},
      {"-900000000,-1800000000<", true, -900000000, -1800000000},
      {"900000000,1800000000<", true, 900000000, 1800000000},
      {"900000001,0<br>", false, 0, 0},
      {"0,-1800000001<br>", false, 0, 0},
      {"25.03,121.56<br>", false, 0, 0},
      {"250336000<br>", false, 0, 0},
      {"north<br>", false, 0, 0},
  };
  for (const Case& c : cases) {
    std::optional<PoiEntry> poi = ParsePoiLatLng(c.text);
    // ASSERT stops the loop on a validity mismatch, because the coordinate checks below need a
    // value.
    ASSERT_EQ(poi.has_value(), c.valid) << c.text;
    if (!poi) continue;
    EXPECT_EQ(poi->latitude, c.latitude) << c.text;
    EXPECT_EQ(poi->longitude, c.longitude) << c.text;
  }
}

}  // namespace
}  // namespace kv
