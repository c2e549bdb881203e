// Syncing the library from a simulated unit: a logger that grows, one that is erased, two units
// in one library, records of one second and identical ones, and what the library tells before
// the logger is erased.
#include "library/library_sync.h"

#include <gtest/gtest.h>

#include "library/library_fixture.h"
#include "library/library_trips.h"
#include "protocol/memory.h"
#include "protocol/sim_fixture.h"

namespace kv {
namespace {

using testing::Join;
using testing::kMorning;
using testing::LibraryFolder;
using testing::RecordsFrom;

const auto kWalk = RecordsFrom(kMorning, 240);
const auto kRide = RecordsFrom(kMorning + 7200, 400);

struct SyncedUnit {
  LibraryFolder folder;
  Library library;
  testing::SimSession s;

  SyncedUnit() {
    LibraryFault fault;
    EXPECT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
  }

  // Connects, syncs and disconnects, as kvctl sync does.
  SyncCounts Sync() {
    SyncCounts counts;
    LibraryFault fault;
    EXPECT_TRUE(s.ConnectQuietly());
    EXPECT_TRUE(SyncLibrary(s.state, library, s.feedback, &counts, &fault)) << fault.reason;
    Disconnect(s.state);
    return counts;
  }

  std::string Coverage() {
    std::string text;
    LibraryFault fault;
    EXPECT_TRUE(s.ConnectQuietly());
    EXPECT_TRUE(LibraryCoverageText(s.state, &library, s.feedback, &text, &fault));
    Disconnect(s.state);
    return text;
  }

  int64_t Records() {
    LibraryStats stats;
    LibraryFault fault;
    EXPECT_TRUE(library.Stats(&stats, &fault));
    return stats.records;
  }
};

TEST(LibrarySyncTest, GrownLoggerAddsOnlyItsNewRecordsAndJoinsTheTrip) {
  SyncedUnit u;
  u.s.sim.SetLoggerRecords(Join(kWalk, {kRide.begin(), kRide.begin() + 100}));
  SyncCounts first = u.Sync();
  EXPECT_EQ(first.newRecords, 340);
  EXPECT_EQ(first.trips, 2);

  u.s.sim.SetLoggerRecords(Join(kWalk, kRide));
  SyncCounts second = u.Sync();
  EXPECT_EQ(second.newRecords, 300);
  EXPECT_EQ(second.trips, 2);
  EXPECT_EQ(u.Records(), 640);
  std::vector<LibraryTrip> trips;
  LibraryFault fault;
  ASSERT_TRUE(ListTrips(u.library, &trips, &fault));
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_EQ(trips[1].trip.recordCount, 400u);
  EXPECT_EQ(trips[1].startTime, kRide.front().time);
  EXPECT_EQ(trips[1].endTime, kRide.back().time);
}

TEST(LibrarySyncTest, HistoryOutlivesTheErasedLogger) {
  SyncedUnit u;
  u.s.sim.SetLoggerRecords(kWalk);
  u.Sync();
  ASSERT_TRUE(u.s.ConnectQuietly());
  ASSERT_TRUE(DeleteLogger(u.s.state, u.s.feedback));
  Disconnect(u.s.state);

  SyncCounts afterErase = u.Sync();
  EXPECT_EQ(afterErase.newRecords, 0);
  EXPECT_EQ(afterErase.trips, 1);
  u.s.sim.SetLoggerRecords(kRide);
  SyncCounts next = u.Sync();
  EXPECT_EQ(next.newRecords, 400);
  EXPECT_EQ(next.trips, 2);
  EXPECT_EQ(u.Records(), 640);
}

TEST(LibrarySyncTest, TwoUnitsAreKeptApartBySerial) {
  SyncedUnit u;
  u.s.sim.SetLoggerRecords(kWalk);
  u.Sync();
  DeviceInfo info = u.s.sim.Info();
  info.serialNumber = 777;
  u.s.sim.SetInfo(info);
  SyncCounts other = u.Sync();
  EXPECT_EQ(other.newRecords, 240);
  EXPECT_EQ(other.trips, 2);

  std::vector<LibraryUnit> units;
  LibraryFault fault;
  ASSERT_TRUE(u.library.Units(&units, &fault));
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0].serial, 777u);
  EXPECT_EQ(units[1].serial, 12345u);
  std::vector<LibraryTrip> trips;
  ASSERT_TRUE(ListTrips(u.library, &trips, &fault));
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_NE(trips[0].serial, trips[1].serial);
}

TEST(LibrarySyncTest, TellsWhetherTheLoggerIsKept) {
  SyncedUnit u;
  u.s.sim.SetLoggerRecords(kWalk);
  EXPECT_EQ(u.Coverage(), "240 records are not in the library yet");
  u.Sync();
  EXPECT_EQ(u.Coverage(), "All 240 records are in the library");
  u.s.sim.SetLoggerRecords(Join(kWalk, kRide));
  EXPECT_EQ(u.Coverage(), "400 records are not in the library yet");
}

TEST(LibrarySyncTest, RecordsOfOneSecondAndIdenticalRecordsAreEachKept) {
  SyncedUnit u;
  std::vector<LoggerRecord> logger = testing::StandingStill(kMorning, 57);
  logger.insert(logger.end(), 3, logger.back());  // the same record three more times
  u.s.sim.SetLoggerRecords(logger);
  EXPECT_EQ(u.Sync().newRecords, 60);
  EXPECT_EQ(u.Records(), 60);
  EXPECT_EQ(u.Coverage(), "All 60 records are in the library");

  logger.insert(logger.end(), 2, logger.back());
  u.s.sim.SetLoggerRecords(logger);
  EXPECT_EQ(u.Coverage(), "2 records are not in the library yet");
  EXPECT_EQ(u.Sync().newRecords, 2);
  EXPECT_EQ(u.Coverage(), "All 62 records are in the library");
  std::vector<uint8_t> stored;
  LibraryFault fault;
  ASSERT_TRUE(u.library.ReadRecords(12345, kFirstPlace, kLastPlace, &stored, &fault));
  EXPECT_EQ(stored, testing::ImageOf(logger));
}

TEST(LibrarySyncTest, ATripDeletedFromTheLibraryIsMissingUntilTheNextSync) {
  SyncedUnit u;
  u.s.sim.SetLoggerRecords(Join(kWalk, kRide));
  u.Sync();
  std::vector<LibraryTrip> trips;
  LibraryFault fault;
  ASSERT_TRUE(ListTrips(u.library, &trips, &fault));
  ASSERT_EQ(trips.size(), 2u);
  ASSERT_TRUE(DeleteTrip(u.library, trips[0], &fault)) << fault.reason;
  EXPECT_EQ(u.Coverage(), "240 records are not in the library yet");
  EXPECT_EQ(u.Sync().newRecords, 240);
  EXPECT_EQ(u.Coverage(), "All 640 records are in the library");
  std::vector<LibraryTrip> again;
  ASSERT_TRUE(ListTrips(u.library, &again, &fault));
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].trip.recordCount, 240u);
  EXPECT_EQ(again[0].first, trips[0].first);
}

TEST(LibrarySyncTest, AnUnknownUnitCostsNoDownload) {
  testing::SimSession s;
  s.sim.SetLoggerRecords(kWalk);
  ASSERT_TRUE(s.ConnectQuietly());
  std::string text;
  LibraryFault fault;
  ASSERT_TRUE(LibraryCoverageText(s.state, nullptr, s.feedback, &text, &fault));
  EXPECT_EQ(text, "240 records are not in the library yet");
  EXPECT_TRUE(s.RequestsWithId(PID_SFM_READ).empty());
}

}  // namespace
}  // namespace kv
