// A read route as the unit's planned-track block: positions, altitudes, times, trailer.
#include <gtest/gtest.h>

#include "import/route_file.h"
#include "import/route_import.h"
#include "import_test_support.h"
#include "link/string_table.h"
#include "protocol/geodesic.h"
#include "protocol/records.h"

namespace kv {
namespace {

// A fixed time of saving, so that expected blocks can contain it.
constexpr uint32_t kCreated = 0x50A8B3C4;  // some time of saving

// Takes a full year; the date struct ToUnixTime reads counts years from 2000.
int64_t Utc(int year, int month, int day, int hour, int minute, int second) {
  return ToUnixTime({year - 2000, month, day, hour, minute, second});
}

// altitude is the stored field (metres plus 1000) and time the packed word, as ReadTrackPoint
// returns them.
struct ExpectedPoint {
  int32_t latitude;
  int32_t longitude;
  uint16_t altitude;
  uint32_t time;
};

// Checks each expected point, that imported points carry heading 0xFF and speed 0, then the
// trailer's marker, count, distance, time of saving and checksum over the trailer bytes, and that
// the bytes checked after the points and in the trailer read 0xFF.
void ExpectBlock(const PreparedRoute& route, const std::vector<ExpectedPoint>& points,
                 uint32_t distance) {
  ASSERT_EQ(route.block.size(), kTrackBlockSize);
  for (size_t i = 0; i < points.size(); ++i) {
    const TrackPoint p = ReadTrackPoint(route.block.data(), i);
    EXPECT_EQ(p.latitude, points[i].latitude) << i;
    EXPECT_EQ(p.longitude, points[i].longitude) << i;
    EXPECT_EQ(p.altitude, points[i].altitude) << i;
    EXPECT_EQ(p.time, points[i].time) << i;
    EXPECT_EQ(p.heading, 0xFF);
    EXPECT_EQ(p.speed, 0);
  }
  const TrackTrailer trailer = ReadTrailer(route.block.data());
  EXPECT_EQ(trailer.marker, kTrackMarker);
  EXPECT_EQ(trailer.pointCount, points.size());
  EXPECT_EQ(trailer.distance, distance);
  EXPECT_EQ(trailer.created, kCreated);
  EXPECT_EQ(trailer.checksum, TrailerChecksum(route.block.data() + kTrailerOffset));
  EXPECT_EQ(route.block[kTrailerOffset + 1], 0xFF);
  EXPECT_EQ(route.block[points.size() * sizeof(TrackPoint)], 0xFF);  // erased after the points
}

// The default choice gives the file's first track with its three timed points; the distance is the
// sum of its two legs, truncated.
TEST(RouteBlockTest, FileTimesInUtcAndRoundedAltitudes) {
  const RouteFile file =
      ReadRouteFile(test::ImportFixture("two_tracks_and_route.gpx"), RouteChoice{});
  ASSERT_EQ(file.points.size(), 3u);
  const PreparedRoute route = PrepareRoute(file.points, kCreated);
  EXPECT_TRUE(route.timesFromFile);
  EXPECT_FALSE(route.timesOutOfRange);
  const double metres = GeodesicDistance(25.0, 121.5, 25.001, 121.501) +
                        GeodesicDistance(25.001, 121.501, 25.002, 121.5005);
  // Stored altitudes are metres plus 1000: 1010 is 10 m and 995 is 5 m below zero.
  ExpectBlock(route,
              {{250000000, 1215000000, 1010, PackDateTime({13, 5, 13, 10, 20, 30})},
               {250010000, 1215010000, 1013, PackDateTime({13, 5, 13, 10, 20, 40})},
               {250020000, 1215005000, 995, PackDateTime({13, 5, 13, 10, 20, 50})}},
              static_cast<uint32_t>(metres));
  EXPECT_DOUBLE_EQ(route.lengthM, metres);
}

// This choice gives the four-point entry whose points have no times, so each point carries
// kCreated.
TEST(RouteBlockTest, WithoutTimesEveryPointCarriesTheTimeOfSaving) {
  const RouteFile file =
      ReadRouteFile(test::ImportFixture("two_tracks_and_route.gpx"), RouteChoice{2, std::nullopt});
  const PreparedRoute route = PrepareRoute(file.points, kCreated);
  EXPECT_FALSE(route.timesFromFile);
  EXPECT_FALSE(route.timesOutOfRange);
  // 100 m, none (0 m), 99.5 m rounded away from zero, none.
  ExpectBlock(route,
              {{250020000, 1215005000, 1100, kCreated},
               {250000000, 1215000000, 1000, kCreated},
               {249990000, 1214990000, 1100, kCreated},
               {249980000, 1214980000, 1000, kCreated}},
              static_cast<uint32_t>(route.lengthM));
}

// The first case's two times are both kept from the file; one second before the first or after the
// second in the other cases makes every point fall back to the time of saving, with
// timesOutOfRange set.
TEST(RouteBlockTest, TimesThePackedWordCannotHoldFallBackWithANote) {
  struct Case {
    int64_t first, second;
    bool fromFile, note;
  };
  const Case cases[] = {
      {Utc(2000, 1, 1, 0, 0, 0), Utc(2085, 3, 31, 23, 59, 59), true, false},
      {Utc(1999, 12, 31, 23, 59, 59), Utc(2000, 1, 1, 0, 0, 0), false, true},
      {Utc(2085, 3, 31, 23, 59, 59), Utc(2085, 4, 1, 0, 0, 0), false, true},
  };
  for (const Case& c : cases) {
    // RoutePoint fields in order: latitude, longitude, elevation, time.
    const std::vector<RoutePoint> points = {{1, 2, 5.0, c.first}, {1.001, 2, 6.0, c.second}};
    const PreparedRoute route = PrepareRoute(points, kCreated);
    EXPECT_EQ(route.timesFromFile, c.fromFile) << c.first;
    EXPECT_EQ(route.timesOutOfRange, c.note) << c.first;
    const TrackPoint last = ReadTrackPoint(route.block.data(), 1);
    EXPECT_EQ(last.time, c.fromFile ? PackDateTime(FromUnixTime(c.second)) : kCreated);
  }
}

// A file with times that cannot all be kept says so: a point without one, or with one that is
// no date, gives every point the time of saving, and the note names the first such point. A
// file with no times at all needs no note.
TEST(RouteBlockTest, TimesMissingOrImpossibleFallBackWithANote) {
  // noDate has no time value but is flagged as unreadable, as a point whose time text was no real
  // date.
  RoutePoint noDate{1.001, 2, {}, {}};
  noDate.timeUnreadable = true;  // "2024-02-30T10:00:00Z"
  struct Case {
    const char* legend;
    std::vector<RoutePoint> points;
    bool fromFile, outOfRange, incomplete;
    std::string detail;
  };
  // In "only impossible" the detail names point 1, the point with no time, not the unreadable one,
  // because the note names the first point with a missing or impossible time. Out of range gives
  // the other message and an empty detail.
  const Case cases[] = {
      {"all timed",
       {{1, 2, {}, Utc(2013, 1, 1, 0, 0, 0)}, {1.001, 2, {}, Utc(2013, 1, 1, 0, 1, 0)}},
       true,
       false,
       false,
       ""},
      {"none timed", {{1, 2, {}, {}}, {1.001, 2, {}, {}}}, false, false, false, ""},
      {"one without",
       {{1, 2, {}, Utc(2013, 1, 1, 0, 0, 0)}, {1.001, 2, {}, {}}},
       false,
       false,
       true,
       "point 2 has no time"},
      {"one impossible",
       {{1, 2, {}, Utc(2013, 1, 1, 0, 0, 0)}, noDate},
       false,
       false,
       true,
       "point 2: its time is no real date and time"},
      {"only impossible", {{1, 2, {}, {}}, noDate}, false, false, true, "point 1 has no time"},
      {"out of range",
       {{1, 2, {}, Utc(1999, 1, 1, 0, 0, 0)}, {1.001, 2, {}, Utc(2013, 1, 1, 0, 0, 0)}},
       false,
       true,
       false,
       ""},
  };
  for (const Case& c : cases) {
    const PreparedRoute route = PrepareRoute(c.points, kCreated);
    EXPECT_EQ(route.timesFromFile, c.fromFile) << c.legend;
    EXPECT_EQ(route.timesOutOfRange, c.outOfRange) << c.legend;
    EXPECT_EQ(route.timesIncomplete, c.incomplete) << c.legend;
    // TimesNote gives a note only when times were out of range or incomplete, and its message
    // follows timesOutOfRange first.
    const auto note = TimesNote(route);
    ASSERT_EQ(note.has_value(), c.outOfRange || c.incomplete) << c.legend;
    if (note) {
      EXPECT_EQ(note->message,
                LoadText(c.outOfRange ? kTextRouteTimesNotKept : kTextRouteTimesIncomplete))
          << c.legend;
      EXPECT_EQ(note->detail, c.detail) << c.legend;
    }
    EXPECT_EQ(ReadTrackPoint(route.block.data(), 1).time,
              c.fromFile ? PackDateTime(FromUnixTime(*c.points[1].time)) : kCreated)
        << c.legend;
  }
}

// 70000 m plus 1000 exceeds the 16-bit field and is held at 65535; -2000 m plus 1000 is held at 0;
// a NaN elevation is stored as 0 m, that is 1000.
TEST(RouteBlockTest, AltitudesOutsideTheFieldAreHeldAtItsEnds) {
  const PreparedRoute route =
      PrepareRoute({{1, 2, 70000.0, {}}, {1.001, 2, -2000.0, {}}, {1.002, 2, NAN, {}}}, kCreated);
  EXPECT_EQ(ReadTrackPoint(route.block.data(), 0).altitude, 65535);
  EXPECT_EQ(ReadTrackPoint(route.block.data(), 1).altitude, 0);
  EXPECT_EQ(ReadTrackPoint(route.block.data(), 2).altitude, 1000);
}

// 5000 points are fitted to 1000; totalPoints keeps the original count, and the trailer's distance
// is the unfitted route's length.
TEST(RouteBlockTest, ALongTrackIsFittedAndKeepsItsWholeLength) {
  const std::vector<RoutePoint> points = test::WindingRoute(5000);
  const PreparedRoute route = PrepareRoute(points, kCreated);
  ASSERT_EQ(route.fit.indices.size(), 1000u);
  EXPECT_EQ(route.totalPoints, 5000u);
  EXPECT_EQ(ReadTrailer(route.block.data()).pointCount, 1000);
  EXPECT_EQ(ReadTrailer(route.block.data()).distance, static_cast<uint32_t>(RouteLengthM(points)));
  const TrackPoint last = ReadTrackPoint(route.block.data(), 999);
  // The last point survives fitting; its latitude is stored in units of 1e-7 degree, rounded.
  EXPECT_EQ(last.latitude, static_cast<int32_t>(std::lround(points.back().latitude * 1e7)));
  EXPECT_EQ(last.time, PackDateTime(FromUnixTime(*points.back().time)));
}

}  // namespace
}  // namespace kv
