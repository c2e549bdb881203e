// The library file on its own: records stored once per unit, trips kept equal to splitting
// everything at once in the order the unit logged the records, and files it must not touch.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "library/library_fixture.h"
#include "library/library_trips.h"

namespace kv {
namespace {

using testing::ImageOf;
using testing::Join;
using testing::kMorning;
using testing::LibraryFolder;
using testing::RecordsFrom;
using testing::UnitWithSerial;

// Adds `records` for `unit` and fails the test with the library's reason when AddRecords returns
// false. The counts are returned either way, so a caller's check on them still runs and reports
// its own mismatch.
SyncCounts Add(Library& library, const LibraryUnit& unit,
               const std::vector<LoggerRecord>& records) {
  SyncCounts counts;
  LibraryFault fault;
  EXPECT_TRUE(library.AddRecords(unit, records, &counts, &fault)) << fault.reason;
  return counts;
}

// Lists every trip in the library. A failed listing fails the test and returns whatever the vector
// holds, so the caller's size checks still report.
std::vector<LibraryTrip> Trips(Library& library) {
  std::vector<LibraryTrip> trips;
  LibraryFault fault;
  EXPECT_TRUE(ListTrips(library, &trips, &fault)) << fault.reason;
  return trips;
}

// The unit's trips of `records`, in the order the unit logged them.
std::vector<Trip> SplitAsTheUnit(const std::vector<LoggerRecord>& records,
                                 const LibraryUnit& unit) {
  // Only the zone and the minimum logging speed come from the unit; every other setting keeps its
  // DeviceSettings default. The casts narrow the unit's fields to the device's widths.
  DeviceSettings settings;
  settings.timeZone = static_cast<int8_t>(unit.timeZone);
  settings.logMinSpeed = static_cast<uint8_t>(unit.logMinSpeed);
  return SplitTrips(records, TripOptionsOf(settings));
}

// Trips of several loggers as the library lists them: by start time.
std::vector<Trip> ByStart(std::vector<Trip> trips) {
  // stable_sort keeps the logging order among trips of equal start time. An unstable sort could
  // swap them and pair each library trip with the wrong expected one.
  std::stable_sort(trips.begin(), trips.end(),
                   [](const Trip& a, const Trip& b) { return a.startUtc < b.startUtc; });
  return trips;
}

// The trips of the library equal `expected`, in order.
void ExpectTrips(Library& library, const std::vector<Trip>& expected) {
  const std::vector<LibraryTrip> trips = Trips(library);
  // ASSERT rather than EXPECT: with unequal sizes the loop below would index past the end of
  // `expected`.
  ASSERT_EQ(trips.size(), expected.size());
  for (size_t i = 0; i < trips.size(); ++i) {
    const Trip& got = trips[i].trip;
    // The library numbers its trips from 1 in listing order, so the third trip listed must carry
    // number 3.
    EXPECT_EQ(trips[i].trip.number, i + 1);
    EXPECT_EQ(got.recordCount, expected[i].recordCount) << "trip " << i + 1;
    EXPECT_EQ(got.startUtc, expected[i].startUtc);
    EXPECT_EQ(got.endUtc, expected[i].endUtc);
    EXPECT_EQ(got.startLocal, expected[i].startLocal);
    EXPECT_EQ(got.movingSeconds, expected[i].movingSeconds);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so sums figured in another order
    // still compare equal.
    EXPECT_DOUBLE_EQ(got.distanceMetres, expected[i].distanceMetres);
    EXPECT_DOUBLE_EQ(got.ascentMetres, expected[i].ascentMetres);
    EXPECT_DOUBLE_EQ(got.maxSpeedKmh, expected[i].maxSpeedKmh);
  }
}

// The trips of the library equal the splitter's trips of all the records at once, in the
// order the unit logged them.
void ExpectTripsOf(Library& library, const std::vector<LoggerRecord>& all,
                   const LibraryUnit& unit) {
  // The expected trips come from one split of every record at once, put into start order as the
  // library lists them.
  ExpectTrips(library, ByStart(SplitAsTheUnit(all, unit)));
}

// Compares the whole object representation, padding included, so two records equal field by field
// but differing in padding count as different.
bool SameBytes(const LoggerRecord& a, const LoggerRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The count stays -1 when the query fails, so a failed query can never match an expected count.
int64_t RecordCount(Library& library) {
  int64_t count = -1;
  EXPECT_TRUE(library.Db().QueryInt("SELECT count(*) FROM records", &count));
  return count;
}

// Three trips an hour apart, and a record that bridges nothing.
const auto kTripA = RecordsFrom(kMorning, 120);
// kTripB starts 3600 s after kTripA and kTripC 7200 s after it. With the default gap setting they
// split into three trips; a 90-minute gap joins them, as AnotherGapSettingRefiguresTheTrips shows.
const auto kTripB = RecordsFrom(kMorning + 3600, 200);
const auto kTripC = RecordsFrom(kMorning + 7200, 80);

// One two-sync history of one unit's logger. newAtSecond is the number of records the second
// AddRecords must report as new.
struct GrowthCase {
  const char* legend;
  std::vector<LoggerRecord> first;   // the logger at the first sync
  std::vector<LoggerRecord> second;  // the logger at the second sync
  int64_t newAtSecond;
};

class LibraryGrowthTest : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(LibraryGrowthTest, TripsEqualSplittingEveryRecordAtOnce) {
  const GrowthCase& c = GetParam();
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  // Check::Full makes the open verify the fresh file before any record is added.
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
  const LibraryUnit unit = UnitWithSerial(12345);
  Add(library, unit, c.first);
  const SyncCounts counts = Add(library, unit, c.second);
  EXPECT_EQ(counts.newRecords, c.newAtSecond);

  // The first logger, then what the second held beyond it (each copy of a record once).
  std::vector<LoggerRecord> all = c.first;
  // `unmatched` holds the first sync's records that no second-sync record has yet paired with.
  // Each byte-equal record of the second sync uses up one of them, so a record logged twice is
  // expected twice while a record seen at both syncs counts once. For SameLoggerTwice every record
  // pairs, and `all` stays at 320.
  std::vector<LoggerRecord> unmatched = c.first;
  for (const LoggerRecord& r : c.second) {
    auto kept = std::find_if(unmatched.begin(), unmatched.end(),
                             [&](const LoggerRecord& k) { return SameBytes(k, r); });
    if (kept == unmatched.end()) {
      all.push_back(r);
    } else {
      unmatched.erase(kept);
    }
  }
  // The stored rows equal `all`: records carried over from the first sync are not stored again.
  EXPECT_EQ(RecordCount(library), static_cast<int64_t>(all.size()));
  // The trips count of a sync is the size of the whole library's trip list after it, not the trips
  // that sync added.
  EXPECT_EQ(counts.trips, static_cast<int64_t>(Trips(library).size()));
  ExpectTripsOf(library, all, unit);
}

// Half-open range [from, to), e.g. Part(kTripB, 0, 90) is kTripB's first 90 records. Needs from <=
// to <= records.size().
std::vector<LoggerRecord> Part(const std::vector<LoggerRecord>& records, size_t from, size_t to) {
  return {records.begin() + static_cast<long>(from), records.begin() + static_cast<long>(to)};
}

// Worked counts: GrewWithinTheLastTrip adds 200 - 90 = 110. ErasedThenNewRecords adds kTripB's
// last 150 plus kTripC's 80 = 230. OlderTripArrivesLater adds 120 + 200 = 320.
INSTANTIATE_TEST_SUITE_P(
    Syncs, LibraryGrowthTest,
    ::testing::Values(GrowthCase{"SameLoggerTwice", Join(kTripA, kTripB), Join(kTripA, kTripB), 0},
                      GrowthCase{"LoggerGrewWithinTheLastTrip", Join(kTripA, Part(kTripB, 0, 90)),
                                 Join(kTripA, kTripB), 110},
                      GrowthCase{"LoggerGrewByANewTrip", Join(kTripA, kTripB),
                                 Join(Join(kTripA, kTripB), kTripC), 80},
                      GrowthCase{"LoggerErasedThenNewRecords", Join(kTripA, Part(kTripB, 0, 50)),
                                 Join(Part(kTripB, 50, 200), kTripC), 230},
                      GrowthCase{"OlderTripArrivesLater", kTripC, Join(kTripA, kTripB), 320},
                      // A later logger whose records fall between the trips of an earlier one:
                      // its records follow the earlier logger's, a trip of their own.
                      GrowthCase{"RecordsFillAGapBetweenTrips", Join(kTripA, kTripB),
                                 RecordsFrom(kMorning + 600, 600), 600}),
    [](const auto& info) { return std::string(info.param.legend); });

// The same 120 records under two serials are stored twice. The second sync's trips count of 2
// covers both units.
TEST(LibraryStoreTest, UnitsAreKeptApartBySerial) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
  EXPECT_EQ(Add(library, UnitWithSerial(1), kTripA).newRecords, 120);
  const SyncCounts second = Add(library, UnitWithSerial(2), kTripA);
  EXPECT_EQ(second.newRecords, 120);
  EXPECT_EQ(second.trips, 2);
  std::vector<uint8_t> records;
  // Reads unit 2's records over its whole range; they come back as kTripA's bytes, unmixed with
  // unit 1's.
  ASSERT_TRUE(library.ReadRecords(2, kFirstPlace, kLastPlace, &records, &fault));
  EXPECT_EQ(records, ImageOf(kTripA));
  LibraryStats stats;
  ASSERT_TRUE(library.Stats(&stats, &fault));
  EXPECT_EQ(stats.records, 240);
  EXPECT_EQ(stats.units, 2);
  // Both units hold kTripA, so the library's first and last times are kTripA's own.
  EXPECT_EQ(stats.firstTime, kTripA.front().time);
  EXPECT_EQ(stats.lastTime, kTripA.back().time);
}

TEST(LibraryStoreTest, ErasedRecordsAreNeverStored) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
  std::vector<LoggerRecord> records = kTripA;
  // A record whose bytes are all 0xFF is skipped, so 120 records add 120 - 1 = 119.
  std::memset(&records[10], 0xFF, sizeof(LoggerRecord));
  EXPECT_EQ(Add(library, UnitWithSerial(7), records).newRecords, 119);
}

TEST(LibraryStoreTest, DeleteTripRemovesOnlyItsRecords) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
  Add(library, UnitWithSerial(7), Join(Join(kTripA, kTripB), kTripC));
  std::vector<LibraryTrip> trips = Trips(library);
  ASSERT_EQ(trips.size(), 3u);
  // trips[1] is kTripB's 200 records. Deleting it leaves 120 + 80 = 200 records, and the two
  // remaining trips are renumbered 1 and 2.
  ASSERT_EQ(DeleteTrip(library, trips[1], &fault), TripDeletion::Deleted) << fault.reason;
  EXPECT_EQ(RecordCount(library), 200);
  ExpectTripsOf(library, Join(kTripA, kTripC), UnitWithSerial(7));
  LibraryStats stats;
  ASSERT_TRUE(library.Stats(&stats, &fault));
  EXPECT_EQ(stats.records, 200);
}

TEST(LibraryStoreTest, AnotherGapSettingRefiguresTheTrips) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
  Add(library, UnitWithSerial(7), Join(Join(kTripA, kTripB), kTripC));
  ASSERT_EQ(Trips(library).size(), 3u);
  ::setenv("KVCONFIG_TRIP_GAP_MINUTES", "90", 1);
  const size_t joined = Trips(library).size();
  ::unsetenv("KVCONFIG_TRIP_GAP_MINUTES");
  EXPECT_EQ(joined, 1u);
  // With the variable gone the stored records split into three trips again.
  EXPECT_EQ(Trips(library).size(), 3u);
}

std::string FileBytes(const std::string& path) {
  // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds a real library of 3000 records. The TRUNCATE checkpoint moves the WAL's pages into the
// main file and empties the WAL, so later raw edits and byte comparisons of the main file see all
// the data.
void MakeLibrary(const std::string& path) {
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(path, Library::Check::Full, &fault));
  Add(library, UnitWithSerial(7), RecordsFrom(kMorning, 3000));
  ASSERT_TRUE(library.Db().Execute("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// Uses a bare SqliteDb, not Library, so it can write files the library would refuse. An ASSERT
// failure returns from this helper only, and the caller goes on.
void RunSql(const std::string& path, const char* sql) {
  SqliteDb db;
  ASSERT_TRUE(db.Open(path));
  ASSERT_TRUE(db.Execute(sql)) << db.LastError();
}

struct BadFileCase {
  const char* legend;
  // Builds the bad file at `path` before the library tries to open it.
  std::function<void(const std::string& path)> prepare;
  LibraryFault::Kind kind;
  const char* reason;  // the start of the reason
};

class LibraryBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(LibraryBadFileTest, IsRefusedAndLeftAsItWas) {
  LibraryFolder folder;
  GetParam().prepare(folder.path);
  // The bytes are taken after `prepare`, so the check below proves the refused Open wrote nothing
  // at all.
  const std::string before = FileBytes(folder.path);
  Library library;
  LibraryFault fault;
  EXPECT_FALSE(library.Open(folder.path, Library::Check::Full, &fault));
  EXPECT_EQ(fault.kind, GetParam().kind);
  EXPECT_EQ(fault.path, folder.path);
  // Only the start of the reason is fixed. DamagedPages gives an empty start, which any reason
  // matches.
  EXPECT_TRUE(fault.reason.starts_with(GetParam().reason)) << fault.reason;
  EXPECT_EQ(FileBytes(folder.path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LibraryBadFileTest,
    ::testing::Values(
        BadFileCase{
            "TextFile",
            [](const std::string& path) { std::ofstream(path) << "trip,date\n1,2026-12-01\n"; },
            LibraryFault::NotALibrary, "the file is not an SQLite database"},
        BadFileCase{"AnotherProgramsDatabase",
                    [](const std::string& path) {
                      RunSql(path, "CREATE TABLE notes(text); PRAGMA journal_mode = DELETE;");
                    },
                    LibraryFault::NotALibrary, "the database belongs to another program"},
        BadFileCase{"NewerSchemaVersion",
                    [](const std::string& path) {
                      MakeLibrary(path);
                      // A user_version above any the library knows must be refused as newer,
                      // naming 99 in the reason. Leaving WAL mode puts the whole database in the
                      // one file the test compares.
                      RunSql(path, "PRAGMA user_version = 99; PRAGMA journal_mode = DELETE;");
                    },
                    LibraryFault::NewerVersion, "schema version 99"},
        BadFileCase{"DamagedPages",
                    [](const std::string& path) {
                      MakeLibrary(path);
                      // Out of WAL mode no WAL frames can shadow the pages scribbled over below,
                      // so the damage is what the library reads.
                      RunSql(path, "PRAGMA journal_mode = DELETE;");
                      // Scribble over the middle of the record pages.
                      std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
                      // Writes 3000 bytes of 0x5A from byte 20580, that is 100 bytes into the
                      // sixth 4096-byte block of the file.
                      file.seekp(4096 * 5 + 100);
                      const std::string junk(3000, '\x5A');
                      file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
                    },
                    LibraryFault::Damaged, ""}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(LibraryStoreTest, FullDiskLeavesTheLibraryAsItWas) {
  LibraryFolder folder;
  MakeLibrary(folder.path);
  // A child whose files may not grow stands for a full disk.
  const pid_t child = ::fork();
  if (child == 0) {
    // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with EFBIG instead of killing the
    // child.
    std::signal(SIGXFSZ, SIG_IGN);
    Library library;
    LibraryFault fault;
    if (!library.Open(folder.path, Library::Check::Full, &fault)) ::_exit(3);
    // The limit is set after Open so the open itself is not hindered. From here, writes past 64
    // KiB fail.
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto records = RecordsFrom(kMorning + 86400, 20000);
    SyncCounts counts;
    const bool added = library.AddRecords(UnitWithSerial(7), records, &counts, &fault);
    // The write that crossed the limit failed with EFBIG, which SQLite reports as an I/O error.
    const bool told = fault.reason == "File too large" || fault.reason == "disk I/O error" ||
                      fault.reason == "No space left on device";
    ::_exit(!added && fault.kind == LibraryFault::Failed && told ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child killed by a signal, such as an unignored SIGXFSZ, has no exit status and fails here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  Library library;
  LibraryFault fault;
  // The reopened file must still hold exactly the 3000 records and their trips: the failed add
  // left nothing behind.
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
  EXPECT_EQ(RecordCount(library), 3000);
  ExpectTripsOf(library, RecordsFrom(kMorning, 3000), UnitWithSerial(7));
}

TEST(LibraryStoreTest, NumbersAreGroupedInThousands) {
  // Commas go every three digits from the right; numbers under 1000 get none.
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(999), "999");
  EXPECT_EQ(GroupedNumber(12345), "12,345");
  EXPECT_EQ(GroupedNumber(5000000), "5,000,000");
}

}  // namespace
}  // namespace kv
