// The library's overview: trips found near a place exactly as a record-by-record check finds
// them, totals that are the sums of the trips' rows as shown, periods of each trip's own local
// date, and a library of the version before the overview's tables brought up to date.
#include "library/library_overview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "library/library_fixture.h"
#include "library/library_schema.h"
#include "protocol/geodesic.h"
#include "trips/trip_format.h"

namespace kv {
namespace {

using testing::Join;
using testing::LibraryFolder;
using testing::RecordsFrom;
using testing::UnitWithSerial;

// `count` records a second apart from `startUnix`, walking from (lat, lon) to the north-east
// at about 11 m a second.
std::vector<LoggerRecord> WalkFrom(int64_t startUnix, double lat, double lon, size_t count) {
  // Step 1 spaces the records a second apart. Times, altitude and the other fields are kept from
  // RecordsFrom, and only the position is replaced.
  std::vector<LoggerRecord> records = RecordsFrom(startUnix, count, 1);
  for (size_t i = 0; i < count; ++i) {
    // Degrees are scaled by 1e7 to the record's integer units and rounded. For example, 25.03 +
    // 100 × 0.00007 = 25.037 gives 250370000.
    records[i].latitude = static_cast<int32_t>(std::lround((lat + i * 0.00007) * 1e7));
    records[i].longitude = static_cast<int32_t>(std::lround((lon + i * 0.00008) * 1e7));
  }
  return records;
}

// Because ASSERT_TRUE is used in a void helper, a failure ends only this helper and not the test.
// The fault's reason is printed with the failure.
void Add(Library& library, const LibraryUnit& unit, const std::vector<LoggerRecord>& records) {
  SyncCounts counts;
  LibraryFault fault;
  ASSERT_TRUE(library.AddRecords(unit, records, &counts, &fault)) << fault.reason;
}

// EXPECT rather than ASSERT is used, so a failed listing reports the failure and still returns the
// trips gathered, possibly none.
std::vector<LibraryTrip> Trips(Library& library) {
  std::vector<LibraryTrip> trips;
  LibraryFault fault;
  EXPECT_TRUE(ListTrips(library, &trips, &fault)) << fault.reason;
  return trips;
}

// 2025-12-31 and 2026 in the same places, and one trip across the date line.
std::vector<LoggerRecord> TwoYearsOfWalks() {
  // This is 2025-12-31 02:00 UTC.
  const int64_t dec31 = ToUnixTime({25, 12, 31, 2, 0, 0});
  std::vector<LoggerRecord> all;
  const double places[][2] = {{25.03, 121.56}, {25.04, 121.57}, {35.68, 139.76},
                              {-33.9, 151.2},  {25.03, 121.56}, {64.1, 179.995}};
  // Each walk starts 40 days after the one before and is 50 records longer, from 600 up to 850.
  // The sixth starts at longitude 179.995 and moves 0.00008 east each second.
  for (int i = 0; i < 6; ++i) {
    all = Join(all, WalkFrom(dec31 + i * 86400 * 40, places[i][0], places[i][1], 600 + i * 50));
  }
  return all;
}

// Whether a record of the trip lies within the circle, record by record.
bool BruteForceNear(Library& library, const LibraryTrip& trip, const NearPlace& place) {
  // Every record of the trip is read. The function returns at the first one whose geodesic
  // distance from the centre is within the radius.
  std::vector<LoggerRecord> records;
  LibraryFault fault;
  EXPECT_TRUE(ReadTripRecords(library, trip, &records, &fault));
  for (const LoggerRecord& r : records) {
    if (GeodesicDistance(place.latitude, place.longitude, r.latitude / 1e7, r.longitude / 1e7) <=
        place.radiusMetres) {
      return true;
    }
  }
  return false;
}

struct NearCase {
  const char* name;
  NearPlace place;
  size_t found;  // trips within the circle
};

class NearSearchTest : public ::testing::TestWithParam<NearCase> {};

// The six walks become six trips. TripsPassingNear fills one flag per trip, in the order of
// `trips`. Each flag must equal the record-by-record answer, and the flags that are set must add
// up to the count the case expects.
TEST_P(NearSearchTest, FindsWhatARecordByRecordCheckFinds) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault));
  Add(library, UnitWithSerial(7), TwoYearsOfWalks());
  const std::vector<LibraryTrip> trips = Trips(library);
  ASSERT_EQ(trips.size(), 6u);
  std::vector<bool> passes;
  ASSERT_TRUE(TripsPassingNear(library, trips, GetParam().place, &passes, &fault));
  size_t found = 0;
  for (size_t i = 0; i < trips.size(); ++i) {
    EXPECT_EQ(passes[i], BruteForceNear(library, trips[i], GetParam().place)) << "trip " << i;
    // A true flag adds 1, and a false one adds 0.
    found += passes[i];
  }
  EXPECT_EQ(found, GetParam().found);
}

// The walks go 0.00007 degrees north and 0.00008 east a second from their start.
INSTANTIATE_TEST_SUITE_P(
    Places, NearSearchTest,
    ::testing::Values(NearCase{"OnTheWay", {25.03 + 300 * 0.00007, 121.56 + 300 * 0.00008, 100}, 3},
                      NearCase{"StartOfTwo", {25.03, 121.56, 20}, 2},
                      // 30 m beside record 100 of the walks from Taipei: within the tolerance of
                      // the kept points, so that the records decide.
                      NearCase{"JustBesideInside", {25.037187, 121.567786, 31}, 2},
                      NearCase{"JustBesideOutside", {25.037187, 121.567786, 29}, 0},
                      NearCase{"WideCircle", {25.2, 121.7, 30000}, 3},
                      NearCase{"SouthernHemisphere", {-33.9 + 0.001, 151.2 + 0.001, 250}, 1},
                      NearCase{"OverTheDateLine", {64.1 + 0.003, -179.999, 1000}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The 500 records must thin to fewer than 166 dots. The first dot is the first record. Every
// record must lie within kTrackToleranceMetres of some dot. The packed dots must unpack to the
// same dots, and bytes cut short by one must be refused.
TEST(LibraryOverviewTest, EveryRecordLiesWithinTheToleranceOfAKeptPoint) {
  const auto records = WalkFrom(testing::kMorning, 25.03, 121.56, 500);
  const TripTrack track = TrackOfRecords(records);
  EXPECT_LT(track.dots.size(), records.size() / 3);
  EXPECT_EQ(track.dots.front().latitude, records.front().latitude);
  for (const LoggerRecord& r : records) {
    // The nearest dot is searched among all the dots, so this check does not depend on which
    // neighbours the thinning kept.
    double nearest = INFINITY;
    for (const TrackDot& d : track.dots) {
      nearest = std::min(nearest, GeodesicDistance(r.latitude / 1e7, r.longitude / 1e7,
                                                   d.latitude / 1e7, d.longitude / 1e7));
    }
    EXPECT_LE(nearest, kTrackToleranceMetres);
  }
  std::vector<TrackDot> back;
  const std::vector<uint8_t> bytes = PackTrack(track.dots);
  ASSERT_TRUE(UnpackTrack(bytes.data(), bytes.size(), &back));
  EXPECT_EQ(back, track.dots);
  EXPECT_FALSE(UnpackTrack(bytes.data(), bytes.size() - 1, &back));
}

// The sums of the trips' rows as `library trips` shows them.
struct RowSums {
  int64_t trips = 0, distance = 0, moving = 0, ascent = 0;
};
// Trips are grouped by the period of their own local start date. The std::map keeps the periods in
// ascending text order, and ExpectTotalsAreSumsOfRows compares them with TotalsOf's rows in that
// order.
std::map<std::string, RowSums> SumsOfRows(const std::vector<LibraryTrip>& trips, TotalsPeriod by,
                                          bool miles) {
  std::map<std::string, RowSums> sums;
  for (const LibraryTrip& trip : trips) {
    const TripRow row = TripRowOf(trip.trip, miles);
    RowSums& sum = sums[PeriodOf(TripLocalDate(trip), by)];
    ++sum.trips;
    // Distance is read back from the text the row shows, as hundredths, and ascent is read through
    // stoll. In this way the totals are checked against the rounded figures shown, not against raw
    // metres.
    sum.distance += ShownHundredths(row[static_cast<size_t>(TripColumn::Distance)]);
    sum.moving += trip.trip.movingSeconds;
    sum.ascent += std::stoll(row[static_cast<size_t>(TripColumn::Ascent)]);
  }
  return sums;
}

// The highest point of each trip is taken from its stored track and given to TotalsOf in the same
// order as the trips. TotalsOf returns one row per period and then a final "total" row, so it has
// one row more than the map of sums.
void ExpectTotalsAreSumsOfRows(Library& library, TotalsPeriod by, bool miles) {
  const std::vector<LibraryTrip> trips = Trips(library);
  std::vector<TripTrack> tracks;
  LibraryFault fault;
  ASSERT_TRUE(ReadTripTracks(library, trips, false, &tracks, &fault));
  std::vector<double> highest;
  for (const TripTrack& track : tracks) highest.push_back(track.highestMetres);
  const std::vector<PeriodTotals> rows = TotalsOf(trips, highest, by, miles);
  const auto sums = SumsOfRows(trips, by, miles);
  ASSERT_EQ(rows.size(), sums.size() + 1);
  RowSums all;
  size_t i = 0;
  for (const auto& [period, sum] : sums) {
    // Each failure inside the loop is labelled with its period.
    SCOPED_TRACE(period);
    EXPECT_EQ(rows[i].period, period);
    EXPECT_EQ(rows[i].trips, sum.trips);
    EXPECT_EQ(rows[i].distanceHundredths, sum.distance);
    EXPECT_EQ(rows[i].movingSeconds, sum.moving);
    EXPECT_EQ(rows[i].ascent, sum.ascent);
    all.trips += sum.trips;
    all.distance += sum.distance;
    all.moving += sum.moving;
    all.ascent += sum.ascent;
    ++i;
  }
  EXPECT_EQ(rows.back().period, "total");
  EXPECT_EQ(rows.back().trips, all.trips);
  EXPECT_EQ(rows.back().distanceHundredths, all.distance);
  EXPECT_EQ(rows.back().movingSeconds, all.moving);
  EXPECT_EQ(rows.back().ascent, all.ascent);
}

// The first 1250 records are exactly the first two walks (600 + 650), so two trips are synced at
// first. All six walks follow later, when the unit shows miles.
TEST(LibraryOverviewTest, TotalsAreTheSumsOfTheRowsAcrossTwoYearsAndAUnitChange) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault));
  const auto walks = TwoYearsOfWalks();
  const std::vector<LoggerRecord> first(walks.begin(), walks.begin() + 1250);
  Add(library, UnitWithSerial(7), first);
  for (TotalsPeriod by : {TotalsPeriod::Year, TotalsPeriod::Month, TotalsPeriod::Week}) {
    ExpectTotalsAreSumsOfRows(library, by, false);
    ExpectTotalsAreSumsOfRows(library, by, true);
  }
  // Even with no highest values given, the year rows start with 2025, the year of the walk on 31
  // December.
  EXPECT_EQ(TotalsOf(Trips(library), {}, TotalsPeriod::Year, false).front().period, "2025");
  // The unit now shows miles: its trips are listed in miles, and the totals add them so.
  LibraryUnit miles = UnitWithSerial(7);
  miles.distanceUnit = 1;
  // The first two walks are already held. This sync adds the other four trips and brings the
  // unit's new distance unit with them.
  Add(library, miles, walks);
  const std::vector<LibraryTrip> trips = Trips(library);
  ASSERT_EQ(trips.size(), 6u);
  // The first trip was synced while the unit showed kilometres, yet it is now listed in miles.
  EXPECT_TRUE(trips.front().miles);
  for (TotalsPeriod by : {TotalsPeriod::Year, TotalsPeriod::Month, TotalsPeriod::Week}) {
    ExpectTotalsAreSumsOfRows(library, by, true);
  }
  const auto years = TotalsOf(trips, {}, TotalsPeriod::Year, true);
  // The three rows are 2025, 2026 and total. Only the walk of 31 December falls in 2025, and the
  // other five fall in 2026.
  ASSERT_EQ(years.size(), 3u);
  EXPECT_EQ(years[0].period, "2025");
  EXPECT_EQ(years[0].trips, 1);
  EXPECT_EQ(years[1].period, "2026");
  EXPECT_EQ(years[1].trips, 5);
}

TEST(LibraryOverviewTest, ATripCountsInTheMonthOfItsOwnLocalStart) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault));
  // 23:30 UTC on 31 January is 07:30 on 1 February in the unit's zone (+8 hours).
  const int64_t lateJanuary = ToUnixTime({26, 1, 31, 23, 30, 0});
  // The first walk starts a day earlier, which is 31 January in local time, and the second starts
  // on 1 February in local time. The months are therefore 2026-01, 2026-02 and the total row.
  Add(library, UnitWithSerial(7),
      Join(WalkFrom(lateJanuary - 86400, 25.03, 121.56, 300),
           WalkFrom(lateJanuary, 25.03, 121.56, 300)));
  const std::vector<LibraryTrip> trips = Trips(library);
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_EQ(TripLocalDate(trips[1]), (LocalDate{2026, 2, 1}));
  const auto months = TotalsOf(trips, {}, TotalsPeriod::Month, false);
  ASSERT_EQ(months.size(), 3u);
  EXPECT_EQ(months[0].period, "2026-01");
  EXPECT_EQ(months[1].period, "2026-02");
  EXPECT_EQ(months[1].trips, 1);
  // The filter also goes by the local date, so only trip number 2 starts on or after 1 February.
  TripFilter february;
  february.from = LocalDate{2026, 2, 1};
  std::vector<LibraryTrip> found;
  ASSERT_TRUE(FilterTrips(library, trips, february, &found, &fault));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].trip.number, 2u);
}

// A library is built and its tracks are read. Both overview tables are then dropped, and the
// library is marked as version 4. Opening it again, for reading and then for writing, must give
// six stored tracks that are identical to those before, and a working search by place.
TEST(LibraryOverviewTest, ALibraryWithoutTheOverviewsTablesIsBroughtUpToDate) {
  LibraryFolder folder;
  std::vector<TripTrack> expected;
  {
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault));
    Add(library, UnitWithSerial(7), TwoYearsOfWalks());
    ASSERT_TRUE(ReadTripTracks(library, Trips(library), true, &expected, &fault));
    ASSERT_TRUE(library.Db().Execute(
        "DROP TABLE trip_cells; DROP TABLE trip_tracks; PRAGMA user_version = 4;"));
  }
  for (Library::Access access : {Library::Access::Read, Library::Access::Write}) {
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault, access)) << fault.reason;
    int64_t stored = 0;
    ASSERT_TRUE(library.Db().QueryInt("SELECT count(*) FROM trip_tracks", &stored));
    EXPECT_EQ(stored, 6);
    std::vector<TripTrack> tracks;
    ASSERT_TRUE(ReadTripTracks(library, Trips(library), true, &tracks, &fault));
    ASSERT_EQ(tracks.size(), expected.size());
    for (size_t i = 0; i < tracks.size(); ++i) {
      EXPECT_EQ(tracks[i].dots, expected[i].dots);
      EXPECT_EQ(tracks[i].highestMetres, expected[i].highestMetres);
    }
    std::vector<bool> passes;
    ASSERT_TRUE(TripsPassingNear(library, Trips(library), {35.68, 139.76, 50}, &passes, &fault));
    // Only the third walk, which starts at 35.68, 139.76, has a record within 50 m of that point.
    EXPECT_EQ(passes, (std::vector<bool>{false, false, true, false, false, false}));
  }
}

TEST(LibraryOverviewTest, ADeletedTripTakesItsTrackWithIt) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault));
  Add(library, UnitWithSerial(7), TwoYearsOfWalks());
  // The third trip is deleted. Its track row goes with it, leaving five, and no trip_cells row may
  // remain whose serial, first_logger and first_position match no trip.
  ASSERT_EQ(DeleteTrip(library, Trips(library)[2], &fault), TripDeletion::Deleted);
  int64_t tracks = 0, cells = 0;
  ASSERT_TRUE(library.Db().QueryInt("SELECT count(*) FROM trip_tracks", &tracks));
  ASSERT_TRUE(library.Db().QueryInt(
      "SELECT count(*) FROM trip_cells c WHERE NOT EXISTS (SELECT 1 FROM trips t WHERE "
      "t.serial = c.serial AND t.first_logger = c.first_logger AND "
      "t.first_position = c.first_position)",
      &cells));
  EXPECT_EQ(tracks, 5);
  EXPECT_EQ(cells, 0);
}

struct DateCase {
  const char* text;
  std::optional<LocalDate> date;
};

// Only YYYY-MM-DD with two-digit months is accepted, and only for days that exist. 29 February
// 2024 passes because 2024 is a leap year, while 29 February 2026 and 31 April are refused.
TEST(LibraryOverviewTest, DatesAreReadOnlyWhenTheCalendarHasThem) {
  const DateCase cases[] = {
      {"2026-02-28", LocalDate{2026, 2, 28}},
      {"2024-02-29", LocalDate{2024, 2, 29}},
      {"2026-02-29", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-04-31", std::nullopt},
      {"2026-4-01", std::nullopt},
      {"20260401", std::nullopt},
      {"2026-04-01x", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
  };
  for (const DateCase& c : cases) EXPECT_EQ(ParseLocalDate(c.text), c.date) << c.text;
}

// Weeks are numbered as ISO weeks. 1 January 2027 belongs to 2026-W53, and 30 December 2024
// already belongs to 2025-W01.
TEST(LibraryOverviewTest, WeeksAreIsoWeeks) {
  const std::pair<LocalDate, const char*> cases[] = {
      {{2026, 1, 1}, "2026-W01"},   {{2027, 1, 1}, "2026-W53"}, {{2024, 12, 30}, "2025-W01"},
      {{2026, 12, 28}, "2026-W53"}, {{2026, 3, 2}, "2026-W10"},
  };
  for (const auto& [date, week] : cases) {
    EXPECT_EQ(PeriodOf(date, TotalsPeriod::Week), week) << LocalDateText(date);
  }
  // Weekday gives 1 for a Tuesday.
  EXPECT_EQ(Weekday({2026, 12, 15}), 1);  // a Tuesday
}

// CalendarDays returns one entry for each date from 1 to 8 March inclusive, which makes 8 entries.
TEST(LibraryOverviewTest, CalendarDaysCountEachTripOnItsLocalStartDay) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault));
  // Two walks on 3 March (local), one long one on 5 March, one at 20:00 UTC on 6 March: the
  // 7th in the unit's zone.
  Add(library, UnitWithSerial(7),
      Join(Join(WalkFrom(ToUnixTime({26, 3, 3, 1, 0, 0}), 25.03, 121.56, 500),
                WalkFrom(ToUnixTime({26, 3, 3, 5, 0, 0}), 25.03, 121.56, 500)),
           Join(WalkFrom(ToUnixTime({26, 3, 5, 1, 0, 0}), 25.03, 121.56, 1600),
                WalkFrom(ToUnixTime({26, 3, 6, 20, 0, 0}), 25.03, 121.56, 100))));
  const std::vector<LibraryTrip> trips = Trips(library);
  ASSERT_EQ(trips.size(), 4u);
  const auto days = CalendarDays(trips, {2026, 3, 1}, {2026, 3, 8});
  ASSERT_EQ(days.size(), 8u);
  // Index i stands for 1 March + i. The walk at 20:00 UTC on the 6th counts on the 7th, at index
  // 6. Day 3 holds two walks of 500 records, day 5 one walk of 1600, and day 7 one walk of 100.
  const int tripsOf[] = {0, 0, 2, 0, 1, 0, 1, 0};
  const int shadeOf[] = {0, 0, 3, 0, 4, 0, 1, 0};
  for (size_t i = 0; i < days.size(); ++i) {
    EXPECT_EQ(days[i].date, (LocalDate{2026, 3, static_cast<int>(i + 1)}));
    EXPECT_EQ(days[i].trips, tripsOf[i]) << i + 1;
    EXPECT_EQ(days[i].shade, shadeOf[i]) << i + 1;
  }
  EXPECT_DOUBLE_EQ(days[2].metres, trips[0].trip.distanceMetres + trips[1].trip.distanceMetres);
  // The result is the twelve whole months that end with the month of the date given. 15 December
  // 2026 gives the calendar year 2026, and 2 March 2026 gives 1 April 2025 to 31 March 2026.
  EXPECT_EQ(LastTwelveMonths({2026, 12, 15}),
            std::make_pair(LocalDate{2026, 1, 1}, LocalDate{2026, 12, 31}));
  EXPECT_EQ(LastTwelveMonths({2026, 3, 2}),
            std::make_pair(LocalDate{2025, 4, 1}, LocalDate{2026, 3, 31}));
  // With no trips, every date is still listed: 2024 is a leap year, so there are 366 days.
  EXPECT_EQ(CalendarDays({}, {2024, 1, 1}, {2024, 12, 31}).size(), 366u);
}

}  // namespace
}  // namespace kv
