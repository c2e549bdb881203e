// kvctl's export commands against the simulated unit: the logger travels over the serial link
// and must come out as the same files the exports write from memory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "export/exports.h"
#include "export_fixture.h"
#include "export_test_support.h"
#include "sim/kv70_sim.h"
#include "trips/trip_format.h"

namespace kv {
namespace {

const std::string kKvctl = std::string(KV_BINARY_DIR) + "/src/cli/kvctl";

struct KvctlRun {
  int status = -1;
  std::string output;  // stdout and stderr
};

KvctlRun Kvctl(const std::string& arguments) {
  KvctlRun run;
  FILE* pipe = popen((kKvctl + " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class KvctlExportTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kKvctl)) GTEST_SKIP() << "kvctl is not built";
    ASSERT_TRUE(sim_.Start());
    sim_.SetLoggerRecords(test::FixtureLoggerRecords());
  }
  std::string Port() const { return " --port " + sim_.PortPath(); }

  sim::Kv70Sim sim_;
  test::ScratchDir dir_{std::string("kvctl-") +
                        testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(KvctlExportTest, LoggerFromTheUnitMatchesTheExpectedFiles) {
  for (const char* name : {"logger.txt", "logger.csv"}) {
    const std::string verb = std::string(name).ends_with(".txt") ? "export-nmea" : "export-csv";
    const KvctlRun run = Kvctl("logger " + verb + " " + dir_.File(name) + Port());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "Successfully saved\n");
    EXPECT_EQ(test::ReadWhole(dir_.File(name)), test::ReadWhole(test::DataPath(name))) << name;
  }
}

TEST_F(KvctlExportTest, EveryExportWritesItsFile) {
  for (const char* command :
       {"active export-kml", "active export-gpx", "logger export-kml", "logger export-gpx"}) {
    const std::string path = dir_.File("out");
    const KvctlRun run = Kvctl(std::string(command) + " " + path + Port());
    EXPECT_EQ(run.status, 0) << command << ": " << run.output;
    EXPECT_TRUE(test::ReadWhole(path).starts_with("<?xml")) << command;
  }
}

TEST_F(KvctlExportTest, FailuresAndUsage) {
  KvctlRun run = Kvctl("logger export-csv " + dir_.File("no/such/folder.csv") + Port());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output,
            "Failed to save\n" + dir_.File("no/such/folder.csv") + ": No such file or directory\n");

  run = Kvctl("logger export-nmea" + Port());
  EXPECT_EQ(run.status, 2);

  sim_.SetLoggerRecords({});
  run = Kvctl("logger export-gpx " + dir_.File("empty.gpx") + Port());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "No data.\n");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("empty.gpx")));
}

// The fixture's records make two trips: two records around midnight, and one on New Year's Eve.
TEST_F(KvctlExportTest, TripsListsOneLinePerTrip) {
  const KvctlRun run = Kvctl("logger trips" + Port());
  EXPECT_EQ(run.status, 0) << run.output;
  const std::vector<LoggerRecord> records = test::FixtureLoggerRecords();
  const std::vector<Trip> trips = SplitTrips(records, TripOptionsOf(sim_.Settings()));
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_EQ(run.output,
            FormatTripLine(1, trips[0], false) + "\n" + FormatTripLine(2, trips[1], false) + "\n");
  EXPECT_TRUE(run.output.starts_with("   1  2013-05-14 07:50:30    0:09:35")) << run.output;

  sim_.SetLoggerRecords({});
  EXPECT_EQ(Kvctl("logger trips" + Port()).output, "No data.\n");
}

TEST_F(KvctlExportTest, ExportsOfChosenTrips) {
  // Both trips are the whole logger.
  KvctlRun run = Kvctl("logger export-csv " + dir_.File("all.csv") + " --trip 1-2" + Port());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(test::ReadWhole(dir_.File("all.csv")), test::ReadWhole(test::DataPath("logger.csv")));

  // Trip 2 alone is the last record, as the records' own export writes it.
  const std::vector<LoggerRecord> last = {test::FixtureLoggerRecords()[2]};
  const LoggerSource source{"USER", 12345, 16, false};
  SilentFeedback silent;
  for (auto [verb, format] :
       {std::pair{"export-csv", LoggerFormat::Csv}, std::pair{"export-nmea", LoggerFormat::Nmea},
        std::pair{"export-gpx", LoggerFormat::Gpx}, std::pair{"export-kml", LoggerFormat::Kml}}) {
    const std::string got = dir_.File(std::string(verb) + ".got");
    const std::string expected = dir_.File(std::string(verb) + ".expected");
    run = Kvctl("logger " + std::string(verb) + " --trip 2 " + got + Port());
    EXPECT_EQ(run.status, 0) << verb << ": " << run.output;
    ASSERT_TRUE(ExportLoggerRecords(format, last, source, SaveTo(expected), silent));
    EXPECT_EQ(test::ReadWhole(got), test::ReadWhole(expected)) << verb;
  }
}

TEST_F(KvctlExportTest, TripOutOfRangeIsAUsageErrorAndWritesNothing) {
  const std::string path = dir_.File("none.gpx");
  KvctlRun run = Kvctl("logger export-gpx " + path + " --trip 2-3" + Port());
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_TRUE(run.output.starts_with("kvctl: no trip 3: the data logger holds 2 trips\n"))
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(path));

  // A malformed choice is refused before the unit is asked anything.
  sim_.ClearRequests();
  for (const char* bad : {"0", "2-1", "x", "1-", "-1"}) {
    run = Kvctl("logger export-kml " + path + " --trip=" + bad + Port());
    EXPECT_EQ(run.status, 2) << bad << ": " << run.output;
    EXPECT_TRUE(run.output.starts_with("kvctl: invalid trip")) << run.output;
  }
  EXPECT_TRUE(sim_.Requests().empty());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(Kvctl("active export-kml " + path + " --trip 1" + Port()).status, 2);
}

}  // namespace
}  // namespace kv
