// What the library keeps of a unit's records and how it reads them back: every record the unit
// held (several within one second, identical ones), in the unit's order; a library of the
// first version brought up to date untouched; reads that find fewer records than the library
// says it holds; a library only read; two programs creating one library at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "library/library_export.h"
#include "library/library_fixture.h"
#include "library/library_schema.h"
#include "library/library_trips.h"
#include "link/recording_feedback.h"

namespace kv {
namespace {

using testing::ImageOf;
using testing::Join;
using testing::kMorning;
using testing::LibraryFolder;
using testing::RecordsFrom;
using testing::StandingStill;
using testing::UnitWithSerial;

constexpr uint32_t kSerial = 12345;

SyncCounts Add(Library& library, const std::vector<LoggerRecord>& records) {
  SyncCounts counts;
  LibraryFault fault;
  EXPECT_TRUE(library.AddRecords(UnitWithSerial(kSerial), records, &counts, &fault))
      << fault.reason;
  return counts;
}

// The records the library lacks of `logger`, and those it holds.
std::pair<int64_t, int64_t> Coverage(Library& library, const std::vector<LoggerRecord>& logger) {
  LoggerCoverage coverage{-1, -1};
  LibraryFault fault;
  EXPECT_TRUE(library.CountMissing(kSerial, logger, &coverage, &fault)) << fault.reason;
  return {coverage.missing, coverage.present};
}

std::vector<uint8_t> AllRecords(Library& library) {
  std::vector<uint8_t> records;
  LibraryFault fault;
  EXPECT_TRUE(library.ReadRecords(kSerial, kFirstPlace, kLastPlace, &records, &fault))
      << fault.reason;
  return records;
}

std::vector<LibraryTrip> Trips(Library& library) {
  std::vector<LibraryTrip> trips;
  LibraryFault fault;
  EXPECT_TRUE(ListTrips(library, &trips, &fault)) << fault.reason;
  return trips;
}

std::vector<Trip> SplitAsTheUnit(const std::vector<LoggerRecord>& records) {
  DeviceSettings settings;
  settings.timeZone = static_cast<int8_t>(UnitWithSerial(kSerial).timeZone);
  settings.logMinSpeed = static_cast<uint8_t>(UnitWithSerial(kSerial).logMinSpeed);
  return SplitTrips(records, TripOptionsOf(settings));
}

void ExpectTrips(Library& library, const std::vector<Trip>& expected) {
  const std::vector<LibraryTrip> trips = Trips(library);
  ASSERT_EQ(trips.size(), expected.size());
  for (size_t i = 0; i < trips.size(); ++i) {
    EXPECT_EQ(trips[i].trip.recordCount, expected[i].recordCount) << "trip " << i + 1;
    EXPECT_EQ(trips[i].trip.startUtc, expected[i].startUtc) << "trip " << i + 1;
    EXPECT_EQ(trips[i].trip.durationSeconds, expected[i].durationSeconds) << "trip " << i + 1;
    EXPECT_DOUBLE_EQ(trips[i].trip.distanceMetres, expected[i].distanceMetres) << "trip " << i + 1;
  }
}

LoggerRecord Copy(const LoggerRecord& record) { return record; }

// Two records that are the same in every byte, four times over.
std::vector<LoggerRecord> WithTwins() {
  std::vector<LoggerRecord> records = StandingStill(kMorning, 52);
  for (size_t i : {10u, 20u, 30u, 40u}) {
    records.insert(records.begin() + static_cast<long>(i), Copy(records[i]));
  }
  return records;
}

struct KeepCase {
  const char* legend;
  std::vector<LoggerRecord> first;   // the logger at the first sync
  std::vector<LoggerRecord> second;  // the logger at the second sync
  int64_t newAtFirst;
  int64_t missingBeforeSecond;
  int64_t newAtSecond;
};

class LibraryKeepsEveryRecordTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(LibraryKeepsEveryRecordTest, RecordByRecord) {
  const KeepCase& c = GetParam();
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
  EXPECT_EQ(Add(library, c.first).newRecords, c.newAtFirst);
  EXPECT_EQ(Coverage(library, c.first), std::make_pair(int64_t{0}, c.newAtFirst));
  EXPECT_EQ(AllRecords(library), ImageOf(c.first));

  const auto before = Coverage(library, c.second);
  EXPECT_EQ(before.first, c.missingBeforeSecond);
  EXPECT_EQ(before.first + before.second, static_cast<int64_t>(c.second.size()));
  EXPECT_EQ(Add(library, c.second).newRecords, c.newAtSecond);
  EXPECT_EQ(Coverage(library, c.second),
            std::make_pair(int64_t{0}, static_cast<int64_t>(c.second.size())));
  // Syncing the same logger again adds nothing.
  EXPECT_EQ(Add(library, c.second).newRecords, 0);
  LibraryStats stats;
  ASSERT_TRUE(library.Stats(&stats, &fault));
  EXPECT_EQ(stats.records, c.newAtFirst + c.newAtSecond);
}

const auto kStill = StandingStill(kMorning, 60);

INSTANTIATE_TEST_SUITE_P(
    Loggers, LibraryKeepsEveryRecordTest,
    ::testing::Values(
        // Five records a second at one place differ only in their milliseconds.
        KeepCase{"FiveASecondStandingStill", kStill, kStill, 60, 0, 0},
        KeepCase{"RecordsTheSameInEveryByte", WithTwins(), WithTwins(), 56, 0, 0},
        KeepCase{"LoggerGrewByCopiesOfItsLastRecord", kStill,
                 Join(kStill, {kStill.back(), kStill.back(), kStill.back()}), 60, 3, 3},
        KeepCase{
            "LoggerGrewWithinTheSecond", {kStill.begin(), kStill.begin() + 57}, kStill, 57, 3, 3},
        // After an erase the new logger's records are new, also the same bytes twice.
        KeepCase{"ErasedThenTwinsLogged", kStill,
                 [] {
                   auto later = StandingStill(kMorning + 3600, 10);
                   later.push_back(later.back());
                   return later;
                 }(),
                 60, 11, 11}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(LibraryOrderTest, AClockThatGoesBackKeepsTheUnitsOrderAndTrips) {
  // A walk, then the clock jumps back an hour and a ride far away is logged.
  std::vector<LoggerRecord> ride = RecordsFrom(kMorning - 3600, 300);
  for (LoggerRecord& r : ride) r.latitude += 1260000;  // 14 km further north
  const std::vector<LoggerRecord> logger = Join(RecordsFrom(kMorning, 300), ride);
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
  Add(library, logger);
  EXPECT_EQ(AllRecords(library), ImageOf(logger));
  // Listed as the unit cuts them: the walk first, though the ride's clock reads earlier.
  ExpectTrips(library, SplitAsTheUnit(logger));
  ASSERT_EQ(Trips(library).size(), 2u);
  // Another gap setting figures them again in the same order.
  ::setenv("KVCONFIG_TRIP_GAP_MINUTES", "90", 1);
  ExpectTrips(library, SplitAsTheUnit(logger));
  ::unsetenv("KVCONFIG_TRIP_GAP_MINUTES");
}

// A library as the first version of the program wrote it: records keyed by their packed time
// and position, so records of one second at one place were kept once.
void MakeVersion1Library(const std::string& path, const std::vector<LoggerRecord>& logger) {
  SqliteDb db;
  ASSERT_TRUE(db.Open(path));
  ASSERT_TRUE(db.Execute(R"sql(
    CREATE TABLE units(serial INTEGER PRIMARY KEY, user_name TEXT NOT NULL,
      time_zone INTEGER NOT NULL, distance_unit INTEGER NOT NULL,
      log_min_speed INTEGER NOT NULL, trip_gap INTEGER NOT NULL,
      min_moving_speed REAL NOT NULL, record_count INTEGER NOT NULL, last_sync INTEGER NOT NULL);
    CREATE TABLE records(serial INTEGER NOT NULL, time INTEGER NOT NULL,
      latitude INTEGER NOT NULL, longitude INTEGER NOT NULL, rest BLOB NOT NULL,
      PRIMARY KEY(serial, time, latitude, longitude)) WITHOUT ROWID;
    CREATE TABLE trips(serial INTEGER NOT NULL, start_time INTEGER NOT NULL,
      end_time INTEGER NOT NULL, records INTEGER NOT NULL, duration REAL NOT NULL,
      moving_time REAL NOT NULL, distance REAL NOT NULL, ascent REAL NOT NULL,
      descent REAL NOT NULL, max_speed REAL NOT NULL, average_speed REAL NOT NULL,
      PRIMARY KEY(serial, start_time)) WITHOUT ROWID;
    CREATE INDEX trips_by_start ON trips(start_time);
    PRAGMA application_id = 1263946818; PRAGMA user_version = 1;
    PRAGMA journal_mode = WAL;
  )sql"))
      << db.LastError();
  ASSERT_TRUE(db.Execute("BEGIN"));
  SqliteStatement insert = db.Prepare(
      "INSERT OR IGNORE INTO records(serial, time, latitude, longitude, rest) "
      "VALUES(?1, ?2, ?3, ?4, ?5)");
  int64_t kept = 0;
  for (const LoggerRecord& r : logger) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
    uint8_t rest[20];
    std::memcpy(rest, bytes, 4);
    std::memcpy(rest + 4, bytes + 8, 4);
    std::memcpy(rest + 8, bytes + 20, 12);
    insert.Bind(1, int64_t{kSerial});
    insert.Bind(2, int64_t{r.time});
    insert.Bind(3, int64_t{r.latitude});
    insert.Bind(4, int64_t{r.longitude});
    insert.BindBlob(5, rest, sizeof rest);
    ASSERT_EQ(insert.Step(), SQLITE_DONE);
    insert.Reset();
    kept += sqlite3_changes(db.Handle());
  }
  SqliteStatement unit =
      db.Prepare("INSERT INTO units VALUES(?1, 'Ann', 16, 0, 3, 600, 3.0, ?2, 1796112000)");
  unit.Bind(1, int64_t{kSerial});
  unit.Bind(2, kept);
  ASSERT_EQ(unit.Step(), SQLITE_DONE);
  SqliteStatement trip =
      db.Prepare("INSERT INTO trips VALUES(?1, ?2, ?3, ?4, 11, 11, 0, 0, 0, 0, 0)");
  trip.Bind(1, int64_t{kSerial});
  trip.Bind(2, int64_t{logger.front().time});
  trip.Bind(3, int64_t{logger.back().time});
  trip.Bind(4, kept);
  ASSERT_EQ(trip.Step(), SQLITE_DONE);
  ASSERT_TRUE(db.Execute("COMMIT; PRAGMA wal_checkpoint(TRUNCATE);"));
}

// What the first version kept of `logger`: the first record of each time and position, in
// the order of time and position.
std::vector<LoggerRecord> KeptByVersion1(std::vector<LoggerRecord> logger) {
  std::stable_sort(logger.begin(), logger.end(), [](const LoggerRecord& a, const LoggerRecord& b) {
    return std::tie(a.time, a.latitude, a.longitude) < std::tie(b.time, b.latitude, b.longitude);
  });
  logger.erase(std::unique(logger.begin(), logger.end(),
                           [](const LoggerRecord& a, const LoggerRecord& b) {
                             return a.time == b.time && a.latitude == b.latitude &&
                                    a.longitude == b.longitude;
                           }),
               logger.end());
  return logger;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int64_t FileVersion(const std::string& path) {
  SqliteDb db;
  int64_t version = -1;
  EXPECT_TRUE(db.Open(path, SqliteDb::Mode::ReadOnly));
  EXPECT_TRUE(db.QueryInt("PRAGMA user_version", &version));
  return version;
}

TEST(LibraryMigrationTest, AFirstVersionLibraryKeepsItsRecordsAndGetsBackTheMergedOnes) {
  const std::vector<LoggerRecord> logger =
      Join(StandingStill(kMorning, 60), RecordsFrom(kMorning + 60, 100));
  const std::vector<LoggerRecord> kept = KeptByVersion1(logger);
  ASSERT_EQ(kept.size(), 112u);  // 12 seconds standing still kept once each
  LibraryFolder folder;
  MakeVersion1Library(folder.path, logger);

  {
    // Read only, it is brought up to date in memory and the file is left as it was.
    const std::string before = FileBytes(folder.path);
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault, Library::Access::Read))
        << fault.reason;
    EXPECT_EQ(AllRecords(library), ImageOf(kept));
    ExpectTrips(library, SplitAsTheUnit(kept));
    EXPECT_EQ(FileBytes(folder.path), before);
    EXPECT_EQ(FileVersion(folder.path), 1);
  }

  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
  EXPECT_EQ(FileVersion(folder.path), kLibrarySchemaVersion);
  // Every record as the first version kept it, in its order.
  EXPECT_EQ(AllRecords(library), ImageOf(kept));
  LibraryStats stats;
  ASSERT_TRUE(library.Stats(&stats, &fault)) << fault.reason;
  EXPECT_EQ(stats.records, 112);
  ExpectTrips(library, SplitAsTheUnit(kept));
  ASSERT_TRUE(library.CheckWhole(&fault)) << fault.reason;

  // The unit still holds the records the first version merged: the next sync adds them.
  EXPECT_EQ(Coverage(library, logger), std::make_pair(int64_t{48}, int64_t{112}));
  EXPECT_EQ(Add(library, logger).newRecords, 48);
  EXPECT_EQ(Coverage(library, logger), std::make_pair(int64_t{0}, int64_t{160}));
  // The records kept before take their places in the unit's logger.
  EXPECT_EQ(AllRecords(library), ImageOf(logger));
  ExpectTrips(library, SplitAsTheUnit(logger));
  EXPECT_EQ(Add(library, logger).newRecords, 0);
  ASSERT_TRUE(library.CheckWhole(&fault)) << fault.reason;
}

// A library of one trip of 20,000 records, written out whole.
void MakeLibrary(const std::string& path) {
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(path, Library::Check::Full, &fault));
  Add(library, RecordsFrom(kMorning, 20000, 1));
  ASSERT_TRUE(library.Db().Execute("PRAGMA wal_checkpoint(TRUNCATE)"));
}

struct DamageCase {
  const char* legend;
  std::function<void(const std::string& path)> damage;
};

class LibraryDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(LibraryDamageTest, IsToldAndNothingIsWritten) {
  LibraryFolder folder;
  MakeLibrary(folder.path);
  GetParam().damage(folder.path);
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault, Library::Access::Read))
      << fault.reason;
  const std::vector<LibraryTrip> trips = Trips(library);
  ASSERT_EQ(trips.size(), 1u);
  ASSERT_EQ(trips[0].trip.recordCount, 20000u);

  std::vector<LoggerRecord> records;
  EXPECT_FALSE(ReadTripRecords(library, trips[0], &records, &fault));
  EXPECT_EQ(fault.kind, LibraryFault::Damaged) << fault.reason;
  EXPECT_TRUE(records.empty());

  const std::string out = folder.dir + "/trip.csv";
  RecordingFeedback feedback;
  EXPECT_FALSE(
      ExportLibraryTrips(library, trips, LoggerFormat::Csv, SaveTo(out), feedback, &fault));
  EXPECT_EQ(fault.kind, LibraryFault::Damaged);
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_TRUE(feedback.messages.empty());

  EXPECT_FALSE(library.CheckWhole(&fault));
  EXPECT_EQ(fault.kind, LibraryFault::Damaged);
  EXPECT_EQ(fault.path, folder.path);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, LibraryDamageTest,
    ::testing::Values(
        // A leaf page that reads as empty: the rows on it are silently not there.
        DamageCase{"LeafPageEmptied", testing::EmptyARecordsPage},
        DamageCase{"PageScribbled",
                   [](const std::string& path) {
                     testing::OverwriteRecordsPage(path, std::string(3000, 'Z'));
                   }},
        DamageCase{"RecordsDeleted",
                   [](const std::string& path) {
                     SqliteDb db;
                     ASSERT_TRUE(db.Open(path));
                     ASSERT_TRUE(db.Execute("DELETE FROM records WHERE position < 100"));
                   }}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(LibraryReadTest, AMissingLibraryReadsEmptyAndIsNotCreated) {
  LibraryFolder folder;
  const std::string path = folder.dir + "/none/library.sqlite";
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(path, Library::Check::Quick, &fault, Library::Access::Read))
      << fault.reason;
  EXPECT_TRUE(Trips(library).empty());
  LibraryStats stats;
  EXPECT_TRUE(library.Stats(&stats, &fault));
  EXPECT_EQ(stats.records, 0);
  EXPECT_EQ(Coverage(library, kStill), std::make_pair(int64_t{60}, int64_t{0}));
  EXPECT_FALSE(std::filesystem::exists(folder.dir + "/none"));
  // A sync cannot go through a library opened for reading.
  SyncCounts counts;
  EXPECT_FALSE(library.AddRecords(UnitWithSerial(kSerial), kStill, &counts, &fault));
  EXPECT_EQ(fault.reason, "The library is read-only: it can be read but not changed");
}

TEST(LibraryFirstSyncTest, TwoProgramsCreatingOneLibraryBothSucceed) {
  constexpr int kRounds = 12;
  constexpr int kPrograms = 3;
  for (int round = 0; round < kRounds; ++round) {
    LibraryFolder folder;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> programs;
    for (int k = 0; k < kPrograms; ++k) {
      const pid_t child = ::fork();
      if (child == 0) {
        ::close(start[1]);
        char byte;
        [[maybe_unused]] ssize_t n = ::read(start[0], &byte, 1);  // until the start is given
        Library library;
        LibraryFault fault;
        const auto records = RecordsFrom(kMorning, 500);
        SyncCounts counts;
        if (!library.Open(folder.path, Library::Check::Full, &fault)) {
          std::fprintf(stderr, "program %d, opening: %s\n", k, fault.reason.c_str());
          ::_exit(3);
        }
        if (!library.AddRecords(UnitWithSerial(static_cast<uint32_t>(k + 1)), records, &counts,
                                &fault)) {
          std::fprintf(stderr, "program %d, adding: %s\n", k, fault.reason.c_str());
          ::_exit(3);
        }
        ::_exit(counts.newRecords == 500 ? 0 : 4);
      }
      programs.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);  // every program starts at once
    for (pid_t program : programs) {
      int status = 0;
      ASSERT_EQ(::waitpid(program, &status, 0), program);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
    LibraryStats stats;
    ASSERT_TRUE(library.Stats(&stats, &fault));
    EXPECT_EQ(stats.units, kPrograms);
    EXPECT_EQ(stats.records, 500 * kPrograms);
  }
}

}  // namespace
}  // namespace kv
