// Syncing the library from a simulated unit: a logger that grows, one that is erased, two units
// in one library, records of one second and identical ones, and what the library tells before
// the logger is erased.
#include "library/library_sync.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

// A 240-record walk and a 400-record ride two hours later, which sync as two trips.
const auto kWalk = RecordsFrom(kMorning, 240);
const auto kRide = RecordsFrom(kMorning + 7200, 400);

// One library file, its Library and a simulated session. Members are built in declaration order,
// so the folder exists before the constructor body opens the library.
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
    // Connects, runs SyncLibrary and disconnects. The counts are returned even when the outcome is
    // not Synced, and the failed expectation shows the result's text.
    EXPECT_TRUE(s.ConnectQuietly());
    const SyncResult result = SyncLibrary(s.state, library, s.feedback);
    EXPECT_EQ(result.outcome, SyncOutcome::Synced) << SyncResultText(result);
    Disconnect(s.state);
    return result.counts;
  }

  // Asks for the coverage line with the library given, on a connection of its own.
  std::string Coverage() {
    std::string text;
    LibraryFault fault;
    EXPECT_TRUE(s.ConnectQuietly());
    EXPECT_TRUE(LibraryCoverageText(s.state, &library, s.feedback, &text, &fault));
    Disconnect(s.state);
    return text;
  }

  // The library's total record count over all units, taken from Stats.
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
  // The first sync holds the walk and the ride's first 100 records: 240 + 100 = 340, in two trips.
  EXPECT_EQ(first.newRecords, 340);
  EXPECT_EQ(first.trips, 2);

  u.s.sim.SetLoggerRecords(Join(kWalk, kRide));
  SyncCounts second = u.Sync();
  // Only the ride's other 300 records are new. They join the second trip rather than making a
  // third, giving it 400 records from the ride's first to its last time.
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
  // Erases the simulated unit's logger between syncs.
  ASSERT_TRUE(DeleteLogger(u.s.state, u.s.feedback));
  Disconnect(u.s.state);

  SyncCounts afterErase = u.Sync();
  // An empty logger adds nothing and the library keeps its one trip. The ride then adds 400, for
  // 240 + 400 = 640 records.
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
  // The same records under serial 777 count as another unit's: all 240 are new, and the library
  // holds two trips.
  info.serialNumber = 777;
  u.s.sim.SetInfo(info);
  SyncCounts other = u.Sync();
  EXPECT_EQ(other.newRecords, 240);
  EXPECT_EQ(other.trips, 2);

  std::vector<LibraryUnit> units;
  LibraryFault fault;
  ASSERT_TRUE(u.library.Units(&units, &fault));
  ASSERT_EQ(units.size(), 2u);
  // Units are listed here with 777 before 12345, the simulated unit's first serial.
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
  // The coverage line counts the logger's records the library lacks: all 240 before a sync, none
  // after it, and the ride's 400 once it is logged.
  EXPECT_EQ(u.Coverage(), "240 records are not in the library yet");
  u.Sync();
  EXPECT_EQ(u.Coverage(), "All 240 records are in the library");
  u.s.sim.SetLoggerRecords(Join(kWalk, kRide));
  EXPECT_EQ(u.Coverage(), "400 records are not in the library yet");
}

TEST(LibrarySyncTest, RecordsOfOneSecondAndIdenticalRecordsAreEachKept) {
  SyncedUnit u;
  std::vector<LoggerRecord> logger = testing::StandingStill(kMorning, 57);
  // 57 records plus three copies of the last make 60, and each copy is kept as a record of its
  // own.
  logger.insert(logger.end(), 3, logger.back());  // the same record three more times
  u.s.sim.SetLoggerRecords(logger);
  EXPECT_EQ(u.Sync().newRecords, 60);
  EXPECT_EQ(u.Records(), 60);
  EXPECT_EQ(u.Coverage(), "All 60 records are in the library");

  // Two more copies: coverage counts exactly those two as missing, and the stored image then
  // matches the logger byte for byte, duplicates included.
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
  // Deleting the walk's trip makes its 240 records count as missing. The next sync brings them
  // back as a trip with the same `first` as before.
  ASSERT_EQ(DeleteTrip(u.library, trips[0], &fault), TripDeletion::Deleted) << fault.reason;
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
  // With no library given, every logger record counts as missing, and the logger is never read.
  ASSERT_TRUE(LibraryCoverageText(s.state, nullptr, s.feedback, &text, &fault));
  EXPECT_EQ(text, "240 records are not in the library yet");
  EXPECT_TRUE(s.RequestsWithId(PID_SFM_READ).empty());
}

// Bytes of one 8 KiB chunk, and of `records` records.
constexpr long kChunk = 8192;
// Bytes of `records` records at kLoggerRecordSize each. 768 records fill three 8 KiB chunks, so a
// chunk holds 256 records.
constexpr long BytesOf(size_t records) { return static_cast<long>(records * kLoggerRecordSize); }

// 1000 records on one day and 1500 on the next, 2500 in all, taking ten chunks.
const auto kMonday = RecordsFrom(kMorning, 1000);
const auto kTuesday = RecordsFrom(kMorning + 86400, 1500);

// A logger before and after a change, the most bytes the second sync may read, its new records,
// and the library's records afterwards.
struct ReadCase {
  const char* legend;
  std::vector<LoggerRecord> before;  // the logger at the first sync
  std::vector<LoggerRecord> after;   // at the second
  long mostBytes;                    // the second sync reads at most these
  int64_t newRecords;
  std::vector<LoggerRecord> library;  // what the library holds afterwards, in the unit's order
};

class LibrarySyncReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LibrarySyncReadTest, ReadsOnlyWhatTheLibraryLacks) {
  const ReadCase& c = GetParam();
  SyncedUnit u;
  u.s.sim.SetLoggerRecords(c.before);
  ASSERT_EQ(u.Sync().newRecords, static_cast<int64_t>(c.before.size()));
  // A first sync into an empty library reads the logger's records and nothing more.
  EXPECT_EQ(u.s.sim.BytesAskedToRead(), BytesOf(c.before.size()));

  u.s.sim.SetLoggerRecords(c.after);
  const long before = u.s.sim.BytesAskedToRead();
  EXPECT_EQ(u.Sync().newRecords, c.newRecords);
  // The read counter is cumulative, so only its growth during the second sync is bounded.
  EXPECT_LE(u.s.sim.BytesAskedToRead() - before, c.mostBytes);
  EXPECT_TRUE(u.s.feedback.messages.empty());

  // Every record once, in the unit's order; the next sync finds them all.
  std::vector<uint8_t> stored;
  LibraryFault fault;
  ASSERT_TRUE(u.library.ReadRecords(12345, kFirstPlace, kLastPlace, &stored, &fault));
  EXPECT_EQ(stored, testing::ImageOf(c.library));
  // CheckWhole must find the stored records consistent after each kind of change.
  EXPECT_TRUE(u.library.CheckWhole(&fault)) << fault.reason;
  const long coverageFrom = u.s.sim.BytesAskedToRead();
  EXPECT_EQ(u.Coverage(), "All " + GroupedNumber(static_cast<int64_t>(c.after.size())) +
                              " records are in the library");
  // Finding that the library holds every record costs at most one chunk read.
  EXPECT_LE(u.s.sim.BytesAskedToRead() - coverageFrom, kChunk);
  EXPECT_EQ(u.Sync().newRecords, 0);
}

// SomeNew may read one chunk to check the last known place, plus the 1500 new records. With fewer
// records than at the last sync (700 < 1000) the logger is read whole at 700 records' bytes, and
// the library keeps Monday's 1000 besides.
INSTANTIATE_TEST_SUITE_P(
    Loggers, LibrarySyncReadTest,
    ::testing::Values(ReadCase{"NothingNew", kMonday, kMonday, kChunk, 0, kMonday},
                      ReadCase{"SomeNew", kMonday, Join(kMonday, kTuesday), kChunk + BytesOf(1500),
                               1500, Join(kMonday, kTuesday)},
                      // The unit holds fewer records than at the last sync: read whole, without a
                      // look at the last known place.
                      ReadCase{"ErasedAndRefilledWithFewer",
                               kMonday,
                               {kTuesday.begin(), kTuesday.begin() + 700},
                               BytesOf(700),
                               700,
                               Join(kMonday, {kTuesday.begin(), kTuesday.begin() + 700})},
                      // The last known record's place holds another record now: the chunk that told
                      // so is not read twice.
                      ReadCase{"ErasedAndRefilledWithMore", kMonday, kTuesday, BytesOf(1500), 1500,
                               Join(kMonday, kTuesday)}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(LibrarySyncTest, AUnitVanishingMidSyncKeepsWhatWasReadAndTheNextSyncGoesOn) {
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
  const auto logger = Join(kMonday, kTuesday);  // 10 chunks
  {
    testing::SimSession s;
    s.sim.SetLoggerRecords(logger);
    ASSERT_TRUE(s.ConnectQuietly());
    // The unit is gone when the fourth chunk is asked for.
    s.sim.AddFault(testing::FaultOn(sim::FaultAction::Vanish, PID_SFM_READ, 4, 1));
    const SyncResult result = SyncLibrary(s.state, library, s.feedback);
    // LoggerUnread, with no library fault: the unit went away, not the library.
    EXPECT_EQ(result.outcome, SyncOutcome::LoggerUnread);
    EXPECT_EQ(result.fault.kind, LibraryFault::None);
    // Three chunks of 256 records were read before the fourth request, so 3 × 256 = 768 records
    // are stored.
    EXPECT_EQ(result.counts.newRecords, 768);
    EXPECT_EQ(SyncResultText(result),
              "The sync stopped. 768 new records are in the library; the next sync goes on "
              "from there.");
    // The image read in part is not taken as the whole logger.
    EXPECT_FALSE(s.state.loggerRead);
  }
  LibraryStats stats;
  ASSERT_TRUE(library.Stats(&stats, &fault)) << fault.reason;
  EXPECT_EQ(stats.records, 768);

  testing::SimSession again;
  again.sim.SetLoggerRecords(logger);
  ASSERT_TRUE(again.ConnectQuietly());
  const SyncResult result = SyncLibrary(again.state, library, again.feedback);
  ASSERT_EQ(result.outcome, SyncOutcome::Synced) << SyncResultText(result);
  // The second session adds 2500 - 768 = 1732 records. Its reads are 8192 bytes plus those 1732
  // records' bytes, not the whole logger.
  EXPECT_EQ(result.counts.newRecords, 2500 - 768);
  // From the chunk holding record 768 on: one chunk more than the records that were new.
  EXPECT_EQ(again.sim.BytesAskedToRead(), kChunk + BytesOf(2500 - 768));
  std::vector<uint8_t> stored;
  ASSERT_TRUE(library.ReadRecords(12345, kFirstPlace, kLastPlace, &stored, &fault));
  // The library ends with every record once, in the unit's order.
  EXPECT_EQ(stored, testing::ImageOf(logger));
  EXPECT_TRUE(library.CheckWhole(&fault)) << fault.reason;
}

// Two units reporting one serial, each with a history of its own, synced in turn: each change of
// unit reads as an erased logger, read whole; no record is stored twice or taken for another's.
TEST(LibrarySyncTest, TwoHistoriesUnderOneSerialAreEachKeptOnce) {
  SyncedUnit u;
  // The first 1200 of Tuesday's records stand for the other unit's history under the same serial.
  const std::vector<LoggerRecord> other(kTuesday.begin(), kTuesday.begin() + 1200);
  u.s.sim.SetLoggerRecords(kMonday);
  EXPECT_EQ(u.Sync().newRecords, 1000);
  u.s.sim.SetLoggerRecords(other);
  EXPECT_EQ(u.Sync().newRecords, 1200);
  u.s.sim.SetLoggerRecords(kMonday);
  const long before = u.s.sim.BytesAskedToRead();
  // Going back to Monday's logger adds nothing but reads it whole, BytesOf(1000): the change of
  // history is taken as an erased logger.
  EXPECT_EQ(u.Sync().newRecords, 0);
  EXPECT_EQ(u.s.sim.BytesAskedToRead() - before, BytesOf(1000));
  EXPECT_EQ(u.Records(), 2200);
  LibraryFault fault;
  EXPECT_TRUE(u.library.CheckWhole(&fault)) << fault.reason;
  std::vector<LibraryTrip> trips;
  ASSERT_TRUE(ListTrips(u.library, &trips, &fault));
  ASSERT_EQ(trips.size(), 2u);
  // 1000 + 1200 = 2200 records, each stored once, in one trip per history.
  EXPECT_EQ(trips[0].trip.recordCount, 1000u);
  EXPECT_EQ(trips[1].trip.recordCount, 1200u);
}

// Asks the running procedure to stop once the progress bar has passed `percent`.
class CancelAt : public RecordingFeedback {
 public:
  explicit CancelAt(int percent) : percent_(percent) {}
  // Records the progress as RecordingFeedback does, then sets `cancelled` once the value reaches
  // the threshold. A threshold of 0 stops at the first progress report.
  void SetProgress(int value) override {
    RecordingFeedback::SetProgress(value);
    if (value >= percent_) cancelled = true;
  }

 private:
  int percent_;
};

TEST(LibrarySyncTest, ACancelledSyncKeepsWhatWasReadAndTheImageReadsWhatItLacks) {
  SyncedUnit u;
  const auto logger = Join(kMonday, kTuesday);
  u.s.sim.SetLoggerRecords(logger);
  ASSERT_TRUE(u.s.ConnectQuietly());
  CancelAt cancel(40);
  // The sync stops on its own once progress reaches 40%.
  const SyncResult result = SyncLibrary(u.s.state, u.library, cancel);
  EXPECT_EQ(result.outcome, SyncOutcome::Stopped);
  const SyncCounts& counts = result.counts;
  EXPECT_GT(counts.newRecords, 0);
  EXPECT_LT(counts.newRecords, 2500);
  // Every record counted as new by the stopped sync is in the library.
  EXPECT_EQ(u.Records(), counts.newRecords);
  // An export of the whole logger afterwards reads only the chunks the image lacks.
  const long read = u.s.sim.BytesAskedToRead();
  ASSERT_TRUE(EnsureLogger(u.s.state, u.s.feedback));
  EXPECT_TRUE(u.s.state.loggerRead);
  // Together with the bytes already read, EnsureLogger reads exactly BytesOf(2500): chunks read
  // during the stopped sync are not read again.
  EXPECT_EQ(u.s.sim.BytesAskedToRead() - read, BytesOf(2500) - read);
  EXPECT_TRUE(std::equal(u.s.state.loggerImage.begin(),
                         u.s.state.loggerImage.begin() + BytesOf(2500),
                         testing::ImageOf(logger).begin()));
  Disconnect(u.s.state);
  // A later sync stores exactly the records the stopped one missed.
  EXPECT_EQ(u.Sync().newRecords, 2500 - counts.newRecords);
  EXPECT_EQ(u.Records(), 2500);
}

// A trip's figures as the library lists them.
struct Figures {
  int64_t movingSeconds;
  double distanceMetres, maxSpeedKmh, averageMovingKmh;
  // The defaulted == compares all four fields, the doubles exactly, so a refigured trip must
  // reproduce them bit for bit.
  bool operator==(const Figures&) const = default;
};

std::vector<Figures> FiguresOf(Library& library) {
  std::vector<LibraryTrip> trips;
  LibraryFault fault;
  EXPECT_TRUE(ListTrips(library, &trips, &fault)) << fault.reason;
  std::vector<Figures> figures;
  for (const LibraryTrip& t : trips) {
    figures.push_back(
        {t.trip.movingSeconds, t.trip.distanceMetres, t.trip.maxSpeedKmh, t.trip.averageMovingKmh});
  }
  return figures;
}

// A walk at 4 km/h with pauses at 1 km/h, then a part at 6 km/h.
std::vector<LoggerRecord> WalkWithPauses(int64_t start) {
  std::vector<LoggerRecord> records = RecordsFrom(start, 300);
  for (size_t i = 0; i < records.size(); ++i) {
    const double kmh = i >= 200 ? 6 : i % 10 < 3 ? 1 : 4;
    records[i].speed = static_cast<uint16_t>(kmh / 0.036 + 0.5);
  }
  return records;
}

struct SettingsCase {
  // The distance unit and minimum logging speed set before the first sync and after it.
  uint8_t unitBefore, minSpeedBefore, unitAfter, minSpeedAfter;
};

class LibraryFiguresTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(LibraryFiguresTest, SettingsChangedAfterASyncLeaveItsTripsAsTheyWere) {
  const SettingsCase& c = GetParam();
  SyncedUnit u;
  DeviceSettings settings = u.s.sim.Settings();
  settings.distanceUnit = c.unitBefore;
  settings.logMinSpeed = c.minSpeedBefore;
  u.s.sim.SetSettings(settings);
  const auto morning = WalkWithPauses(kMorning);
  u.s.sim.SetLoggerRecords(morning);
  u.Sync();
  const std::vector<Figures> synced = FiguresOf(u.library);
  ASSERT_EQ(synced.size(), 1u);
  EXPECT_GT(synced[0].movingSeconds, 0);

  settings.distanceUnit = c.unitAfter;
  settings.logMinSpeed = c.minSpeedAfter;
  u.s.sim.SetSettings(settings);
  u.Sync();  // nothing new
  // A sync with nothing new leaves the stored trip's figures as they were, whatever the new
  // settings.
  EXPECT_EQ(FiguresOf(u.library), synced);
  // A trip brought later is figured with the settings of its own sync.
  const auto evening = WalkWithPauses(kMorning + 36000);
  u.s.sim.SetLoggerRecords(Join(morning, evening));
  u.Sync();
  const std::vector<Figures> both = FiguresOf(u.library);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0], synced[0]);
  TripOptions options = TripOptionsOf(settings);
  // The evening trip must equal a split of its records alone under the settings at its sync.
  const Trip alone = SplitTrips(evening, options).at(0);
  EXPECT_EQ(both[1].movingSeconds, alone.movingSeconds);
  EXPECT_DOUBLE_EQ(both[1].averageMovingKmh, alone.averageMovingKmh);
  // For every trip, the moving average never exceeds the maximum speed.
  for (const Figures& f : both) EXPECT_LE(f.averageMovingKmh, f.maxSpeedKmh);
}

// Each row changes the unit, the minimum speed, or both, between the syncs.
INSTANTIATE_TEST_SUITE_P(Settings, LibraryFiguresTest,
                         ::testing::Values(SettingsCase{0, 3, 1, 3},   // km to miles
                                           SettingsCase{0, 3, 0, 5},   // a higher minimum
                                           SettingsCase{1, 2, 0, 0},   // miles to km, none
                                           SettingsCase{0, 0, 1, 15},  // none to the most
                                           SettingsCase{1, 3, 1, 1}));

TEST(LibrarySyncTest, ALibraryOfThePreviousVersionKeepsItsRecordsAndGoesOnFromItsLastSync) {
  LibraryFolder folder;
  std::vector<uint8_t> kept;
  {
    testing::SimSession s;
    s.sim.SetLoggerRecords(kMonday);
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
    ASSERT_TRUE(s.ConnectQuietly());
    ASSERT_EQ(SyncLibrary(s.state, library, s.feedback).outcome, SyncOutcome::Synced);
    // Keeps the records stored by the current version to compare after the downgrade below.
    ASSERT_TRUE(library.ReadRecords(12345, kFirstPlace, kLastPlace, &kept, &fault));
  }
  {
    // As the previous version leaves it: no settings per sync, no mark of deleted records.
    SqliteDb db;
    ASSERT_TRUE(db.Open(folder.path));
    // Removes the syncs table and the logger_complete column and sets user_version 2. Open must
    // bring the file forward without losing records.
    ASSERT_TRUE(
        db.Execute("DROP TABLE syncs; ALTER TABLE units DROP COLUMN logger_complete; "
                   "PRAGMA user_version = 2;"))
        << db.LastError();
  }
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
  std::vector<uint8_t> records;
  ASSERT_TRUE(library.ReadRecords(12345, kFirstPlace, kLastPlace, &records, &fault));
  EXPECT_EQ(records, kept);
  EXPECT_TRUE(library.CheckWhole(&fault)) << fault.reason;

  testing::SimSession s;
  s.sim.SetLoggerRecords(Join(kMonday, kTuesday));
  ASSERT_TRUE(s.ConnectQuietly());
  const SyncResult result = SyncLibrary(s.state, library, s.feedback);
  ASSERT_EQ(result.outcome, SyncOutcome::Synced) << SyncResultText(result);
  EXPECT_EQ(result.counts.newRecords, 1500);
  // From the chunk that holds record 999 (records 768 to 1023) on.
  EXPECT_EQ(s.sim.BytesAskedToRead(), BytesOf(2500 - 768));
}

// What each way a sync can end tells, and what it leaves in the library: each row the smallest
// setup that shows its outcome.
struct OutcomeCase {
  const char* legend;
  // Runs before the sync's own connect. It may connect and disconnect, change the simulated unit,
  // or add faults.
  std::function<void(testing::SimSession&)> setUp;  // before the sync's connect
  bool cancel;                                      // the user stops the read at once
  SyncOutcome outcome;
  const char* text;  // the start of its message
  int64_t records;   // in the library afterwards
};

class LibrarySyncOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(LibrarySyncOutcomeTest, EachOutcomeHasItsMessageAndWritesOnlyWhatWasRead) {
  const OutcomeCase& c = GetParam();
  SyncedUnit u;
  u.s.sim.SetLoggerRecords(Join(kMonday, kTuesday));  // 10 chunks
  c.setUp(u.s);
  ASSERT_TRUE(u.s.ConnectQuietly());
  // Built in either case so `feedback` can bind to it. A threshold of 101 is for the rows that
  // never cancel.
  CancelAt cancel(c.cancel ? 0 : 101);
  Feedback& feedback = c.cancel ? static_cast<Feedback&>(cancel) : u.s.feedback;
  // `cancelled` is set before the sync starts, so the stop comes before any record is read.
  if (c.cancel) cancel.cancelled = true;
  const SyncResult result = SyncLibrary(u.s.state, u.library, feedback);
  EXPECT_EQ(result.outcome, c.outcome);
  // rfind with position 0 tests for a prefix: the result's text must begin with `text`.
  EXPECT_EQ(SyncResultText(result).rfind(c.text, 0), 0u) << SyncResultText(result);
  if (c.outcome == SyncOutcome::UnitNotReported) {
    // Nothing of another connection is taken for this unit's: nothing is read.
    EXPECT_TRUE(u.s.RequestsWithId(PID_SFM_READ).empty());
  }
  Disconnect(u.s.state);
  EXPECT_EQ(u.Records(), c.records);
  std::vector<LibraryUnit> units;
  LibraryFault fault;
  ASSERT_TRUE(u.library.Units(&units, &fault));
  // No outcome may store records under any serial but the unit's own 12345.
  for (const LibraryUnit& unit : units) EXPECT_EQ(unit.serial, 12345u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LibrarySyncOutcomeTest,
    ::testing::Values(OutcomeCase{"Synced", [](testing::SimSession&) {}, false, SyncOutcome::Synced,
                                  "new records: 2500, trips now: 2", 2500},
                      // The information reply is lost: no serial number and no record count of this
                      // connection, so nothing is read or written.
                      OutcomeCase{"InfoNotReported",
                                  [](testing::SimSession& s) {
                                    s.sim.AddFault(testing::Drop(PID_DEVICE_CMD, 1, 1));
                                  },
                                  false, SyncOutcome::UnitNotReported,
                                  "Fail to connect KV-70.\nPlease unplug and plug KV-70.", 0},
                      // A unit connected before left its serial number and record count in the
                      // state; the next unit's information reply is lost.
                      OutcomeCase{"InfoNotReportedAfterAnotherUnit",
                                  [](testing::SimSession& s) {
                                    // The first connect leaves serial 12345 and its record count
                                    // in the state. The unit then reports 777, and that
                                    // connection's information reply is lost, so the stale serial
                                    // must not be used.
                                    ASSERT_TRUE(s.ConnectQuietly());
                                    Disconnect(s.state);
                                    DeviceInfo info = s.sim.Info();
                                    info.serialNumber = 777;
                                    s.sim.SetInfo(info);
                                    s.sim.AddFault(testing::Drop(PID_DEVICE_CMD, 2, 1));
                                  },
                                  false, SyncOutcome::UnitNotReported, "Fail to connect KV-70.", 0},
                      OutcomeCase{"UnitGoneMidRead",
                                  [](testing::SimSession& s) {
                                    s.sim.AddFault(testing::FaultOn(sim::FaultAction::Vanish,
                                                                    PID_SFM_READ, 4, 1));
                                  },
                                  false, SyncOutcome::LoggerUnread,
                                  "The sync stopped. 768 new records are in the library", 768},
                      OutcomeCase{"StoppedByTheUser", [](testing::SimSession&) {}, true,
                                  SyncOutcome::Stopped,
                                  "The sync stopped. 0 new records are in the library", 0}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(LibrarySyncTest, ALibraryThatTakesNoWritesFailsWithItsFault) {
  testing::SimSession s;
  LibraryFolder folder;
  Library library;
  LibraryFault fault;
  // Opened with read access only, so the sync's first write fails.
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Quick, &fault, Library::Access::Read));
  ASSERT_TRUE(s.ConnectQuietly());
  const SyncResult result = SyncLibrary(s.state, library, s.feedback);
  EXPECT_EQ(result.outcome, SyncOutcome::LibraryFailed);
  // The message names the library's path and then the library's reason.
  EXPECT_EQ(SyncResultText(result),
            "Failed to use the trip library: " + folder.path +
                "\nThe library is read-only: it can be read but not changed");
}

TEST(LibrarySyncTest, TheCoverageLineNeedsTheUnitsInformationOfThisConnection) {
  SyncedUnit u;
  u.Sync();
  // The information reply of the coming connection is lost.
  u.s.sim.AddFault(testing::Drop(PID_DEVICE_CMD, 2, 1));
  ASSERT_TRUE(u.s.ConnectQuietly());
  std::string text;
  LibraryFault fault;
  EXPECT_FALSE(LibraryCoverageText(u.s.state, &u.library, u.s.feedback, &text, &fault));
  // The fault kind stays None: the library was not at fault, and the unit's message goes to the
  // feedback instead.
  EXPECT_EQ(fault.kind, LibraryFault::None);
  EXPECT_EQ(u.s.feedback.messages,
            std::vector<std::string>{"Fail to connect KV-70.\nPlease unplug and plug KV-70."});
  EXPECT_TRUE(u.s.RequestsWithId(PID_SFM_READ).empty());
  Disconnect(u.s.state);
}

// 22:30 UTC: another day in a zone of +8 hours than in one of -5.
const auto kLateTrip = RecordsFrom(kMorning + 14 * 3600 + 1800, 200);

std::vector<DateTimeParts> LocalStarts(Library& library) {
  std::vector<LibraryTrip> trips;
  LibraryFault fault;
  EXPECT_TRUE(ListTrips(library, &trips, &fault)) << fault.reason;
  std::vector<DateTimeParts> starts;
  for (const LibraryTrip& trip : trips) starts.push_back(trip.trip.startLocal);
  return starts;
}

// The unit's zone is counted in half hours: 16 is +8 hours and -10 is -5 hours.
void SetZone(testing::SimSession& s, int8_t halfHours) {
  DeviceSettings settings = s.sim.Settings();
  settings.timeZone = halfHours;
  s.sim.SetSettings(settings);
}

TEST(LibrarySyncTest, ATripKeepsTheZoneOfItsSyncWhenTheUnitsSettingChanges) {
  SyncedUnit u;
  SetZone(u.s, 16);  // +8 hours
  u.s.sim.SetLoggerRecords(kLateTrip);
  u.Sync();
  const std::vector<DateTimeParts> synced = LocalStarts(u.library);
  ASSERT_EQ(synced.size(), 1u);
  EXPECT_EQ(synced[0].day, 2);  // 06:30 on 2 December
  EXPECT_EQ(synced[0].hour, 6);

  SetZone(u.s, -10);  // -5 hours
  u.Sync();           // nothing new
  // Changing the unit's zone after the sync leaves the stored trip's local start as it was.
  EXPECT_EQ(LocalStarts(u.library), synced);
  // A trip brought later takes the zone of its own sync.
  const auto later = RecordsFrom(kMorning + 86400 * 3, 100);
  u.s.sim.SetLoggerRecords(Join(kLateTrip, later));
  u.Sync();
  const std::vector<DateTimeParts> both = LocalStarts(u.library);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0], synced[0]);
  // The later trip starts at 08:00 UTC three days on, which is 03:00 at -5 hours.
  EXPECT_EQ(both[1].hour, 3);  // 08:00 UTC at -5 hours
}

TEST(LibrarySyncTest, ALibraryOfThePreviousVersionGivesItsTripsTheZoneItKnew) {
  LibraryFolder folder;
  {
    testing::SimSession s;
    SetZone(s, 16);
    s.sim.SetLoggerRecords(kLateTrip);
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
    ASSERT_TRUE(s.ConnectQuietly());
    ASSERT_EQ(SyncLibrary(s.state, library, s.feedback).outcome, SyncOutcome::Synced);
  }
  {
    // As the previous version leaves it: no zone per sync.
    SqliteDb db;
    ASSERT_TRUE(db.Open(folder.path));
    // Drops the per-sync zone column and sets user_version 3, as the previous version leaves the
    // file.
    ASSERT_TRUE(db.Execute("ALTER TABLE syncs DROP COLUMN time_zone; PRAGMA user_version = 3;"))
        << db.LastError();
  }
  testing::SimSession s;
  SetZone(s, -10);
  s.sim.SetLoggerRecords(kLateTrip);
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault)) << fault.reason;
  std::vector<DateTimeParts> starts = LocalStarts(library);
  ASSERT_EQ(starts.size(), 1u);
  // After the upgrade the trip still starts at 06:30 on 2 December, though the unit is now set to
  // -5 hours.
  EXPECT_EQ(starts[0].day, 2);
  EXPECT_EQ(starts[0].hour, 6);
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_EQ(SyncLibrary(s.state, library, s.feedback).outcome, SyncOutcome::Synced);
  // A sync with nothing new under the new zone leaves the trip's start unchanged.
  EXPECT_EQ(LocalStarts(library), starts);
}

TEST(LibrarySyncTest, TheDemoUnitsTripsNeverAverageAboveTheirMaximum) {
  SyncedUnit u;  // the demo data
  // The simulated unit's own data, with no records set, syncs as two trips.
  u.Sync();
  const std::vector<Figures> figures = FiguresOf(u.library);
  ASSERT_EQ(figures.size(), 2u);
  for (const Figures& f : figures) {
    EXPECT_GT(f.averageMovingKmh, 0);
    // Both averages are positive and at most the trip's maximum speed.
    EXPECT_LE(f.averageMovingKmh, f.maxSpeedKmh);
  }
}

}  // namespace
}  // namespace kv
