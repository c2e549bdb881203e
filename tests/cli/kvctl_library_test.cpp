// kvctl sync and the library commands as the user runs them: exports from the library equal
// the unit's own, also of records logged within one second and of a clock that went back;
// bad library files are refused untouched, a damaged one exports nothing; each trip is
// exported once; and a sync killed in the middle leaves a sound library that the next sync
// completes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "library/library.h"
#include "library/library_fixture.h"
#include "protocol/sim_fixture.h"
#include "support/kvctl_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::RunKvctl;
using test::Slurp;

struct LibraryRun {
  LibraryRun() {
    char pattern[] = "/tmp/kvtest-cli-library-XXXXXX";
    dir = ::mkdtemp(pattern);
    path = dir + "/library.sqlite";
  }
  ~LibraryRun() { fs::remove_all(dir); }
  test::Result Run(const std::vector<std::string>& args, const std::string& port = "") {
    return RunKvctl(args, port, {{"KVCONFIG_LIBRARY", path}});
  }
  std::string dir;
  std::string path;
};

TEST(KvctlLibraryTest, ExportsFromTheLibraryEqualTheUnitsExports) {
  testing::SimSession s;
  LibraryRun library;
  const auto sync = library.Run({"sync"}, s.sim.PortPath());
  ASSERT_EQ(sync.status, 0) << sync.err;
  EXPECT_EQ(sync.out, "new records: 300, trips now: 2\n");

  const auto trips = library.Run({"library", "trips"});
  ASSERT_EQ(trips.status, 0) << trips.err;
  EXPECT_EQ(std::count(trips.out.begin(), trips.out.end(), '\n'), 2);
  EXPECT_TRUE(trips.out.starts_with("   1  ")) << trips.out;

  for (const char* format : {"kml", "gpx", "nmea", "csv"}) {
    SCOPED_TRACE(format);
    const std::string fromUnit = library.dir + "/unit." + format;
    const std::string fromLibrary = library.dir + "/library." + format;
    ASSERT_EQ(
        RunKvctl({"logger", std::string("export-") + format, fromUnit}, s.sim.PortPath()).status,
        0);
    // The library holds what the unit holds; the library command needs no unit.
    const auto out =
        library.Run({"library", std::string("export-") + format, "1", "2", fromLibrary});
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.out, "Successfully saved\n");
    EXPECT_EQ(Slurp(fromLibrary), Slurp(fromUnit));
  }
}

// After a sync, kvctl reads only the chunk holding the last record it knows, for another sync and
// for the line before a logger delete; records logged since cost their bytes.
TEST(KvctlLibraryTest, SyncAndTheDeleteQuestionReadOnlyWhatTheLibraryLacks) {
  testing::SimSession s;
  LibraryRun library;
  ASSERT_EQ(library.Run({"sync"}, s.sim.PortPath()).status, 0);
  EXPECT_EQ(s.sim.BytesAskedToRead(), 300 * 32);
  // Record 299 lies in the second chunk, records 256 to 511.
  constexpr long kLastChunk = (300 - 256) * 32;
  long before = s.sim.BytesAskedToRead();
  const auto again = library.Run({"sync"}, s.sim.PortPath());
  EXPECT_EQ(again.out, "new records: 0, trips now: 2\n");
  EXPECT_EQ(s.sim.BytesAskedToRead() - before, kLastChunk);

  const auto logger = s.sim.ReadFlash(kLoggerAddress, 300 * 32);
  std::vector<LoggerRecord> grown(300);
  std::memcpy(grown.data(), logger.data(), logger.size());
  const auto later = testing::RecordsFrom(testing::kMorning + 86400 * 30, 500);
  grown.insert(grown.end(), later.begin(), later.end());
  s.sim.SetLoggerRecords(grown);
  before = s.sim.BytesAskedToRead();
  const auto grew = library.Run({"sync"}, s.sim.PortPath());
  EXPECT_EQ(grew.out, "new records: 500, trips now: 3\n");
  EXPECT_EQ(s.sim.BytesAskedToRead() - before, kLastChunk + 500 * 32);

  before = s.sim.BytesAskedToRead();
  EXPECT_EQ(library.Run({"logger", "delete"}, s.sim.PortPath()).out,
            "All 800 records are in the library\nSuccessfully deleted.\n");
  // Record 799 lies in the fourth chunk, records 768 to 1023.
  EXPECT_EQ(s.sim.BytesAskedToRead() - before, (800 - 768) * 32);
}

TEST(KvctlLibraryTest, ListsTripsByDateAndReportsTheLibrary) {
  testing::SimSession s;
  LibraryRun library;
  ASSERT_EQ(library.Run({"sync"}, s.sim.PortPath()).status, 0);
  const auto none = library.Run({"library", "trips", "--from", "2030-01-01"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
  const auto all = library.Run({"library", "trips", "--from", "2000-01-01", "--to", "2099-12-31"});
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 2);
  EXPECT_EQ(library.Run({"library", "trips", "--from", "yesterday"}).status, 2);
  EXPECT_EQ(library.Run({"library", "export-gpx", "3", library.dir + "/x.gpx"}).status, 2);

  const auto stats = library.Run({"library", "stats"});
  EXPECT_EQ(stats.status, 0);
  EXPECT_NE(stats.out.find("records: 300\ntrips: 2\n"), std::string::npos) << stats.out;

  const auto again = library.Run({"sync"}, s.sim.PortPath());
  EXPECT_EQ(again.out, "new records: 0, trips now: 2\n");
  const auto erase = library.Run({"logger", "delete"}, s.sim.PortPath());
  EXPECT_EQ(erase.out, "All 300 records are in the library\nSuccessfully deleted.\n");
}

// The unit's reply to the information request is lost: no serial number of this connection,
// so the sync fails with the connect failure's message and the library gets no unit.
TEST(KvctlLibraryTest, ASyncWithoutTheUnitsInformationWritesNothing) {
  testing::SimSession s;
  s.sim.AddFault(testing::Drop(PID_DEVICE_CMD, 1, 1));
  LibraryRun library;
  const auto sync = library.Run({"sync"}, s.sim.PortPath());
  EXPECT_EQ(sync.status, 1);
  EXPECT_EQ(sync.out, "");
  EXPECT_NE(sync.err.find("Fail to connect KV-70.\nPlease unplug and plug KV-70.\n"),
            std::string::npos)
      << sync.err;
  EXPECT_TRUE(s.RequestsWithId(PID_SFM_READ).empty());
  const auto stats = library.Run({"library", "stats"});
  EXPECT_NE(stats.out.find("units: 0\nrecords: 0\n"), std::string::npos) << stats.out;
}

TEST(KvctlLibraryTest, ACheckOfNoLibraryFails) {
  LibraryRun library;
  const auto missing = library.Run({"library", "check"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "no library at " + library.path + "\nNo such file or directory\n");
  EXPECT_FALSE(fs::exists(library.path));
  // A link to a disk that is not mounted.
  fs::create_symlink(library.dir + "/unmounted/library.sqlite", library.path);
  const auto dangling = library.Run({"library", "check"});
  EXPECT_EQ(dangling.status, 1);
  EXPECT_EQ(dangling.err, "no library at " + library.path + "\nNo such file or directory\n");
}

// A trip at 22:30 UTC synced with the unit at +8 hours is on 2 December; the unit's zone set to
// -5 hours afterwards moves none of it.
TEST(KvctlLibraryTest, ATripsDateStaysWhenTheUnitsZoneChanges) {
  testing::SimSession s;
  DeviceSettings settings = s.sim.Settings();
  settings.timeZone = 16;
  s.sim.SetSettings(settings);
  s.sim.SetLoggerRecords(testing::RecordsFrom(testing::kMorning + 14 * 3600 + 1800, 120));
  LibraryRun library;
  ASSERT_EQ(library.Run({"sync"}, s.sim.PortPath()).status, 0);
  settings.timeZone = -10;
  s.sim.SetSettings(settings);
  ASSERT_EQ(library.Run({"sync"}, s.sim.PortPath()).status, 0);
  const auto trips =
      library.Run({"library", "trips", "--from", "2026-12-02", "--to", "2026-12-02"});
  EXPECT_EQ(trips.status, 0);
  EXPECT_EQ(std::count(trips.out.begin(), trips.out.end(), '\n'), 1) << trips.out;
  EXPECT_NE(trips.out.find("2026-12-02 06:30:00"), std::string::npos) << trips.out;
}

TEST(KvctlLibraryTest, EveryRecordOfOneSecondIsKeptBeforeTheErase) {
  testing::SimSession s;
  s.sim.SetLoggerRecords(testing::StandingStill(testing::kMorning, 60));
  LibraryRun library;
  const std::string fromUnit = library.dir + "/unit.csv";
  ASSERT_EQ(RunKvctl({"logger", "export-csv", fromUnit}, s.sim.PortPath()).status, 0);
  EXPECT_EQ(library.Run({"sync"}, s.sim.PortPath()).out, "new records: 60, trips now: 1\n");
  EXPECT_NE(library.Run({"library", "stats"}).out.find("records: 60\n"), std::string::npos);
  EXPECT_EQ(library.Run({"logger", "delete"}, s.sim.PortPath()).out,
            "All 60 records are in the library\nSuccessfully deleted.\n");
  const std::string fromLibrary = library.dir + "/library.csv";
  ASSERT_EQ(library.Run({"library", "export-csv", "1", fromLibrary}).status, 0);
  EXPECT_EQ(Slurp(fromLibrary), Slurp(fromUnit));
}

TEST(KvctlLibraryTest, AClockThatGoesBackListsTheSameTripsAsTheUnit) {
  testing::SimSession s;
  // A walk, then the clock jumps back an hour and a ride 14 km further north is logged.
  std::vector<LoggerRecord> ride = testing::RecordsFrom(testing::kMorning - 3600, 300);
  for (LoggerRecord& r : ride) r.latitude += 1260000;
  s.sim.SetLoggerRecords(testing::Join(testing::RecordsFrom(testing::kMorning, 300), ride));
  LibraryRun library;
  const auto unitTrips = RunKvctl({"logger", "trips"}, s.sim.PortPath());
  ASSERT_EQ(unitTrips.status, 0) << unitTrips.err;
  EXPECT_EQ(std::count(unitTrips.out.begin(), unitTrips.out.end(), '\n'), 2);
  ASSERT_EQ(library.Run({"sync"}, s.sim.PortPath()).status, 0);
  EXPECT_EQ(library.Run({"library", "trips"}).out, unitTrips.out);
  // Exported as the unit holds them: no record of the ride between two of the walk.
  for (const char* format : {"gpx", "csv"}) {
    SCOPED_TRACE(format);
    const std::string fromUnit = library.dir + "/unit." + format;
    const std::string fromLibrary = library.dir + "/library." + format;
    ASSERT_EQ(
        RunKvctl({"logger", std::string("export-") + format, fromUnit}, s.sim.PortPath()).status,
        0);
    ASSERT_EQ(
        library.Run({"library", std::string("export-") + format, "1", "2", fromLibrary}).status, 0);
    EXPECT_EQ(Slurp(fromLibrary), Slurp(fromUnit));
  }
}

TEST(KvctlLibraryTest, EachTripIsExportedOnceAndANumberIsNoFileName) {
  testing::SimSession s;
  LibraryRun library;
  ASSERT_EQ(library.Run({"sync"}, s.sim.PortPath()).status, 0);
  struct Case {
    std::vector<std::string> args;  // OUT stands for the output file
    int status;
    std::vector<std::string> sameAs;  // the trips that give the same file, once each
  };
  const std::vector<Case> cases = {
      {{"1", "1", "1", "OUT"}, 0, {"1"}},
      {{"1-2", "2", "1", "OUT"}, 0, {"1", "2"}},
      {{"2", "1", "2", "OUT"}, 0, {"2", "1"}},
      {{"1", "--output", "OUT"}, 0, {"1"}},
      {{"1", "2", "--output", "OUT"}, 0, {"1", "2"}},
      {{"1", "2"}, 2, {}},
      {{"1", "1-2"}, 2, {}},
      {{"OUT"}, 2, {}},
  };
  const std::string out = library.dir + "/out.csv", reference = library.dir + "/reference.csv";
  for (const Case& c : cases) {
    std::vector<std::string> args = {"library", "export-csv"};
    std::string legend;
    for (const std::string& arg : c.args) {
      args.push_back(arg == "OUT" ? out : arg);
      legend += arg + " ";
    }
    SCOPED_TRACE(legend);
    fs::remove(out);
    const auto r = library.Run(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status != 0) {
      EXPECT_FALSE(fs::exists(out));
      continue;
    }
    std::vector<std::string> same = {"library", "export-csv"};
    same.insert(same.end(), c.sameAs.begin(), c.sameAs.end());
    same.push_back(reference);
    ASSERT_EQ(library.Run(same).status, 0);
    EXPECT_EQ(Slurp(out), Slurp(reference));
  }
  // A bare number is refused, and written as a path it is a file like any other.
  const fs::path before = fs::current_path();
  fs::current_path(library.dir);
  const auto bare = library.Run({"library", "export-csv", "1", "2"});
  EXPECT_EQ(bare.status, 2);
  EXPECT_TRUE(
      bare.err.starts_with("kvctl: '2' reads as a trip, not a file: write it as ./2 or "
                           "give it with --output\n"))
      << bare.err;
  EXPECT_FALSE(fs::exists("2"));
  EXPECT_EQ(library.Run({"library", "export-csv", "1", "./2"}).status, 0);
  EXPECT_TRUE(fs::exists("2"));
  fs::current_path(before);
}

TEST(KvctlLibraryTest, ADamagedLibraryIsToldAndNothingIsExported) {
  testing::SimSession s;
  s.sim.SetLoggerRecords(testing::RecordsFrom(testing::kMorning, 20000, 1));
  LibraryRun library;
  ASSERT_EQ(library.Run({"sync"}, s.sim.PortPath()).status, 0);
  const auto sound = library.Run({"library", "check"});
  EXPECT_EQ(sound.status, 0) << sound.err;
  EXPECT_EQ(sound.out, "The trip library is sound: " + library.path + "\n");

  testing::EmptyARecordsPage(library.path);
  const std::string damaged = "This trip library is damaged: " + library.path + "\n";
  const std::string out = library.dir + "/trip.csv";
  const auto exported = library.Run({"library", "export-csv", "1", out});
  EXPECT_EQ(exported.status, 1);
  EXPECT_TRUE(exported.err.starts_with(damaged)) << exported.err;
  EXPECT_EQ(exported.out, "");
  EXPECT_FALSE(fs::exists(out));
  const auto check = library.Run({"library", "check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_TRUE(check.err.starts_with(damaged)) << check.err;
}

struct BadLibraryCase {
  const char* legend;
  std::vector<std::string> args;
  std::string message;  // the first line of stderr, before the file's path
};

class KvctlBadLibraryTest : public ::testing::TestWithParam<BadLibraryCase> {};

TEST_P(KvctlBadLibraryTest, NamesTheFileAndLeavesItAlone) {
  const auto& c = GetParam();
  testing::SimSession s;
  LibraryRun library;
  std::ofstream(library.path) << "not a library\n";
  const auto r = library.Run(c.args, s.sim.PortPath());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, c.message + library.path + "\nthe file is not an SQLite database\n");
  EXPECT_EQ(Slurp(library.path), "not a library\n");
  // The unit is not asked for anything when the library cannot take the records.
  EXPECT_TRUE(s.sim.Requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, KvctlBadLibraryTest,
    ::testing::Values(
        BadLibraryCase{"Sync", {"sync"}, "This file is not a trip library: "},
        BadLibraryCase{"Trips", {"library", "trips"}, "This file is not a trip library: "},
        BadLibraryCase{"Stats", {"library", "stats"}, "This file is not a trip library: "}),
    [](const auto& info) { return std::string(info.param.legend); });

// Starts kvctl sync; kills it with SIGKILL once its write-ahead log has grown (the sync's one
// transaction is then under way). False when the sync ended first.
bool KillSyncMidTransaction(const LibraryRun& library, const std::string& port) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("KVCONFIG_LIBRARY", library.path.c_str(), 1);
    ::setenv("KVCONFIG_PORT", port.c_str(), 1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::execl(test::kKvctl.c_str(), test::kKvctl.c_str(), "sync", nullptr);
    ::_exit(127);
  }
  const std::string wal = library.path + "-wal";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  bool killed = false;
  while (std::chrono::steady_clock::now() < deadline) {
    std::error_code error;
    if (fs::exists(wal, error) && fs::file_size(wal, error) > 512 * 1024) {
      killed = ::kill(child, SIGKILL) == 0;
      break;
    }
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return killed && WIFSIGNALED(status);
}

TEST(KvctlLibraryTest, SyncKilledMidTransactionLeavesASoundLibrary) {
  testing::SimSession s;
  s.sim.SetLoggerRecords(testing::MakeLoggerRecords(kMaxLoggerRecords));
  LibraryRun library;
  ASSERT_TRUE(KillSyncMidTransaction(library, s.sim.PortPath()));

  SqliteDb db;
  ASSERT_TRUE(db.Open(library.path));
  int64_t records = -1;
  SqliteStatement check = db.Prepare("PRAGMA integrity_check");
  ASSERT_EQ(check.Step(), SQLITE_ROW);
  EXPECT_EQ(check.Text(0), "ok");
  // Before the sync or with all of it, never a part.
  ASSERT_TRUE(db.QueryInt("SELECT count(*) FROM records", &records));
  EXPECT_TRUE(records == 0 || records == kMaxLoggerRecords) << records;
  db.Close();

  const auto again = library.Run({"sync"}, s.sim.PortPath());
  EXPECT_EQ(again.status, 0) << again.err;
  const auto stats = library.Run({"library", "stats"});
  EXPECT_NE(stats.out.find("records: 129024\n"), std::string::npos) << stats.out;
}

}  // namespace
}  // namespace kv
