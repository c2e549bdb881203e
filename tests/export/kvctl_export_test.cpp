// kvctl's export commands against the simulated unit: the logger travels over the serial link
// and must come out as the same files the exports write from memory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "export_fixture.h"
#include "export_test_support.h"
#include "sim/kv70_sim.h"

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

}  // namespace
}  // namespace kv
