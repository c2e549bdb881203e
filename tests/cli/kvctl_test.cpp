// kvctl as the user runs it: the built program against a simulated unit, its output and its
// exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "protocol/sim_fixture.h"
#include "support/kvctl_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::Result;
using test::RunKvctl;
using test::Slurp;
using testing::Drop;

// Splits at runs of whitespace through a stream iterator, so an empty line gives no words; the
// table's case with no arguments relies on this.
std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

TEST(KvctlTest, InfoPrintsWhatTheUnitReports) {
  testing::SimSession s;
  // --port may follow the command here while other cases put it first; both positions must be
  // accepted.
  Result r = RunKvctl({"info", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 0);
  // A POI prints its coordinates to seven decimals, and a slot that holds none prints as empty.
  EXPECT_EQ(r.out,
            "user: USER\n"
            "serial: SNO: 000012345\n"
            "firmware: V1.00\n"
            "language: 0\n"
            "timezone: 16\n"
            "unit: KM\n"
            "log-interval: 5\n"
            "log-min-speed: 3\n"
            "logger-records: 300\n"
            "poi 1: 25.0330000,121.5654000\n"
            "poi 2: empty\n"
            "poi 3: empty\n"
            "poi 4: empty\n");
  EXPECT_EQ(r.err, "");
  // The whole connect procedure, then the disconnect.
  EXPECT_TRUE(s.LastRequestArrives(PID_DISCONNECT));
  // Besides ending with the disconnect, the request log must open with the connect request, so
  // info cannot skip the handshake.
  const auto ids = s.RequestIds();
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), PID_CONNECT_REQUEST);
}

TEST(KvctlTest, PortFromTheEnvironment) {
  testing::SimSession s;
  // No --port here: the port path goes in through RunKvctl's second argument, so kvctl has to find
  // the port without the option.
  Result r = RunKvctl({"poi", "delete", "1"}, s.sim.PortPath());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Successfully deleted.\n");
  // POI 1 on the command line is index 0 in the simulator.
  EXPECT_TRUE(PoiIsEmpty(s.sim.Poi(0)));
}

// One row of the command table; across the cases, status 0 is success, 1 is a failure of the unit,
// the port or a file, and 2 is a usage error.
struct CommandCase {
  const char* legend;
  std::string args;  // "{port}" stands for the simulator's port
  int status;
  std::string out;
  std::string err;  // exact, or with a trailing "..." a prefix
  // Runs against the simulator after kvctl has exited; left empty for cases judged by their output
  // alone.
  std::function<void(sim::Kv70Sim&)> check = {};
};

class KvctlCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(KvctlCommandTest, PrintsTheOutcomeAndExitsWithItsStatus) {
  const auto& c = GetParam();
  testing::SimSession s;
  std::vector<std::string> args;
  // Only a whole word equal to {port} is replaced, with the port of this test's own simulator
  // session.
  for (auto& word : Split(c.args)) args.push_back(word == "{port}" ? s.sim.PortPath() : word);
  Result r = RunKvctl(args);
  EXPECT_EQ(r.status, c.status);
  // A trailing "..." asks for a prefix match, so "/dev/kv70-given\n..." passes for any output that
  // starts with that line; the size test keeps a bare "..." as an exact expectation.
  if (c.out.size() > 3 && c.out.ends_with("...")) {
    EXPECT_TRUE(r.out.starts_with(c.out.substr(0, c.out.size() - 3))) << r.out;
  } else {
    EXPECT_EQ(r.out, c.out);
  }
  if (c.err.size() > 3 && c.err.ends_with("...")) {
    EXPECT_TRUE(r.err.starts_with(c.err.substr(0, c.err.size() - 3))) << r.err;
  } else {
    EXPECT_EQ(r.err, c.err);
  }
  // Runs last, so the check sees whatever state the finished command left in the simulator.
  if (c.check) c.check(s.sim);
}

// Each legend becomes its test's name, so legends must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, KvctlCommandTest,
    ::testing::Values(
        CommandCase{"PoiSet", "poi set 2 -33.8688 151.2093 --port {port}", 0,
                    "Successfully saved\n", "",
                    [](sim::Kv70Sim& sim) {
                      // Coordinates are stored as degrees times 10^7: -33.8688 becomes -338688000
                      // and 151.2093 becomes 1512093000.
                      EXPECT_EQ(sim.Poi(1).latitude, -338688000);
                      EXPECT_EQ(sim.Poi(1).longitude, 1512093000);
                    }},
        CommandCase{"Settings",
                    "settings --port {port} --language 2 --timezone 16 --unit mile "
                    "--log-interval 10 --log-min-speed 3",
                    0, "Successfully saved\n", "",
                    [](sim::Kv70Sim& sim) {
                      // The fields run language, timezone, unit, log interval and minimum speed;
                      // mile is stored as 1.
                      EXPECT_EQ(sim.Settings(), (DeviceSettings{2, 16, 1, 10, 3}));
                    }},
        CommandCase{"SettingsKeepsWhatIsNotGiven", "settings --port {port} --user-name Ann", 0,
                    "Successfully saved\n", "",
                    [](sim::Kv70Sim& sim) {
                      // Only the name changes; the other four values are the ones the info test
                      // shows for the untouched unit.
                      EXPECT_EQ(sim.Settings(), (DeviceSettings{0, 16, 0, 5, 3}));
                      EXPECT_EQ(UserNameText(sim.Info().userName), "Ann");
                    }},
        CommandCase{
            "PlanDelete", "--port {port} plan delete 1", 0, "Successfully deleted.\n", "",
            [](sim::Kv70Sim& sim) { EXPECT_EQ(sim.ReadFlash(0x8000 + 16000, 1)[0], 0xFF); }},
        CommandCase{"EmptyPlanTrack", "--port {port} plan delete 2", 1, "", "No data.\n"},
        CommandCase{"LoggerDelete", "--port {port} logger delete", 0,
                    "300 records are not in the library yet\nSuccessfully deleted.\n", "",
                    [](sim::Kv70Sim& sim) { EXPECT_EQ(sim.Info().loggerRecordCount, 0u); }},
        CommandCase{"ImportFileMissing", "--port {port} plan import-raw 1 /nonexistent/t.bin", 1,
                    "",
                    "Failed to open the file: /nonexistent/t.bin\n"
                    "/nonexistent/t.bin: No such file or directory\n"},
        CommandCase{"PortCannotBeOpened", "--port /dev/kv70-no-such-port info", 1, "",
                    "Fail to open COM port.\nPlease unplug and plug KV-70.\n"
                    "/dev/kv70-no-such-port: not found\n"},
        CommandCase{"PortsListTheGivenPortFirst", "ports --port /dev/kv70-given", 0,
                    "/dev/kv70-given\n...", ""},
        CommandCase{"Help", "--help", 0, "Usage: kvctl COMMAND...", ""},
        CommandCase{"CommandHelp", "poi set --help", 0, "Usage: kvctl poi set N LAT LON...", ""},
        CommandCase{"NoCommand", "", 2, "", "Usage: kvctl COMMAND..."},
        CommandCase{"UnknownCommand", "--port {port} bogus", 2, "", "kvctl: unknown command..."},
        CommandCase{"PoiOutOfRange", "--port {port} poi set 5 1 2", 2, "", "kvctl: N must be..."},
        CommandCase{"LatitudeOutOfRange", "--port {port} poi set 1 91 0", 2, "", "kvctl: LAT..."},
        CommandCase{"BadUnit", "--port {port} settings --unit yard", 2, "", "kvctl: --unit..."},
        CommandCase{"ExtraArgument", "--port {port} info now", 2, "", "kvctl: unexpected..."},
        CommandCase{"OptionOfAnotherCommand", "--port {port} info --language 2", 2, "",
                    "kvctl: option '--language' does not apply here..."},
        CommandCase{"MissingOptionValue", "--port {port} settings --timezone", 2, "",
                    "kvctl: option '--timezone' needs a value..."}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(KvctlTest, SilentUnitFailsWithTheConnectMessage) {
  testing::SimSession s;
  // The simulator drops the connect request, so kvctl never gets an answer to its connect.
  s.sim.AddFault(Drop(PID_CONNECT_REQUEST, 1, 0));
  Result r = RunKvctl({"--port", s.sim.PortPath(), "info"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Fail to connect KV-70.\nPlease unplug and plug KV-70.\n");
}

TEST(KvctlTest, RawTrackGoesOutAndBackIn) {
  testing::SimSession s;
  // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
  char pattern[] = "/tmp/kvtest-cli-raw-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  const std::string file = dir + "/activeTrack1.bin";

  Result out = RunKvctl({"--port", s.sim.PortPath(), "active", "export-raw", "1", file});
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.out, "Successfully saved\n");
  // The exported file must equal the first kTrackBlockSize bytes of the simulator's flash.
  const auto recorded = s.sim.ReadFlash(0, kTrackBlockSize);
  const std::string written = Slurp(file);
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), recorded);

  Result in = RunKvctl({"--port", s.sim.PortPath(), "plan", "import-raw", "2", file});
  EXPECT_EQ(in.status, 0);
  EXPECT_EQ(in.out, "Successfully imported.\n");
  // The 32 bytes at kTrailerOffset in the target slot must match the exported block's, showing the
  // import wrote the trailer it read.
  EXPECT_EQ(s.sim.ReadFlash(0xC000 + kTrailerOffset, 32),
            std::vector<uint8_t>(recorded.begin() + kTrailerOffset,
                                 recorded.begin() + kTrailerOffset + 32));
  // Reached even after a failed check, since every check above is an EXPECT.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kv
