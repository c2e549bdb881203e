// kvctl library totals and the trips' filters as the user runs them: every period's figures are
// the sums of the rows `library trips` shows with the same options, the near search finds
// what it should, and bad input is a usage error that names the option.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "library/library.h"
#include "library/library_fixture.h"
#include "support/kvctl_run.h"

namespace kv {
namespace {

using test::RunKvctl;

// A library of five walks: 2025-12-30, 2026-01-31 23:30 UTC (1 February in the unit's zone),
// and three in March 2026, the last one in Tokyo.
struct TotalsLibrary {
  // Builds five walks and writes them into a fresh library folder for the commands run through
  // Run. Years count from 2000, so {25, 12, 30, 1, 0, 0} is 2025-12-30 01:00.
  TotalsLibrary() {
    const struct {
      DateTimeParts start;
      double lat, lon;
      size_t count;
    } walks[] = {{{25, 12, 30, 1, 0, 0}, 25.03, 121.56, 700},
                 {{26, 1, 31, 23, 30, 0}, 25.03, 121.56, 900},
                 {{26, 3, 2, 1, 0, 0}, 25.10, 121.60, 400},
                 {{26, 3, 9, 1, 0, 0}, 25.03, 121.56, 1300},
                 {{26, 3, 20, 1, 0, 0}, 35.68, 139.76, 500}};
    std::vector<LoggerRecord> all;
    for (const auto& walk : walks) {
      // Each walk gets count records from its start time; the loop below then moves every record a
      // fixed step north and east of its predecessor.
      auto records = testing::RecordsFrom(ToUnixTime(walk.start), walk.count, 1);
      for (size_t i = 0; i < records.size(); ++i) {
        // Positions are degrees times 10^7, rounded: record 10 of a walk from 25.03 gets 25.0307,
        // stored as 250307000.
        records[i].latitude = static_cast<int32_t>(std::lround((walk.lat + i * 0.00007) * 1e7));
        records[i].longitude = static_cast<int32_t>(std::lround((walk.lon + i * 0.00008) * 1e7));
      }
      // All walks are gathered into one list and added below by a single AddRecords call under
      // serial 7.
      all = testing::Join(all, records);
    }
    Library library;
    LibraryFault fault;
    SyncCounts counts;
    EXPECT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault));
    EXPECT_TRUE(library.AddRecords(testing::UnitWithSerial(7), all, &counts, &fault));
  }
  test::Result Run(const std::vector<std::string>& args) {
    // kvctl gets an empty port and KVCONFIG_LIBRARY set to this folder, so the library commands
    // read these five walks.
    return RunKvctl(args, "", {{"KVCONFIG_LIBRARY", folder.path}});
  }
  testing::LibraryFolder folder;
};

// Lines split at newlines and cells at every comma with no quote handling; an empty last cell is
// lost, since getline stops at the final comma.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, ',')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// The trip lines' distances ("     1.47 km") in hundredths, summed.
int64_t SumOfDistances(const std::string& lines) {
  std::istringstream in(lines);
  std::string line;
  int64_t sum = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string number, date, time, duration, distance;
    // The fifth word is the distance; the unit word after it is never read.
    words >> number >> date >> time >> duration >> distance;
    const size_t point = distance.find('.');
    // Expects exactly two decimals: "1.47" adds 1 * 100 + 47 = 147.
    sum += std::stoll(distance.substr(0, point)) * 100 + std::stoll(distance.substr(point + 1));
  }
  return sum;
}

// The same conversion for a single CSV cell: "12.34" gives 1234, again with exactly two decimals
// expected.
int64_t Hundredths(const std::string& text) {
  const size_t point = text.find('.');
  return std::stoll(text.substr(0, point)) * 100 + std::stoll(text.substr(point + 1));
}

TEST(KvctlTotalsTest, EveryMonthsDistanceIsTheSumOfItsTripsRows) {
  TotalsLibrary library;
  for (const char* unit : {"km", "mile"}) {
    SCOPED_TRACE(unit);
    const auto totals =
        library.Run({"library", "totals", "--by", "month", "--csv", "--unit", unit});
    ASSERT_EQ(totals.status, 0) << totals.err;
    const auto rows = CsvRows(totals.out);
    ASSERT_EQ(rows.size(), 5u) << totals.out;  // heading, three months, total
    EXPECT_EQ(rows[1][0], "2025-12");
    EXPECT_EQ(rows[2][0], "2026-02");  // 23:30 UTC on 31 January is February in the unit's zone
    EXPECT_EQ(rows[3][0], "2026-03");
    EXPECT_EQ(rows[4][0], "total");
    // Each range picks the trips of one CSV row; the last spans the whole library and so matches
    // the total row.
    const std::pair<const char*, const char*> months[] = {{"2025-12-01", "2025-12-31"},
                                                          {"2026-02-01", "2026-02-28"},
                                                          {"2026-03-01", "2026-03-31"},
                                                          {"2000-01-01", "2099-12-31"}};
    // Row i + 1 skips the heading. The trip count is the number of lines trips prints, and
    // distances are compared in hundredths, so each period's figure must equal the sum of the
    // rounded trip rows.
    for (size_t i = 0; i < 4; ++i) {
      const auto trips = library.Run({"library", "trips", "--from", months[i].first, "--to",
                                      months[i].second, "--unit", unit});
      ASSERT_EQ(trips.status, 0) << trips.err;
      EXPECT_EQ(std::to_string(std::count(trips.out.begin(), trips.out.end(), '\n')),
                rows[i + 1][1]);
      EXPECT_EQ(SumOfDistances(trips.out), Hundredths(rows[i + 1][2])) << rows[i + 1][0];
    }
  }
  // Without --unit or --csv the totals print as a table in km; the 2026 row counts four trips, the
  // February walk and the three in March.
  const auto plain = library.Run({"library", "totals", "--by", "year"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_TRUE(plain.out.starts_with("period    trips  distance km")) << plain.out;
  EXPECT_NE(plain.out.find("\n2026          4"), std::string::npos) << plain.out;
}

TEST(KvctlTotalsTest, TripsAreFoundNearAPlaceAndByLength) {
  TotalsLibrary library;
  // Three walks start in the same place in Taipei; none of the others passes within 500 m.
  const auto near = library.Run({"library", "trips", "--near", "25.03,121.56"});
  ASSERT_EQ(near.status, 0) << near.err;
  EXPECT_EQ(std::count(near.out.begin(), near.out.end(), '\n'), 3) << near.out;
  // Two numbers give only a point; a third, as here, sets the search radius. The Tokyo walk is
  // trip 5, so it must be listed first.
  const auto tokyo = library.Run({"library", "trips", "--near", "35.68,139.76,50"});
  EXPECT_TRUE(tokyo.out.starts_with("   5  2026-03-20")) << tokyo.out;
  const auto longer = library.Run({"library", "trips", "--min-km", "8", "--max-km", "100"});
  EXPECT_EQ(std::count(longer.out.begin(), longer.out.end(), '\n'), 2) << longer.out;
  const auto shorter = library.Run({"library", "totals", "--max-minutes", "10", "--csv"});
  // The last CSV row is the total, whose second cell is the trip count.
  EXPECT_EQ(CsvRows(shorter.out).back()[1], "2") << shorter.out;
}

// One bad command line and the option whose name the error must contain.
struct BadCase {
  std::vector<std::string> args;
  const char* named;
};

TEST(KvctlTotalsTest, BadInputIsAUsageErrorNamingTheOption) {
  TotalsLibrary library;
  // The cases cover an impossible date, an unreadable date, a range ending before it starts, a
  // radius of zero or below, a latitude past 90 degrees, a point without longitude, an unknown
  // period or unit, a negative or reversed length range and a duration that is not a number. A
  // reversed range is charged to its lower bound.
  const BadCase cases[] = {
      {{"library", "totals", "--from", "2026-02-30"}, "--from"},
      {{"library", "trips", "--to", "tomorrow"}, "--to"},
      {{"library", "totals", "--from", "2026-03-01", "--to", "2026-02-01"}, "--from"},
      {{"library", "trips", "--near", "25.03,121.56,0"}, "--near"},
      {{"library", "trips", "--near", "25.03,121.56,-5"}, "--near"},
      {{"library", "trips", "--near", "91,121.56"}, "--near"},
      {{"library", "trips", "--near", "-90.5,0,100"}, "--near"},
      {{"library", "trips", "--near", "25.03"}, "--near"},
      {{"library", "totals", "--by", "day"}, "--by"},
      {{"library", "totals", "--unit", "furlong"}, "--unit"},
      {{"library", "trips", "--min-km", "-1"}, "--min-km"},
      {{"library", "trips", "--min-km", "5", "--max-km", "2"}, "--min-km"},
      {{"library", "trips", "--max-minutes", "soon"}, "--max-minutes"},
  };
  for (const BadCase& c : cases) {
    const auto out = library.Run(c.args);
    EXPECT_EQ(out.status, 2) << c.named;
    EXPECT_NE(out.err.find(c.named), std::string::npos) << out.err;
    EXPECT_EQ(out.out, "");
  }
}

}  // namespace
}  // namespace kv
