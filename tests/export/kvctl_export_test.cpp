// kvctl's export commands against the simulated unit: the logger travels over the serial link
// and must come out as the same files the exports write from memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "export/exports.h"
#include "export_fixture.h"
#include "export_test_support.h"
#include "sim/kv70_sim.h"
#include "support/kvctl_run.h"
#include "trips/trip_format.h"

namespace kv {
namespace {

using test::Result;

// Each test gets a running simulated unit that holds the fixture's logger records, and a scratch
// directory named after the test.
class KvctlExportTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test is skipped, not failed, when the kvctl binary has not been built.
    if (!std::filesystem::exists(test::kKvctl)) GTEST_SKIP() << "kvctl is not built";
    ASSERT_TRUE(sim_.Start());
    sim_.SetLoggerRecords(test::FixtureLoggerRecords());
  }
  // kvctl with `args` and the simulator's port; its output and its errors apart.
  Result Kvctl(std::vector<std::string> args) const {
    // args is taken by value, so the port added here never reaches the caller's list. The port
    // options always come last, after any path or --trip.
    args.insert(args.end(), {"--port", sim_.PortPath()});
    return test::RunKvctl(args);
  }

  sim::Kv70Sim sim_;
  // The directory is named after the running test, so files from different tests do not meet.
  test::ScratchDir dir_{std::string("kvctl-") +
                        testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(KvctlExportTest, LoggerFromTheUnitMatchesTheExpectedFiles) {
  // The file name picks the verb: .txt is exported as NMEA and .csv as CSV. Each must equal its
  // stored reference file byte for byte.
  for (const char* name : {"logger.txt", "logger.csv"}) {
    const std::string verb = std::string(name).ends_with(".txt") ? "export-nmea" : "export-csv";
    const Result run = Kvctl({"logger", verb, dir_.File(name)});
    EXPECT_EQ(run.status, 0) << run.err;
    // Success prints exactly one line on stdout and nothing on stderr.
    EXPECT_EQ(run.out, "Successfully saved\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(test::ReadWhole(dir_.File(name)), test::ReadWhole(test::DataPath(name))) << name;
  }
}

TEST_F(KvctlExportTest, EveryExportWritesItsFile) {
  for (auto [group, verb] :
       {std::pair{"active", "export-kml"}, std::pair{"active", "export-gpx"},
        std::pair{"logger", "export-kml"}, std::pair{"logger", "export-gpx"}}) {
    // All four exports write to the same path in turn, and each run replaces the last. The check
    // only needs an XML declaration at the start.
    const std::string path = dir_.File("out");
    const Result run = Kvctl({group, verb, path});
    EXPECT_EQ(run.status, 0) << group << " " << verb << ": " << run.err;
    EXPECT_TRUE(test::ReadWhole(path).starts_with("<?xml")) << group << " " << verb;
  }
}

TEST_F(KvctlExportTest, FailuresAndUsage) {
  // A missing folder gives exit status 1 and names the path, with the system's error text after
  // "Failed to save".
  Result run = Kvctl({"logger", "export-csv", dir_.File("no/such/folder.csv")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "Failed to save\n" + dir_.File("no/such/folder.csv") + ": No such file or directory\n");
  EXPECT_EQ(run.out, "");

  // Leaving out the output path is a usage error, exit status 2.
  run = Kvctl({"logger", "export-nmea"});
  EXPECT_EQ(run.status, 2);

  // With an empty logger the command exits with 1, prints "No data." and leaves no file behind.
  sim_.SetLoggerRecords({});
  run = Kvctl({"logger", "export-gpx", dir_.File("empty.gpx")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "No data.\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("empty.gpx")));
}

// The fixture's records make two trips: two records around midnight, and one on New Year's Eve.
TEST_F(KvctlExportTest, TripsListsOneLinePerTrip) {
  const Result run = Kvctl({"logger", "trips"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<LoggerRecord> records = test::FixtureLoggerRecords();
  // The expected lines come from the same trip-splitting and formatting code, using the options
  // the simulator's settings give.
  const std::vector<Trip> trips = SplitTrips(records, TripOptionsOf(sim_.Settings()));
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_EQ(run.out,
            FormatTripLine(trips[0], false) + "\n" + FormatTripLine(trips[1], false) + "\n");
  // This literal start fixes the first line's layout without relying on FormatTripLine.
  EXPECT_TRUE(run.out.starts_with("   1  2013-05-14 07:50:30    0:09:35")) << run.out;
  EXPECT_EQ(run.err, "");

  sim_.SetLoggerRecords({});
  EXPECT_EQ(Kvctl({"logger", "trips"}).err, "No data.\n");
}

TEST_F(KvctlExportTest, ExportsOfChosenTrips) {
  // Both trips are the whole logger.
  Result run = Kvctl({"logger", "export-csv", dir_.File("all.csv"), "--trip", "1-2"});
  EXPECT_EQ(run.status, 0) << run.err;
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
    run = Kvctl({"logger", verb, "--trip", "2", got});
    EXPECT_EQ(run.status, 0) << verb << ": " << run.err;
    // The reference comes from the same single record, and for each of the four formats the two
    // files must match byte for byte.
    ASSERT_TRUE(ExportLoggerRecords(format, last, source, SaveTo(expected), silent));
    EXPECT_EQ(test::ReadWhole(got), test::ReadWhole(expected)) << verb;
  }
}

TEST_F(KvctlExportTest, TripOutOfRangeIsAUsageErrorAndWritesNothing) {
  const std::string path = dir_.File("none.gpx");
  // Asking for trip 3 when there are only 2 is a usage error, status 2, and no file is written.
  Result run = Kvctl({"logger", "export-gpx", path, "--trip", "2-3"});
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_TRUE(run.err.starts_with("kvctl: no trip 3: the data logger holds 2 trips\n")) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(path));

  // A malformed choice is refused before the unit is asked anything.
  sim_.ClearRequests();
  // Zero, a reversed range, a non-number, an open end and a leading dash are each refused as
  // invalid.
  for (const char* bad : {"0", "2-1", "x", "1-", "-1"}) {
    run = Kvctl({"logger", "export-kml", path, std::string("--trip=") + bad});
    EXPECT_EQ(run.status, 2) << bad << ": " << run.err;
    EXPECT_TRUE(run.err.starts_with("kvctl: invalid trip")) << run.err;
  }
  EXPECT_TRUE(sim_.Requests().empty());
  EXPECT_FALSE(std::filesystem::exists(path));
  // --trip is refused for the active tracks.
  EXPECT_EQ(Kvctl({"active", "export-kml", path, "--trip", "1"}).status, 2);
}

}  // namespace
}  // namespace kv
