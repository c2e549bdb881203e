// The pieces of the AGPS update on their own: EPO packets on a raw pseudo-terminal, the
// status report and the one-day rule, the file size, and the download helper against a
// loopback HTTP server.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "agps/agps_update.h"
#include "agps/download_progress.h"
#include "agps/epo_packet.h"
#include "agps/epo_status.h"
#include "agps/file_size.h"
#include "agps/url_download.h"
#include "http_test_server.h"
#include "link/private_temp_dir.h"
#include "link/recording_feedback.h"
#include "link/serial_comm.h"
#include "support/raw_peer.h"

namespace kv {
namespace {

// A link whose far end the test reads directly.
struct PeerLink {
  // Opens the serial side on the peer's path and resumes it. A failed open is only recorded as a
  // test failure, and the test goes on with the link as it is.
  PeerLink() {
    EXPECT_TRUE(comm.OpenPort(peer.Path(), 115200));
    comm.Resume();
  }
  // Takes the count first but passes it on as peer.Read(ms, count). Callers ask for one byte more
  // than they expect, so an over-long write shows up as a wrong length.
  std::vector<uint8_t> Read(size_t count, int ms) { return peer.Read(ms, count); }
  RawPeer peer;
  TSerialComm comm;
};

// XOR over the half-open range [from, to); an empty range gives 0. The tests use it to check the
// packet's checksum byte, which covers bytes 2 to 187.
uint8_t XorOf(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
  uint8_t x = 0;
  for (size_t i = from; i < to; ++i) x ^= bytes[i];
  return x;
}

TEST(SendEpoPacket, WritesTheLastDataPacketAndTheClosingPacket) {
  struct Case {
    const char* legend;
    uint16_t seq;
    uint16_t count;
    std::vector<uint8_t> head;  // bytes 0-7
  };
  // The two heads differ only in their last two bytes, which follow the sequence number (597 gives
  // 0x55 0x02, 0xFFFF gives 0xFF 0xFF). The 60 bytes of the last data packet leave 120 bytes of
  // padding.
  const Case cases[] = {
      {"last data packet", 597, 60, {0x04, 0x24, 0xBF, 0x00, 0xD2, 0x02, 0x55, 0x02}},
      {"closing packet", 0xFFFF, 0, {0x04, 0x24, 0xBF, 0x00, 0xD2, 0x02, 0xFF, 0xFF}},
  };
  // 0xA5 ^ i makes each byte differ from its neighbours, so a shifted or dropped byte fails the
  // comparison.
  std::vector<uint8_t> data(kEpoPacketData);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0xA5 ^ i);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    PeerLink peer;
    // The closing packet carries no data, so it is sent with a null pointer and a count of 0.
    ASSERT_TRUE(SendEpoPacket(&peer.comm, c.seq, c.count ? data.data() : nullptr, c.count));
    std::vector<uint8_t> packet = peer.Read(kEpoPacketSize + 1, 300);
    ASSERT_EQ(packet.size(), kEpoPacketSize);
    EXPECT_EQ(std::vector<uint8_t>(packet.begin(), packet.begin() + 8), c.head);
    // Data fill bytes 8 to 8+count, and zeros run up to 188. For count 60 that is data at 8..67
    // and zeros at 68..187.
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + c.count, packet.begin() + 8));
    EXPECT_TRUE(std::all_of(packet.begin() + 8 + c.count, packet.begin() + 188,
                            [](uint8_t b) { return b == 0; }));
    // After the XOR of bytes 2..187 come CR and LF, which makes 191 bytes in all. That is why the
    // read at 473 asks for kEpoPacketSize + 1 and expects exactly kEpoPacketSize.
    EXPECT_EQ(packet[188], XorOf(packet, 2, 188));
    EXPECT_EQ(packet[189], 0x0D);
    EXPECT_EQ(packet[190], 0x0A);
  }
}

// 181 bytes is one above the packet's data room. The refusal must come before any byte is written,
// which the 100 ms read checks. A null link is refused even with a full 180 bytes.
TEST(SendEpoPacket, RefusesMoreThan180BytesWithoutWriting) {
  PeerLink peer;
  std::vector<uint8_t> data(181, 1);
  EXPECT_FALSE(SendEpoPacket(&peer.comm, 0, data.data(), 181));
  EXPECT_TRUE(peer.Read(1, 100).empty());
  EXPECT_FALSE(SendEpoPacket(nullptr, 0, data.data(), 180));
}

TEST(EpoStatus, ReadsTheReportAndAppliesTheOneDayRule) {
  const std::string report = "$PMTK707,56,2345,86400,1,2,3,4,5,6*1F\r\n";
  EpoStatus read = ParseEpoStatus(reinterpret_cast<const uint8_t*>(report.data()), report.size());
  EXPECT_EQ(read.sets, 56);
  EXPECT_EQ(read.week, 2345);
  EXPECT_EQ(read.timeOfWeek, 86400);
  // The start is a fixed base plus week x 604800 plus the time of week. For this report that is
  // 315964800 + 2345 x 604800 + 86400.
  EXPECT_EQ(EpoStartUnix(read), 315964800 + 2345LL * 604800 + 86400);

  struct Case {
    const char* legend;
    int sets;
    int64_t ageSeconds;
    bool current;
  };
  // Data is current only with all 56 sets and an age below 86400 seconds. 86399 passes and 86400
  // fails, so the limit is strict. A start in the future counts as current.
  const Case cases[] = {
      {"all sets, 23 hours old", 56, 23 * 3600, true},
      {"all sets, one second short of a day", 56, 86399, true},
      {"all sets, exactly a day old", 56, 86400, false},
      {"55 sets, fresh", 55, 3600, false},
      {"no sets", 0, 0, false},
      {"all sets, starting in the future", 56, -3600, true},
  };
  // The sets of `base` serve only to compute `start`. Each case puts in its own count.
  const EpoStatus base{0, 2345, 86400};
  const int64_t start = EpoStartUnix(base);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    EXPECT_EQ(EpoIsCurrent(EpoStatus{c.sets, base.week, base.timeOfWeek}, start + c.ageSeconds),
              c.current);
  }

  // A report that cannot be read gives 0 sets, which the cases above show is never current.
  const std::string garbled = "$PMTK707,x\r\n";
  EXPECT_EQ(ParseEpoStatus(reinterpret_cast<const uint8_t*>(garbled.data()), garbled.size()).sets,
            0);
}

// The position is set to 100 before measuring, so the test can check that FileSizeOf puts it back
// rather than leaving it at the end.
TEST(FileSizeOf, MeasuresAndKeepsThePosition) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::vector<uint8_t> bytes(1234, 7);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fseek(file, 100, SEEK_SET);
  EXPECT_EQ(FileSizeOf(file), 1234);
  EXPECT_EQ(std::ftell(file), 100);
  std::fclose(file);
}

// Only bytes that are all text are refused. CR, LF, tab, form feed, vertical tab and UTF-8 count
// as text. A single 0x02 after 1000 letters, or a DEL, is enough to pass as EPO data.
TEST(LooksLikeEpoData, RefusesTextOnly) {
  struct Case {
    const char* legend;
    std::string bytes;
    bool epo;
  };
  std::string record(60, '\0');
  record[0] = '\x5A';
  record[1] = '\x2F';
  record[2] = '\x06';
  record[3] = '\x01';  // satellite 1
  const Case cases[] = {
      {"an EPO record", record, true},
      {"an HTML page", "<html>\r\n<body>\tNot found</body></html>\n", false},
      {"UTF-8 text", "Übersicht \xE3\x81\x82\n\f\v", false},
      {"text with one control byte", std::string(1000, 'a') + '\x02', true},
      {"text with DEL", "abc\x7F", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    EXPECT_EQ(LooksLikeEpoData(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()),
              c.epo);
  }
}

// A trailing slash on the base is not doubled.
TEST(EpoFileUrl, AppendsTheFixedPath) {
  EXPECT_EQ(EpoFileUrl("http://127.0.0.1:8080"), "http://127.0.0.1:8080/EPO/MTK14.EPO");
  EXPECT_EQ(EpoFileUrl("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/EPO/MTK14.EPO");
}

// A cap of 1 << 20 bytes (1,048,576) and a 30-second deadline. The cap test below shows the first
// field is the byte limit and the second the overall deadline.
constexpr DownloadLimits kTestLimits{1 << 20, std::chrono::seconds(30)};

// `server` serves the files, and `probe` answers "/" as the connection check that DownloadProgress
// asks.
class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(probe.Start());
    probe.SetRoute("/", {});
  }
  std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  test::HttpTestServer server;
  test::HttpTestServer probe;
  RecordingFeedback feedback;
  PrivateTempDir folder{"kvtest-download-"};
};

TEST_F(DownloadTest, FetchesTheFileAndMovesTheBar) {
  std::string body(100000, '\0');
  // i * 7 wraps every 256 bytes with a changing phase, so a misplaced chunk would change the file.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
  server.SetRoute("/file", {body, 200, std::string::npos, 16384, 5, {}});
  DownloadProgress progress(feedback, probe.Url() + "/");
  const std::string path = folder.FilePath("file");
  ASSERT_EQ(DownloadUrlToFile(server.Url() + "/file", path, kTestLimits, &progress),
            DownloadResult::Ok);
  EXPECT_EQ(ReadFile(path), body);
  ASSERT_FALSE(feedback.progressValues.empty());
  EXPECT_TRUE(std::is_sorted(feedback.progressValues.begin(), feedback.progressValues.end()));
  EXPECT_EQ(feedback.progressValues.back(), 100);
  // The probe is asked at least once during a download that reports progress.
  EXPECT_GE(probe.Hits("/"), 1);
}

TEST_F(DownloadTest, FailsOnHttpErrorsAndShortBodies) {
  // /short announces 5000 bytes but is cut after 2000. /gone answers 404, and /missing has no
  // route, so the server answers 404 for it too. None may leave a file.
  server.SetRoute("/short", {std::string(5000, 'x'), 200, 2000, 0, 0, {}});
  server.SetRoute("/gone", {"not here", 404, std::string::npos, 0, 0, {}});
  for (const char* name : {"/short", "/gone", "/missing"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DownloadUrlToFile(server.Url() + name, folder.FilePath("f"), kTestLimits, nullptr),
              DownloadResult::Failed);
    EXPECT_FALSE(std::filesystem::exists(folder.FilePath("f")));
  }
  // A non-HTTP URL is refused as a failure, not fetched.
  EXPECT_EQ(DownloadUrlToFile("file:///etc/hostname", folder.FilePath("f"), kTestLimits, nullptr),
            DownloadResult::Failed);
}

TEST_F(DownloadTest, ProgressReportsAndTheProbeDecides) {
  auto now = std::chrono::steady_clock::now();
  // The injected clock lets the test move time by hand, with no real sleeps.
  DownloadProgress progress(feedback, probe.Url() + "/", [&now] { return now; });
  EXPECT_TRUE(progress.OnProgress(0, 0));  // total unknown: the bar stays
  EXPECT_TRUE(feedback.progressValues.empty());
  // 26880 of 107520 bytes is exactly 25%.
  EXPECT_TRUE(progress.OnProgress(107520, 26880));
  EXPECT_EQ(feedback.progressValues, (std::vector<int>{25}));
  probe.Stop();
  // While bytes arrive the probe waits ten seconds; once the download stalls for a second it
  // is asked again, and its failure aborts the download.
  EXPECT_TRUE(progress.OnProgress(107520, 53760));
  // 1100 ms with no new bytes passes the one-second stall limit. The stopped probe is then asked,
  // and its failure makes OnProgress return false.
  now += std::chrono::milliseconds(1100);
  EXPECT_FALSE(progress.OnProgress(107520, 53760));
  EXPECT_FALSE(ProbeConnection(probe.Url() + "/"));
}

TEST_F(DownloadTest, AStopRequestAbortsTheDownload) {
  // An empty probe URL is enough here, because only the cancel flag is tested.
  DownloadProgress progress(feedback, "");
  EXPECT_TRUE(progress.OnProgress(107520, 100));
  feedback.cancelled = true;
  EXPECT_FALSE(progress.OnProgress(107520, 200));
}

// A chunk of 0 sends the whole body at once, and a delay of 0 means no pause between chunks.
test::HttpTestServer::Route Body(std::string body, size_t chunk = 0, int delayMs = 0) {
  test::HttpTestServer::Route route;
  route.body = std::move(body);
  route.chunk = chunk;
  route.chunkDelayMs = delayMs;
  return route;
}

// The cap is 100000 bytes. 100000 passes, 100001 is TooLarge from its length alone, and the
// endless body is stopped as it grows.
TEST_F(DownloadTest, ABodyAboveTheCapIsRefusedAndLeavesNoFile) {
  auto endless = Body(std::string(4096, 'e'), 4096);
  endless.endless = true;  // no length: only the cap can end it
  server.SetRoute("/endless", endless);
  server.SetRoute("/long", Body(std::string(100001, 'l')));  // its length says it at once
  server.SetRoute("/exact", Body(std::string(100000, 'x')));
  const DownloadLimits limits{100000, std::chrono::seconds(30)};
  const std::string path = folder.FilePath("f");
  for (const char* name : {"/endless", "/long"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DownloadUrlToFile(server.Url() + name, path, limits, nullptr),
              DownloadResult::TooLarge);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "a partial file was left";
  }
  // Under 4 MiB sent shows the client stopped reading soon after the cap, rather than draining the
  // body.
  EXPECT_LT(server.BytesSent("/endless"), 4u * 1024 * 1024);
  EXPECT_EQ(DownloadUrlToFile(server.Url() + "/exact", path, limits, nullptr), DownloadResult::Ok);
  EXPECT_EQ(std::filesystem::file_size(path), 100000u);
  // The saved file is readable and writable by its owner only.
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(DownloadTest, TheDeadlineEndsATrickle) {
  // 2 bytes every 100 ms: 10,000 bytes would take over eight minutes.
  server.SetRoute("/trickle", Body(std::string(10000, 't'), 2, 100));
  DownloadProgress progress(feedback, probe.Url() + "/");
  const std::string path = folder.FilePath("f");
  // A two-second deadline ends the download well before the trickle could finish.
  EXPECT_EQ(DownloadUrlToFile(server.Url() + "/trickle", path, {1 << 20, std::chrono::seconds(2)},
                              &progress),
            DownloadResult::Failed);
  EXPECT_FALSE(std::filesystem::exists(path));
  // Bytes kept arriving: the probe was asked once, not at every step.
  EXPECT_EQ(probe.Hits("/"), 1);
}

}  // namespace
}  // namespace kv
