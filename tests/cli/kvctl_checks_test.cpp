// kvctl checks what it can before it connects, and says why something failed on the line after
// the message: the path and the system's error, or what is wrong with the port.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>

#include <filesystem>
#include <fstream>

#include "protocol/sim_fixture.h"
#include "support/kvctl_run.h"
#include "support/raw_peer.h"
#include "support/small_disk.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::KvctlProcess;

// Every failure to open the port starts with these two lines; the reason follows on a third line,
// as the cases below check.
const char kOpenPortFailed[] = "Fail to open COM port.\nPlease unplug and plug KV-70.\n";

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs kvctl until it exits, then collects its exit status and both output streams.
Outcome Kvctl(const std::vector<std::string>& args, const KvctlProcess::Options& options = {}) {
  KvctlProcess kvctl(args, options);
  const int status = kvctl.Wait();
  return {status, kvctl.Out(), kvctl.Err()};
}

class KvctlChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array; dir copies
    // the result only after the assert confirms the call succeeded.
    char pattern[] = "/tmp/kvtest-checks-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string File(const std::string& name) const { return dir + "/" + name; }

  // Gives the simulated unit whose port each run is pointed at, and whose request log shows
  // whether kvctl talked to it.
  testing::SimSession s;
  std::string dir;
};

TEST_F(KvctlChecksTest, FilesAreCheckedBeforeTheUnitIsConnected) {
  // A FIFO exists but is not a regular file, so the import is expected to reject it as a wrong
  // format without reading it.
  ASSERT_EQ(::mkfifo(File("fifo.bin").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // Status 1 is a failed check of a file; status 2 is a usage error, whose help text after the
  // first line is not fixed, so a trailing "..." marks a prefix match.
  const Case cases[] = {
      {{"plan", "import-raw", "1", File("fifo.bin")}, 1, "Wrong file format.\n"},
      {{"plan", "import-raw", "1", File("missing.bin")},
       1,
       "Failed to open the file: " + File("missing.bin") + "\n" + File("missing.bin") +
           ": No such file or directory\n"},
      {{"logger", "export-csv", "/nonexistent-dir/x.csv"},
       1,
       "Failed to save\n/nonexistent-dir/x.csv: No such file or directory\n"},
      {{"active", "export-raw", "1", dir}, 1, "Failed to save\n" + dir + ": Is a directory\n"},
      {{"logger", "export-kml", ""}, 2, "kvctl: FILE must not be empty\n..."},
      {{"plan", "import-raw", "2", ""}, 2, "kvctl: FILE must not be empty\n..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    std::vector<std::string> args = c.args;
    // The port is given so kvctl could reach the unit; the empty request log afterwards proves
    // each check came first.
    args.insert(args.end(), {"--port", s.sim.PortPath()});
    const Outcome r = Kvctl(args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    if (c.err.ends_with("...")) {
      // Drops the three dots and compares only the start, e.g. "kvctl: FILE must not be empty\n".
      EXPECT_TRUE(r.err.starts_with(c.err.substr(0, c.err.size() - 3))) << r.err;
    } else {
      EXPECT_EQ(r.err, c.err);
    }
    EXPECT_TRUE(s.sim.Requests().empty()) << "the unit was asked before the check";
  }
}

TEST_F(KvctlChecksTest, APortSaysWhyItCannotBeOpened) {
  Outcome r = Kvctl({"info", "--port", "/dev/kv70-no-such-port"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, std::string(kOpenPortFailed) + "/dev/kv70-no-such-port: not found\n");

  // Another program holds the port.
  const int holder = ::open(s.sim.PortPath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(holder, 0);
  // A non-blocking exclusive flock held here makes the port busy for kvctl.
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  r = Kvctl({"info", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            std::string(kOpenPortFailed) + s.sim.PortPath() + ": busy (held by another program)\n");
  ::close(holder);

  // A user without access to serial ports.
  if (::geteuid() == 0) {
    KvctlProcess::Options nobody;
    nobody.uid = 65534;
    nobody.env = {{"KVCONFIG_CONFIG", "/nonexistent/kvconfig.ini"}};
    r = Kvctl({"info", "--port", s.sim.PortPath()}, nobody);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string(kOpenPortFailed) + s.sim.PortPath() +
                         ": permission denied (join the dialout group, or install the udev rule "
                         "with driver/install-udev-rule.sh, then log in again)\n");
  }
}

TEST_F(KvctlChecksTest, OutputThatCannotBeWrittenFails) {
  KvctlProcess::Options full;
  // Every write to /dev/full fails with "No space left on device", which kvctl must report with
  // status 1.
  full.stdoutPath = "/dev/full";
  const Outcome r = Kvctl({"info", "--port", s.sim.PortPath()}, full);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kvctl: cannot write the output: No space left on device\n");
}

TEST_F(KvctlChecksTest, ASettingsFileThatCannotBeReadIsReported) {
  KvctlProcess::Options zero;
  // /dev/zero is no regular file, so reading the settings fails before any request reaches the
  // unit.
  zero.env = {{"KVCONFIG_CONFIG", "/dev/zero"}};
  const Outcome r = Kvctl({"info", "--port", s.sim.PortPath()}, zero);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kvctl: the settings file cannot be read\n/dev/zero: not a regular file\n");
  EXPECT_TRUE(s.sim.Requests().empty());
}

TEST_F(KvctlChecksTest, AFullDiskKeepsTheOldExport) {
  // An 8k tmpfs with a 6000-byte old export leaves too little room for a second file of that size.
  test::SmallDisk disk("8k");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const std::string path = disk.File("old.csv");
  const std::string old(6000, 'o');
  std::ofstream(path) << old;
  const Outcome r = Kvctl({"logger", "export-csv", path, "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Failed to save\n" + path + ": No space left on device\n");
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
  // One entry only: the old file remains and no partial new file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(disk.Path()), fs::directory_iterator()), 1);
  // Even after the failed save, the last request kvctl sends is the disconnect.
  EXPECT_TRUE(s.LastRequestArrives(PID_DISCONNECT));
}

TEST(KvctlPortSettings, AreLeftAsTheyWereOnAPortThatIsNoUnit) {
  RawPeer peer;  // answers nothing
  const int watcher = ::open(peer.Path().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(watcher, 0);
  termios before{};
  tcgetattr(watcher, &before);
  // Canonical mode, echo and 9600 baud give the port settings that kvctl would have to restore.
  before.c_lflag |= ICANON | ECHO;
  cfsetospeed(&before, B9600);
  cfsetispeed(&before, B9600);
  ASSERT_EQ(tcsetattr(watcher, TCSANOW, &before), 0);
  // Reads the settings back, so the comparison uses what the port actually holds, not only what
  // was requested.
  tcgetattr(watcher, &before);

  const Outcome r = Kvctl({"info", "--port", peer.Path()});
  EXPECT_EQ(r.status, 1);
  termios after{};
  tcgetattr(watcher, &after);
  // After kvctl gives up on a peer that never answers, each flag group and the speed must be as
  // they were before.
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(cfgetospeed(&after), B9600);
  ::close(watcher);
}

}  // namespace
}  // namespace kv
