// Cutting logger records into trips, and the figures of each trip.
#include "trips/trip_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "protocol/geodesic.h"
#include "trips/trip_format.h"

namespace kv {
namespace {

// 2013-12-31 20:00:00 UTC.
constexpr int64_t kT0 = 1388520000;

// Turns plain figures into the record's fixed-point fields: degrees times 1e7, altitude in
// centimetres, and speed in steps of 0.036 km/h rounded to the nearest, so 18 km/h becomes 500 and
// 5 km/h becomes 139.
LoggerRecord Record(int64_t unixSeconds, double lat = 25.0, double lon = 121.5,
                    double altitudeMetres = 10, double kmh = 5) {
  LoggerRecord r{};
  r.time = PackDateTime(FromUnixTime(unixSeconds));
  r.latitude = static_cast<int32_t>(lat * 1e7);
  r.longitude = static_cast<int32_t>(lon * 1e7);
  r.altitude = static_cast<int32_t>(altitudeMetres * 100);
  r.speed = static_cast<uint16_t>(kmh / 0.036 + 0.5);
  return r;
}

LoggerRecord Erased() {
  LoggerRecord r;
  // Every byte is set to 0xFF; the cases below show SplitTrips skipping such records.
  std::memset(&r, 0xFF, sizeof r);
  return r;
}

// first and last are indices into the input, erased records included, while count holds only the
// records kept: erased ones inside a trip widen its bounds but are not counted.
struct Bounds {
  size_t first, last, count;
  bool operator==(const Bounds&) const = default;
};

std::vector<Bounds> BoundsOf(const std::vector<Trip>& trips) {
  std::vector<Bounds> bounds;
  for (const Trip& t : trips) bounds.push_back({t.first, t.last, t.recordCount});
  return bounds;
}

TEST(TripSplit, CutsWhereTheGapIsExceededOrTimeGoesBack) {
  struct Case {
    const char* name;
    std::vector<LoggerRecord> records;
    std::vector<Bounds> expected;
  };
  // With the default gap of 600 s, a step of exactly 600 s stays in the trip and 601 s starts a
  // new one. A time earlier than the one before starts a new trip, an equal time does not, and a
  // gap is measured between the records kept, over any erased ones.
  const std::vector<Case> cases = {
      {"no records", {}, {}},
      {"only erased records", {Erased(), Erased()}, {}},
      {"a single record", {Record(kT0)}, {{0, 0, 1}}},
      {"gap exactly at the threshold", {Record(kT0), Record(kT0 + 600)}, {{0, 1, 2}}},
      {"gap one second over", {Record(kT0), Record(kT0 + 601)}, {{0, 0, 1}, {1, 1, 1}}},
      {"time goes backwards",
       {Record(kT0), Record(kT0 + 5), Record(kT0 + 3), Record(kT0 + 8)},
       {{0, 1, 2}, {2, 3, 2}}},
      {"same second twice", {Record(kT0), Record(kT0)}, {{0, 1, 2}}},
      {"erased records in the middle",
       {Record(kT0), Erased(), Erased(), Record(kT0 + 10), Record(kT0 + 20)},
       {{0, 4, 3}}},
      {"erased records at both ends",
       {Erased(), Record(kT0), Record(kT0 + 10), Erased()},
       {{1, 2, 2}}},
      {"erased records do not hide a gap",
       {Record(kT0), Erased(), Record(kT0 + 3600)},
       {{0, 0, 1}, {2, 2, 1}}},
  };
  for (const Case& c : cases) {
    const std::vector<Trip> trips = SplitTrips(c.records, TripOptions{});
    EXPECT_EQ(BoundsOf(trips), c.expected) << c.name;
    // Numbered from 1 in their order: the number every list shows.
    for (size_t i = 0; i < trips.size(); ++i) EXPECT_EQ(trips[i].number, i + 1) << c.name;
  }
}

TEST(TripSplit, GapComesFromTheOptions) {
  const std::vector<LoggerRecord> records = {Record(kT0), Record(kT0 + 120), Record(kT0 + 300)};
  TripOptions options;
  options.gapSeconds = 150;
  // The step of 120 s is within the gap of 150; the step from 120 to 300 is 180 s, so the third
  // record starts a second trip.
  EXPECT_EQ(BoundsOf(SplitTrips(records, options)), (std::vector<Bounds>{{0, 1, 2}, {2, 2, 1}}));
}

TEST(TripSplit, LocalTimesCrossMidnightAndTheNewYear) {
  struct Case {
    const char* name;
    int64_t start, end;
    // timeZone counts half hours: 16 is UTC+08:00 and -1 is UTC-00:30.
    int timeZone;
    // Parts are two-digit year, month, day, hour, minute, second.
    DateTimeParts startLocal, endLocal;
  };
  const std::vector<Case> cases = {
      // 15:50-16:20 UTC at UTC+08:00.
      {"midnight",
       kT0 - 4 * 3600 - 600,
       kT0 - 4 * 3600 + 1200,
       16,
       {13, 12, 31, 23, 50, 0},
       {14, 1, 1, 0, 20, 0}},
      // 20:00 UTC on 31 December at UTC+08:00 is 04:00 on 1 January.
      {"new year ahead", kT0, kT0 + 60, 16, {14, 1, 1, 4, 0, 0}, {14, 1, 1, 4, 1, 0}},
      // 00:10 UTC on 1 January at UTC-00:30 is 23:40 on 31 December.
      {"new year behind",
       kT0 + 4 * 3600 + 600,
       kT0 + 4 * 3600 + 660,
       -1,
       {13, 12, 31, 23, 40, 0},
       {13, 12, 31, 23, 41, 0}},
      {"utc", kT0, kT0 + 60, 0, {13, 12, 31, 20, 0, 0}, {13, 12, 31, 20, 1, 0}},
  };
  for (const Case& c : cases) {
    std::vector<LoggerRecord> records;
    // One record a minute from start to end inclusive, so each trip spans exactly end minus start.
    for (int64_t t = c.start; t <= c.end; t += 60) records.push_back(Record(t));
    TripOptions options;
    options.timeZone = c.timeZone;
    const std::vector<Trip> trips = SplitTrips(records, options);
    ASSERT_EQ(trips.size(), 1u) << c.name;
    EXPECT_EQ(trips[0].startUtc, c.start) << c.name;
    EXPECT_EQ(trips[0].endUtc, c.end) << c.name;
    EXPECT_EQ(trips[0].durationSeconds, c.end - c.start) << c.name;
    EXPECT_EQ(trips[0].startLocal, c.startLocal) << c.name;
    EXPECT_EQ(trips[0].endLocal, c.endLocal) << c.name;
  }
}

TEST(TripSplit, DistanceSpeedAndMovingTime) {
  // Ten seconds apart: moving at 18 km/h, a stop at 1 km/h for 20 s, moving again.
  const std::vector<LoggerRecord> records = {
      Record(kT0, 25.0000, 121.5, 10, 18), Record(kT0 + 10, 25.0005, 121.5, 10, 18),
      Record(kT0 + 20, 25.0005, 121.5, 10, 1), Record(kT0 + 30, 25.0005, 121.5, 10, 1),
      Record(kT0 + 40, 25.0010, 121.5, 10, 36)};
  TripOptions options;
  // At 3 km/h the two steps ending at records 2 and 3, reported at 1 km/h, count as stopped.
  options.minMovingKmh = 3;
  const std::vector<Trip> trips = SplitTrips(records, options);
  ASSERT_EQ(trips.size(), 1u);
  const Trip& trip = trips[0];
  auto step = [&](size_t a, size_t b) {
    return GeodesicDistance(records[a].latitude * kCoordScale, records[a].longitude * kCoordScale,
                            records[b].latitude * kCoordScale, records[b].longitude * kCoordScale);
  };
  // The steps from 1 to 2 and from 2 to 3 stay at the same place, so this sum also equals the
  // whole path.
  const double moved = step(0, 1) + step(3, 4);
  EXPECT_NEAR(trip.distanceMetres, moved, 1e-9);
  EXPECT_EQ(trip.durationSeconds, 40);
  EXPECT_EQ(trip.movingSeconds, 20);  // the steps ending at records 1 and 4
  // The receiver's speeds of the moving steps, each weighted by its time: (18 + 36) / 2.
  EXPECT_NEAR(trip.averageMovingKmh, 27, 0.02);
  // 36 km/h is stored as exactly 1000 steps of 0.036 km/h, the highest speed recorded.
  EXPECT_NEAR(trip.maxSpeedKmh, 36, 0.02);
  EXPECT_LE(trip.averageMovingKmh, trip.maxSpeedKmh);
  EXPECT_EQ(trip.recordCount, 5u);
}

// The logger page's test (tests/pages/logger.test.mjs) draws the same records and finds the
// same total under its profile.
TEST(TripSplit, SampleTripListedAt282Km) {
  std::vector<LoggerRecord> records;
  // Sixty records ten seconds apart drift north by 0.025 degrees and east by 0.004 degrees, with a
  // sine wobble in longitude that lengthens the path.
  for (int i = 0; i < 60; ++i) {
    const double t = i / 59.0;
    LoggerRecord r = Record(kT0 + i * 10);
    r.latitude = static_cast<int32_t>(std::lround((25.03 + 0.025 * t) * 1e7));
    r.longitude =
        static_cast<int32_t>(std::lround((121.56 + 0.004 * t + 0.0005 * std::sin(i / 5.0)) * 1e7));
    records.push_back(r);
  }
  const std::vector<Trip> trips = SplitTrips(records, TripOptions{});
  ASSERT_EQ(trips.size(), 1u);
  // Column 3 of the row is the distance; false asks for kilometres.
  EXPECT_EQ(TripRowOf(trips[0], false)[3], "2.82");
}

TEST(TripSplit, AscentIgnoresNoiseBelowTheHysteresis) {
  struct Case {
    const char* name;
    double (*altitude)(int k);
    double ascentLow, ascentHigh, descentHigh;
  };
  const std::vector<Case> cases = {
      // +-2 m around a level path.
      {"level with noise", [](int k) { return 50 + ((k * 37) % 9 - 4) * 0.5; }, 0, 0, 0},
      // A steady climb from -2 m to 100 m with +-2 m of noise.
      {"climb with noise", [](int k) { return k * 1.0 + (k % 3 - 1) * 2.0; }, 97, 102, 0},
      // Up 30 m and back down.
      {"up and down", [](int k) { return k <= 30 ? k * 1.0 : 60.0 - k; }, 30, 30, 30},
  };
  for (const Case& c : cases) {
    std::vector<LoggerRecord> records;
    // The up-and-down path ends at k = 60, back at 0 m; the others run 100 one-second steps.
    const int steps = std::string(c.name) == "up and down" ? 60 : 100;
    for (int k = 0; k <= steps; ++k) {
      records.push_back(Record(kT0 + k, 25.0, 121.5, c.altitude(k)));
    }
    const std::vector<Trip> trips = SplitTrips(records, TripOptions{});
    ASSERT_EQ(trips.size(), 1u) << c.name;
    EXPECT_GE(trips[0].ascentMetres, c.ascentLow) << c.name;
    EXPECT_LE(trips[0].ascentMetres, c.ascentHigh) << c.name;
    EXPECT_LE(trips[0].descentMetres, c.descentHigh) << c.name;
    // Only the up-and-down case has a descent, and it must be exactly 30 m.
    if (c.descentHigh > 0) {
      EXPECT_GE(trips[0].descentMetres, c.descentHigh) << c.name;
    }
  }
}

TEST(TripSplit, RecordsOfChosenTripsLeaveErasedOnesOut) {
  // The first trip covers indices 0 to 2 with an erased record inside; the 3995 s jump to 4000
  // starts the second.
  const std::vector<LoggerRecord> records = {Record(kT0), Erased(), Record(kT0 + 5),
                                             Record(kT0 + 4000), Record(kT0 + 4005)};
  const std::vector<Trip> trips = SplitTrips(records, TripOptions{});
  ASSERT_EQ(trips.size(), 2u);
  const std::vector<LoggerRecord> first = RecordsOfTrips(records, std::span(trips).first(1));
  // Two records, not three: the erased record inside the first trip is left out, so the second one
  // returned is input record 2.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].time, records[2].time);
  EXPECT_EQ(RecordsOfTrips(records, trips).size(), 4u);
}

TEST(TripSplit, OptionsFollowTheUnitAndTheGapSetting) {
  DeviceSettings settings;
  settings.timeZone = -7;
  // A distance unit of 1 reads logMinSpeed in miles per hour: 10 mph becomes 16.09344 km/h.
  settings.distanceUnit = 1;
  settings.logMinSpeed = 10;
  // The variable is in minutes: 25 gives a gap of 1500 s.
  setenv("KVCONFIG_TRIP_GAP_MINUTES", "25", 1);
  TripOptions options = TripOptionsOf(settings);
  EXPECT_EQ(options.gapSeconds, 1500);
  EXPECT_EQ(options.timeZone, -7);
  EXPECT_NEAR(options.minMovingKmh, 16.09344, 1e-9);
  for (const char* bad : {"0", "-3", "ten", "5.5"}) {
    setenv("KVCONFIG_TRIP_GAP_MINUTES", bad, 1);
    // Zero, negative, non-numeric and fractional values all fall back to the default of 600 s.
    EXPECT_EQ(TripGapSeconds(), 600) << bad;
  }
  // Removed so later tests see the default gap.
  unsetenv("KVCONFIG_TRIP_GAP_MINUTES");
  settings.distanceUnit = 0;
  EXPECT_EQ(TripOptionsOf(settings).minMovingKmh, 10);
}

TEST(TripFormat, LineAndRanges) {
  Trip trip;
  trip.number = 3;
  trip.startLocal = {26, 11, 28, 9, 30, 0};
  // 26 hours 14 minutes 55 seconds is shown as 26:14:55, with hours running past 24 rather than
  // wrapping into days.
  trip.durationSeconds = 3600 * 26 + 14 * 60 + 55;
  // Exactly two miles, 3218.688 m, shown as 3.22 km or 2.00 mi; 174 m of ascent becomes 571 ft.
  trip.distanceMetres = 1609.344 * 2;
  trip.ascentMetres = 174;
  trip.recordCount = 180;
  EXPECT_EQ(FormatTripLine(trip, false),
            "   3  2026-11-28 09:30:00   26:14:55       3.22 km     174 m ascent     180 records");
  EXPECT_EQ(FormatTripLine(trip, true),
            "   3  2026-11-28 09:30:00   26:14:55       2.00 mi     571 ft ascent     180 records");

  // The same figures in the row every trip list shows, with the unit words in the captions.
  trip.movingSeconds = 3000;
  trip.descentMetres = 20.4;
  trip.maxSpeedKmh = 16.09344;
  trip.averageMovingKmh = 8.04672;
  const TripRow km = TripRowOf(trip, false);
  EXPECT_EQ(km, (TripRow{"3", "2026-11-28 09:30:00", "26:14:55", "3.22", "0:50:00", "174", "20",
                         "16.1", "8.0", "180"}));
  const TripRow mi = TripRowOf(trip, true);
  // In miles: 20.4 m is 67 ft, 16.09344 km/h is 10.0 mph, and 8.04672 km/h is 5.0 mph;
  // movingSeconds 3000 is 0:50:00.
  EXPECT_EQ(mi, (TripRow{"3", "2026-11-28 09:30:00", "26:14:55", "2.00", "0:50:00", "571", "67",
                         "10.0", "5.0", "180"}));
  const auto& columns = TripColumns();
  EXPECT_EQ(TripColumnCaption(columns[0], false), "Trip");
  EXPECT_EQ(TripColumnCaption(columns[3], false), "Distance (KM)");
  EXPECT_EQ(TripColumnCaption(columns[3], true), "Distance (MILE)");
  EXPECT_EQ(TripColumnCaption(columns[5], true), "Ascent (ft)");
  EXPECT_EQ(TripColumnCaption(columns[7], false), "Max. speed (km/h)");
  EXPECT_EQ(TripColumnCaption(columns[8], true), "Avg. speed (MPH)");
  EXPECT_EQ(TripColumnCaption(columns[9], true), "Records");

  struct RangeCase {
    const char* text;
    std::optional<std::pair<size_t, size_t>> expected;
  };
  // A range is one number or two joined by a single hyphen, each at least 1 with the first not
  // above the second; signs, spaces, empty parts and a third number are refused.
  const std::vector<RangeCase> ranges = {
      {"1", {{1, 1}}}, {"2-5", {{2, 5}}}, {"3-3", {{3, 3}}}, {"5-2", {}},   {"0", {}},  {"", {}},
      {"-2", {}},      {"2-", {}},        {"a", {}},         {"1-2-3", {}}, {"+1", {}}, {"1 ", {}},
  };
  for (const RangeCase& c : ranges) {
    const auto range = ParseTripRange(c.text);
    ASSERT_EQ(range.has_value(), c.expected.has_value()) << c.text;
    if (range) {
      EXPECT_EQ(range->first, c.expected->first) << c.text;
      EXPECT_EQ(range->last, c.expected->second) << c.text;
    }
  }
}

}  // namespace
}  // namespace kv
