// Interrupting kvctl with real signals while it works on the simulated unit: the command ends
// at its next step through its cleanup, disconnects, and leaves the unit answering and its
// files whole.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "agps/epo_packet.h"
#include "agps/http_test_server.h"
#include "link/private_temp_dir.h"
#include "protocol/sim_fixture.h"
#include "support/kvctl_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::KvctlProcess;

// Polls the condition every millisecond for up to 30 seconds and returns false on timeout, so
// callers wrap it in ASSERT_TRUE and a stuck run fails instead of hanging.
bool WaitFor(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Builds a Delay fault whose length comes from delayMs; with epo set the fault is marked for EPO
// packets and its third FaultOn argument is 0 instead of 1.
sim::Fault SlowReplies(uint8_t id, int delayMs, bool epo = false) {
  sim::Fault fault = testing::FaultOn(sim::FaultAction::Delay, id, epo ? 0 : 1, 0);
  fault.delayMs = delayMs;
  fault.epo = epo;
  return fault;
}

// The unit keeps its reply to the `occurrence`th request `id` until the test has signalled
// kvctl: a pending signal is handled before kvctl runs again, so the reply cannot carry kvctl
// past the step the test names.
sim::Fault HeldReply(uint8_t id, int occurrence) {
  return testing::FaultOn(sim::FaultAction::Hold, id, occurrence, 1);
}

// The order is needed: wait until exactly one reply is held, send the signal, then release, so the
// signal is already pending when kvctl gets the reply. Releasing first could let kvctl pass the
// named step.
void SignalWhileHeld(testing::SimSession& s, KvctlProcess& kvctl, int signo) {
  ASSERT_TRUE(WaitFor([&] { return s.sim.HeldReplies() == 1; }));
  kvctl.Signal(signo);
  s.sim.ReleaseHeld();
}

// Reads the file as raw bytes; a file that cannot be opened yields an empty string.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// After an interrupted command the unit takes the next one.
void ExpectTheUnitAnswers(testing::SimSession& s) {
  // A fresh kvctl run; exit status 0 shows the unit still answers after the interrupted command.
  KvctlProcess info({"info", "--port", s.sim.PortPath()});
  EXPECT_EQ(info.Wait(), 0) << info.Err();
}

// Each test gets its own simulated unit and its own private temporary directory.
class KvctlSignalTest : public ::testing::Test {
 protected:
  testing::SimSession s;
  PrivateTempDir dir{"kvtest-signal-"};
};

TEST_F(KvctlSignalTest, AnInterruptedExportDisconnectsAndKeepsTheOldFile) {
  // At 32 bytes a record and 256 records a chunk, 20000 records need 78.1, so 79 chunk reads;
  // holding the second read lets one chunk through before the signal.
  s.sim.SetLoggerRecords(testing::MakeLoggerRecords(20000));  // 79 chunks
  s.sim.AddFault(HeldReply(PID_SFM_READ, 2));
  const std::string path = dir.FilePath("logger.kml");
  std::ofstream(path) << "the old export";

  KvctlProcess kvctl({"logger", "export-kml", path, "--port", s.sim.PortPath()});
  SignalWhileHeld(s, kvctl, SIGINT);
  // 130 is 128 plus SIGINT's number 2, as a shell reports it.
  EXPECT_EQ(kvctl.Wait(), 130);
  EXPECT_TRUE(kvctl.Err().ends_with("kvctl: stopped by SIGINT\n")) << kvctl.Err();
  EXPECT_TRUE(s.LastRequestArrives(PID_DISCONNECT));
  // Fewer than 79 reads shows the export stopped early rather than finishing.
  EXPECT_LT(s.RequestsWithId(PID_SFM_READ).size(), 79u);
  EXPECT_EQ(ReadWhole(path), "the old export");
  // Only the old export remains in the directory, so no partial or temporary file was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
  ExpectTheUnitAnswers(s);
}

TEST_F(KvctlSignalTest, APlanUploadWhoseEraseWentOutIsFinishedFirst) {
  const std::string file = dir.FilePath("track.bin");
  const std::vector<uint8_t> track = s.sim.ReadFlash(0, kTrackBlockSize);  // recorded track 1
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(track.data()),
             static_cast<std::streamsize>(track.size()));
  // The erase request has reached the unit when its reply is held, so kvctl must write the whole
  // track before it ends.
  s.sim.AddFault(HeldReply(PID_SFM_ERASE, 1));

  KvctlProcess kvctl({"plan", "import-raw", "2", file, "--port", s.sim.PortPath()});
  SignalWhileHeld(s, kvctl, SIGHUP);
  // 129 is 128 plus SIGHUP's number 1.
  EXPECT_EQ(kvctl.Wait(), 129);
  EXPECT_TRUE(s.LastRequestArrives(PID_DISCONNECT));
  // The slot holds the whole new track, not an erased or half-written area.
  EXPECT_EQ(s.RequestsWithId(PID_SFM_WRITE_END).size(), 1u);
  // Only the point bytes, 16 per point, and the 32-byte trailer are compared; the bytes between
  // them are not checked.
  const uint16_t points = ReadTrailer(track.data()).pointCount;
  const std::vector<uint8_t> slot = s.sim.ReadFlash(0xC000, kTrackBlockSize);
  EXPECT_TRUE(std::equal(track.begin(), track.begin() + points * 16, slot.begin()));
  EXPECT_TRUE(std::equal(track.begin() + kTrailerOffset, track.begin() + kTrailerOffset + 32,
                         slot.begin() + kTrailerOffset));
  ExpectTheUnitAnswers(s);
}

TEST_F(KvctlSignalTest, ASignalBeforeTheEraseLeavesThePlannedTrackAsItWas) {
  const std::string file = dir.FilePath("track.bin");
  const std::vector<uint8_t> track = s.sim.ReadFlash(0, kTrackBlockSize);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(track.data()),
             static_cast<std::streamsize>(track.size()));
  const std::vector<uint8_t> before = s.sim.ReadFlash(0x8000, kTrackBlockSize);

  // Holding the connect reply puts the signal before any erase is sent, so the area at 0x8000 must
  // read back as it was before the run.
  s.sim.AddFault(HeldReply(PID_CONNECT_REQUEST, 1));
  KvctlProcess kvctl({"plan", "import-raw", "1", file, "--port", s.sim.PortPath()});
  SignalWhileHeld(s, kvctl, SIGINT);
  EXPECT_EQ(kvctl.Wait(), 130);
  EXPECT_TRUE(s.LastRequestArrives(PID_DISCONNECT));
  EXPECT_TRUE(s.RequestsWithId(PID_SFM_ERASE).empty());
  EXPECT_EQ(s.sim.ReadFlash(0x8000, kTrackBlockSize), before);
  ExpectTheUnitAnswers(s);
}

struct AgpsCase {
  const char* legend;
  int signo;
  // True once the run is where the signal should reach it.
  std::function<bool(sim::Kv70Sim&, test::HttpTestServer&)> ready;
};

class KvctlAgpsSignalTest : public KvctlSignalTest,
                            public ::testing::WithParamInterface<AgpsCase> {};

TEST_P(KvctlAgpsSignalTest, LeavesPassThroughAndPowersTheReceiverDown) {
  ::setenv("no_proxy", "127.0.0.1", 1);
  test::HttpTestServer epo, probe;
  ASSERT_TRUE(epo.Start());
  ASSERT_TRUE(probe.Start());
  probe.SetRoute("/", {});
  test::HttpTestServer::Route file;
  file.body.resize(kEpoFileSize);
  // Fills the body with a fixed pattern of bytes, the same on every run.
  for (size_t i = 0; i < file.body.size(); ++i) file.body[i] = static_cast<char>(i * 31 % 251);
  file.chunk = 2048;
  file.chunkDelayMs = 40;  // about two seconds
  epo.SetRoute("/EPO/MTK14.EPO", file);
  s.sim.SetEpoState(30, 100);
  s.sim.AddFault(SlowReplies(0, 3, true));  // the receiver takes its time over each packet

  KvctlProcess::Options options;
  // Any download kvctl leaves behind would land in the test's directory, which is checked for
  // emptiness below.
  options.env = {{"TMPDIR", dir.Path()}};
  KvctlProcess kvctl({"agps", "--port", s.sim.PortPath(), "--epo-url", epo.Url(), "--probe-url",
                      probe.Url() + "/"},
                     options);
  ASSERT_TRUE(WaitFor([&] { return GetParam().ready(s.sim, epo); }));
  kvctl.Signal(GetParam().signo);
  // A signalled kvctl exits with 128 plus the signal number.
  EXPECT_EQ(kvctl.Wait(), 128 + GetParam().signo) << kvctl.Err();
  EXPECT_TRUE(s.LastRequestArrives(PID_DISCONNECT));
  EXPECT_EQ(s.sim.PassThroughExits(), 1);
  EXPECT_EQ(s.sim.EpoClosingPackets(), 0);
  const auto ids = s.RequestIds();
  ASSERT_GE(ids.size(), 2u);
  // The request before the final disconnect must be the one powering the receiver down.
  EXPECT_EQ(ids[ids.size() - 2], PID_GPS_OFF);
  EXPECT_TRUE(fs::is_empty(dir.Path())) << "a download was left behind";
  ExpectTheUnitAnswers(s);
}

INSTANTIATE_TEST_SUITE_P(Stages, KvctlAgpsSignalTest,
                         ::testing::Values(AgpsCase{"DuringTheDownload", SIGTERM,
                                                    [](sim::Kv70Sim&, test::HttpTestServer& epo) {
                                                      return epo.BytesSent("/EPO/MTK14.EPO") > 0;
                                                    }},
                                           AgpsCase{"DuringTheUpload", SIGINT,
                                                    [](sim::Kv70Sim& unit, test::HttpTestServer&) {
                                                      return !unit.EpoData().empty();
                                                    }}),
                         [](const auto& info) { return std::string(info.param.legend); });

TEST_F(KvctlSignalTest, ASecondSignalEndsKvctlAtOnce) {
  s.sim.AddFault(HeldReply(PID_GPS_HIGH_BAUD, 1));
  KvctlProcess kvctl({"agps", "--port", s.sim.PortPath(), "--probe-url", "http://127.0.0.1:9/"});
  ASSERT_TRUE(WaitFor([&] { return s.sim.HeldReplies() == 1; }));
  // The byte count is taken before the release so the wait below sees only bytes sent by the
  // cleanup.
  const long before = s.sim.BytesReceived();
  SignalWhileHeld(s, kvctl, SIGINT);  // the start-up step ends, then the four-second cleanup
  // begins: its first "+" has arrived.
  ASSERT_TRUE(WaitFor([&] { return s.sim.BytesReceived() > before; }));
  kvctl.Signal(SIGTERM);
  EXPECT_EQ(kvctl.Wait(), 128 + SIGTERM);
  // The second signal ends kvctl at once, so its cleanup never reaches the disconnect request.
  EXPECT_TRUE(s.RequestsWithId(PID_DISCONNECT).empty());
}

}  // namespace
}  // namespace kv
