// The whole AGPS update against the simulated unit and its GPS receiver, with the EPO server
// and the connectivity probe on loopback HTTP servers. Each run takes at least four seconds
// (the cleanup pauses), so the cases are few and each checks a lot.
#include "agps/agps_update.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "agps/epo_packet.h"
#include "http_test_server.h"
#include "link/recording_feedback.h"
#include "protocol/device_state.h"
#include "protocol/messages.h"
#include "sim/kv70_sim.h"

namespace kv {
namespace {

const std::string kEpoPath = "/EPO/MTK14.EPO";

// A file of the EPO size whose bytes differ from packet to packet, so that a lost, doubled or
// reordered packet shows.
std::string EpoFile(size_t size = kEpoFileSize) {
  std::string bytes(size, '\0');
  uint32_t x = 0x12345678;
  for (char& b : bytes) {
    x = x * 1664525u + 1013904223u;
    b = static_cast<char>(x >> 24);
  }
  return bytes;
}

std::vector<uint8_t> RequestIds(sim::Kv70Sim& unit) {
  std::vector<uint8_t> ids;
  for (const auto& payload : unit.Requests()) ids.push_back(payload[0]);
  return ids;
}

// The progress values of the upload: one per packet, offset * 100 / 107520.
std::vector<int> UploadProgress() {
  std::vector<int> values;
  for (size_t offset = 0; offset < kEpoFileSize;) {
    offset += std::min<size_t>(kEpoPacketData, kEpoFileSize - offset);
    values.push_back(static_cast<int>(offset * 100 / kEpoFileSize));
  }
  return values;
}

const std::vector<int> kCleanupProgress = {25, 50, 75, 100, 0};

class AgpsUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("no_proxy", "127.0.0.1", 1);
    char tmp[] = "/tmp/kvtest-agps-tmp-XXXXXX";
    ASSERT_NE(::mkdtemp(tmp), nullptr);
    tmpDir = tmp;
    ::setenv("TMPDIR", tmp, 1);
    ASSERT_TRUE(unit.Start());
    state.serialComm = std::make_unique<TSerialComm>();
    ASSERT_TRUE(state.serialComm->OpenPort(unit.PortPath(), 115200));
    state.serialComm->Resume();
    ASSERT_TRUE(epoServer.Start());
    ASSERT_TRUE(probeServer.Start());
    probeServer.SetRoute("/", {});
    epoServer.SetRoute(kEpoPath, {EpoFile(), 200, std::string::npos, 16384, 0, {}});
  }
  void TearDown() override {
    state.serialComm.reset();
    unit.Stop();
    std::filesystem::remove_all(tmpDir);
  }

  AgpsReport Run() {
    AgpsOptions options;
    options.epoBaseUrl = epoServer.Url();
    options.probeUrl = probeServer.Url() + "/";
    options.enableCommands = [this](bool enabled) { enables.push_back(enabled); };
    return DownloadAgps(state, feedback, options);
  }

  // What every run ends with: pass-through left once by the four "+", the receiver powered
  // down, the window restored, the bar hidden before the one message, and no local copy left
  // behind.
  void ExpectCleanup(const std::string& message) {
    EXPECT_EQ(unit.PassThroughExits(), 1);
    ASSERT_FALSE(unit.Requests().empty());
    EXPECT_EQ(RequestIds(unit).back(), PID_GPS_OFF);
    ASSERT_GE(feedback.progressValues.size(), kCleanupProgress.size());
    EXPECT_TRUE(std::equal(kCleanupProgress.begin(), kCleanupProgress.end(),
                           feedback.progressValues.end() - kCleanupProgress.size()));
    EXPECT_EQ(feedback.events,
              (std::vector<std::string>{"progress:show", "cursor:busy", "cursor:default",
                                        "progress:hide", "message:" + message}));
    ASSERT_GE(feedback.progressTexts.size(), 3u);
    EXPECT_EQ(feedback.progressTexts.front(), "Preparing the GPS receiver");
    EXPECT_EQ(*(feedback.progressTexts.end() - 2), "Finishing");
    EXPECT_EQ(feedback.progressTexts.back(), "") << "the bar's text is cleared with it";
    EXPECT_FALSE(feedback.busy);
    EXPECT_FALSE(feedback.progressVisible);
    ASSERT_FALSE(enables.empty());
    EXPECT_TRUE(enables.back());
    EXPECT_TRUE(std::filesystem::is_empty(tmpDir)) << "a local copy was left in " << tmpDir;
  }

  sim::Kv70Sim unit;
  DeviceState state;
  test::HttpTestServer epoServer;
  test::HttpTestServer probeServer;
  RecordingFeedback feedback;
  std::vector<bool> enables;
  std::string tmpDir;
};

TEST_F(AgpsUpdateTest, IncompleteDataAreReplacedAndTheReceiverGetsTheFileIntact) {
  unit.SetEpoState(55, 1);  // fresh, but one set short
  sim::Fault nak;
  nak.action = sim::FaultAction::EpoNak;
  nak.epo = true;
  nak.occurrence = 5 + 1;  // packet 5, once: it must come again with sequence 5
  unit.AddFault(nak);

  AgpsReport report = Run();

  EXPECT_EQ(report.result, AgpsResult::Updated);
  EXPECT_EQ(report.message, "Successfully updated AGPS.");
  ExpectCleanup("Successfully updated AGPS.");
  EXPECT_EQ(enables, (std::vector<bool>{false, true}));
  EXPECT_EQ(epoServer.Hits(kEpoPath), 1);

  // 598 packets of 180 bytes: the file in order, then the last packet's 120 zero bytes.
  const std::vector<uint8_t> received = unit.EpoData();
  ASSERT_EQ(received.size(), 598u * 180u);
  const std::string text = EpoFile();
  const std::vector<uint8_t> file(text.begin(), text.end());
  const auto mismatch = std::mismatch(file.begin(), file.end(), received.begin());
  EXPECT_EQ(mismatch.first - file.begin(), static_cast<long>(file.size()))
      << "the received data differ from there on";
  EXPECT_TRUE(std::all_of(received.begin() + kEpoFileSize, received.end(),
                          [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(unit.EpoClosingPackets(), 1);

  EXPECT_EQ(RequestIds(unit), (std::vector<uint8_t>{PID_GPS_OFF, PID_GPS_ON, PID_GPS_HIGH_BAUD,
                                                    PID_GPS2VCOM_ON, PID_GPS_OFF}));
  // Five frames of 9 bytes, PMTK607 and PMTK253, 598 packets, the one sent again, the
  // closing packet, and the four "+".
  EXPECT_EQ(unit.BytesReceived(), 5 * 9 + 13 + 22 + (598 + 1 + 1) * 191 + 4);

  // 0 20 40 60 80 90 95, the download rising to 100, the upload, the cleanup.
  const std::vector<int>& p = feedback.progressValues;
  const std::vector<int> start = {0, 20, 40, 60, 80, 90, 95};
  const std::vector<int> upload = UploadProgress();
  ASSERT_GT(p.size(), start.size() + upload.size() + kCleanupProgress.size());
  EXPECT_TRUE(std::equal(start.begin(), start.end(), p.begin()));
  const auto uploadBegin = p.end() - kCleanupProgress.size() - upload.size();
  EXPECT_TRUE(std::equal(upload.begin(), upload.end(), uploadBegin));
  const std::vector<int> download(p.begin() + start.size(), uploadBegin);
  ASSERT_FALSE(download.empty());
  EXPECT_TRUE(std::is_sorted(download.begin(), download.end()));
  EXPECT_EQ(download.back(), 100);

  // The bar names its phase: the download, then every packet by its number.
  std::vector<std::string> phases = {"Preparing the GPS receiver",
                                     "Downloading the assisted-GPS data"};
  for (int packet = 1; packet <= 598; ++packet) {
    phases.push_back("Sending to KV-70: packet " + std::to_string(packet) + " of 598");
  }
  phases.insert(phases.end(), {"Finishing", ""});
  EXPECT_EQ(feedback.progressTexts, phases);
}

TEST_F(AgpsUpdateTest, CurrentDataAreLeftAloneAndTheStartUpIsTriedAgain) {
  unit.SetEpoState(56, 23);
  sim::Fault drop;
  drop.action = sim::FaultAction::Drop;
  drop.requestId = PID_GPS_ON;  // the first attempt goes unanswered
  unit.AddFault(drop);

  AgpsReport report = Run();

  EXPECT_EQ(report.result, AgpsResult::UpToDate);
  EXPECT_EQ(report.message, "AGPS data is up to date.");
  ExpectCleanup("AGPS data is up to date.");
  EXPECT_EQ(enables, (std::vector<bool>{true}));
  EXPECT_EQ(epoServer.Hits(kEpoPath), 0);
  EXPECT_EQ(probeServer.Hits("/"), 0);
  EXPECT_TRUE(unit.EpoData().empty());
  EXPECT_EQ(RequestIds(unit),
            (std::vector<uint8_t>{PID_GPS_OFF, PID_GPS_ON, PID_GPS_OFF, PID_GPS_ON,
                                  PID_GPS_HIGH_BAUD, PID_GPS2VCOM_ON, PID_GPS_OFF}));
  EXPECT_EQ(unit.BytesReceived(), 7 * 9 + 13 + 4);  // seven frames, PMTK607, four "+"
  EXPECT_EQ(feedback.progressValues,
            (std::vector<int>{0, 20, 20, 40, 60, 80, 90, 95, 25, 50, 75, 100, 0}));
}

TEST_F(AgpsUpdateTest, AUnitUnpluggedDuringTheUploadEndsInASendFailure) {
  unit.SetEpoState(40, 200);
  sim::Fault vanish;
  vanish.action = sim::FaultAction::Vanish;
  vanish.epo = true;
  vanish.occurrence = 100 + 1;  // the port closes instead of acknowledging packet 100
  unit.AddFault(vanish);

  AgpsReport report = Run();

  EXPECT_EQ(report.result, AgpsResult::Failed);
  EXPECT_EQ(feedback.messages, std::vector<std::string>{"Fail to send data"});
  EXPECT_TRUE(unit.Vanished());
  EXPECT_EQ(unit.EpoData().size(), 100u * 180u);
  // The cleanup still ran: its first write failed, so no pause and no step of the bar.
  EXPECT_EQ(feedback.progressValues.back(), 0);
  EXPECT_EQ(feedback.progressValues[feedback.progressValues.size() - 2],
            static_cast<int>(100 * 180 * 100 / kEpoFileSize));
  EXPECT_EQ(feedback.events.end()[-2], "progress:hide") << "no failure beside a full bar";
  EXPECT_EQ(feedback.events.back(), "message:Fail to send data");
  EXPECT_FALSE(feedback.busy);
  EXPECT_EQ(enables, (std::vector<bool>{false, true}));
  EXPECT_TRUE(std::filesystem::is_empty(tmpDir));
}

struct FailureCase {
  const char* legend;
  std::function<void(AgpsUpdateTest&, sim::Kv70Sim&, test::HttpTestServer& epo,
                     test::HttpTestServer& probe)>
      arrange;
  const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.legend; }

class AgpsFailureTest : public AgpsUpdateTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AgpsFailureTest, EndsWithItsMessageAndCleansUp) {
  unit.SetEpoState(56, 30);  // a day and more old
  GetParam().arrange(*this, unit, epoServer, probeServer);

  AgpsReport report = Run();

  EXPECT_EQ(report.result, AgpsResult::Failed);
  EXPECT_EQ(report.message, GetParam().message);
  EXPECT_EQ(feedback.messages, std::vector<std::string>{GetParam().message});
  ExpectCleanup(GetParam().message);
  EXPECT_TRUE(unit.EpoData().empty());
  EXPECT_EQ(unit.EpoClosingPackets(), 0);
}

test::HttpTestServer::Route Served(std::string body) {
  test::HttpTestServer::Route route;
  route.body = std::move(body);
  return route;
}

const FailureCase kFailures[] = {
    {"file one byte short",
     [](auto&, auto&, auto& epo, auto&) { epo.SetRoute(kEpoPath, Served(EpoFile(107519))); },
     "Bad AGPS file."},
    {"file one byte long",
     [](auto&, auto&, auto& epo, auto&) { epo.SetRoute(kEpoPath, Served(EpoFile(107521))); },
     "Bad AGPS file."},
    {"server stops mid-file",
     [](auto&, auto&, auto& epo, auto&) {
       auto route = Served(EpoFile());
       route.cutAfter = 50000;
       epo.SetRoute(kEpoPath, route);
     },
     "Failed to get AGPS file."},
    {"internet lost during the download",
     [](auto&, auto&, auto& epo, auto& probe) {
       auto route = Served(EpoFile());
       route.chunk = 8192;
       route.chunkDelayMs = 30;
       // The body stalls when the connection goes: the probe is asked once the download
       // has moved no byte for a second.
       route.midway = [&probe] { probe.Stop(); };
       route.stallMidway = true;
       epo.SetRoute(kEpoPath, route);
     },
     "Failed to get AGPS file."},
    {"a text page of the EPO size",
     [](auto&, auto&, auto& epo, auto&) {
       std::string page = "<!DOCTYPE html>\n<html><body>Please log in.</body></html>\n";
       page.resize(kEpoFileSize, ' ');
       epo.SetRoute(kEpoPath, Served(page));
     },
     "Bad AGPS file."},
    {"an endless body",
     [](auto&, auto&, auto& epo, auto&) {
       auto route = Served(EpoFile(8192));
       route.endless = true;
       epo.SetRoute(kEpoPath, route);
     },
     "Bad AGPS file."},
    {"no internet", [](auto&, auto&, auto&, auto& probe) { probe.Stop(); },
     "Failed to connect internet."},
    {"power-off unanswered replaces up to date",
     [](auto&, auto& unit, auto&, auto&) {
       unit.SetEpoState(56, 2);
       sim::Fault drop;
       drop.requestId = PID_GPS_OFF;
       drop.occurrence = 2;  // the cleanup's
       unit.AddFault(drop);
     },
     "Debug Msg: Failed to wait GPS_OFF."},
};

INSTANTIATE_TEST_SUITE_P(Paths, AgpsFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) {
                           std::string name = info.param.legend;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace kv
