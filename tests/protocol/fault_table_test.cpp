// One table of faults against the simulated unit: replies dropped, late, corrupted or with the
// wrong ID, the unit vanishing in the middle of a procedure, and a full receive ring. Every row
// checks what the user is told, whether the port is left open, that the procedure ends within
// its time-outs (plus a wide margin for a loaded machine), and that nothing is left half-valid:
// no planned track whose trailer reached the unit before its points, no image flag over data
// the unit did not send, no export file after a failure.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "agps/agps_update.h"
#include "agps/epo_packet.h"
#include "agps/http_test_server.h"
#include "export/exports.h"
#include "export/raw_file.h"
#include "link/exchange.h"
#include "protocol/memory.h"
#include "protocol/sim_fixture.h"
#include "protocol/upload.h"
#include "support/eventually.h"

// The rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace kv {
namespace {

using sim::FaultAction;
using testing::MakeLoggerRecords;
using testing::SimSession;

constexpr size_t kLoggerRecords = 300;  // two read chunks: 8192 and 1408 bytes
constexpr uint16_t kPlanPoints = 100;   // seven point blocks
constexpr int kPlanSlot = 1;
constexpr uint32_t kPlanAddress = kPlanTrackAddress + kPlanSlot * kTrackAreaSize;
constexpr int kMarginMs = 3000;  // the machine is shared; the bound is what matters
constexpr uint32_t kFourChunkRecords = 4 * kMaxReadChunk / kLoggerRecordSize;

sim::Fault On(FaultAction action, uint8_t id, int occurrence, int delayMs = 0) {
  sim::Fault fault = testing::FaultOn(action, id, occurrence, 1);
  fault.delayMs = delayMs;
  return fault;
}

// Replies to `count` requests from the `occurrence`-th on (0: all) come `delayMs` late.
sim::Fault Late(uint8_t id, int occurrence, int count, int delayMs) {
  sim::Fault fault = testing::FaultOn(FaultAction::Delay, id, occurrence, count);
  fault.delayMs = delayMs;
  return fault;
}

// A planned track whose points all differ, finished as the program finishes one.
std::vector<uint8_t> PlanBlock() {
  std::vector<uint8_t> block(kTrackBlockSize);
  for (uint16_t i = 0; i < kPlanPoints; ++i) {
    TrackPoint point{0x28000000u + i,
                     250000000 + i * 7,
                     1215000000 - i * 5,
                     static_cast<uint16_t>(1000 + i),
                     0xFF,
                     0};
    WriteTrackPoint(block.data(), i, point);
  }
  FinishPlanBlock(block.data(), kPlanPoints, 4321, 0x28000000u);
  return block;
}

// What a row's procedure works with and leaves behind.
struct Context {
  SimSession& s;
  std::string dir;  // a private folder for files and downloads
  std::vector<uint8_t> block = PlanBlock();

  std::string File(const char* name) const { return dir + "/" + name; }
  std::vector<uint8_t> Flash(uint32_t address, uint32_t count) {
    return s.sim.ReadFlash(address, count);
  }
};

struct FaultRow {
  const char* name;
  bool connectFirst = true;  // the fault hits a procedure of a connected unit
  std::vector<sim::Fault> faults;
  long vanishAfterBytes = -1;
  std::function<void(Context&)> prepare;  // runs before the faults are armed
  std::function<bool(Context&)> act;
  bool ok = false;
  std::vector<std::string> messages;
  bool portOpen = true;
  int boundMs = 0;  // the longest the procedure may take by its time-outs
  std::function<void(Context&)> intact;
};

void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

// --- what the rows check afterwards ---------------------------------------------------------

// Either the unit's area holds no track (marker erased), or it holds every point and the
// trailer exactly as sent: a trailer never stands over missing points.
void ExpectNoTrailerBeforePoints(Context& c) {
  const auto flash = c.Flash(kPlanAddress, kTrackBlockSize);
  if (flash[kTrailerOffset] != kTrackMarker) return;
  EXPECT_TRUE(std::equal(c.block.begin(), c.block.begin() + kPlanPoints * 16, flash.begin()))
      << "the trailer is on the unit but some points are not";
  EXPECT_TRUE(std::equal(c.block.begin() + kTrailerOffset, c.block.begin() + kTrailerOffset + 32,
                         flash.begin() + kTrailerOffset));
}

void ExpectAreaEmpty(Context& c) {
  EXPECT_EQ(c.Flash(kPlanAddress + kTrailerOffset, 1)[0], 0xFF) << "the area reads as a track";
}

void ExpectPlanOnUnit(Context& c) {
  const auto flash = c.Flash(kPlanAddress, kTrackBlockSize);
  EXPECT_TRUE(std::equal(c.block.begin(), c.block.begin() + kPlanPoints * 16, flash.begin()));
  EXPECT_TRUE(std::equal(c.block.begin() + kTrailerOffset, c.block.begin() + kTrailerOffset + 32,
                         flash.begin() + kTrailerOffset));
}

void ExpectLoggerImageIsTheUnits(Context& c) {
  ASSERT_TRUE(c.s.state.loggerRead);
  const uint32_t bytes = c.s.state.loggerRecordCount * kLoggerRecordSize;
  EXPECT_TRUE(std::equal(c.s.state.loggerImage.begin(), c.s.state.loggerImage.begin() + bytes,
                         c.Flash(kLoggerAddress, bytes).begin()))
      << "the logger image differs from the unit's flash";
}

void ExpectTrackImageIsTheUnits(Context& c) {
  ASSERT_TRUE(c.s.state.activeTracksRead);
  EXPECT_TRUE(std::equal(c.s.state.trackImage.begin(),
                         c.s.state.trackImage.begin() + 2 * kTrackAreaSize,
                         c.Flash(kActiveTrackAddress, 2 * kTrackAreaSize).begin()));
}

// A read that failed leaves its flag clear; one that succeeded holds the unit's bytes.
void ExpectLoggerFlagHonest(Context& c) {
  if (c.s.state.loggerRead) ExpectLoggerImageIsTheUnits(c);
}

void ExpectNoFile(Context& c) {
  EXPECT_FALSE(std::filesystem::exists(c.File("out.kml"))) << "a failed export left a file";
}

// --- the rows -------------------------------------------------------------------------------

bool ReadLoggerRow(Context& c) { return EnsureLogger(c.s.state, c.s.feedback); }

void ReadLoggerFirst(Context& c) { ASSERT_TRUE(EnsureLogger(c.s.state, c.s.feedback)); }

// A logger of four full chunks: a reply taken for the wrong chunk has the right length.
void FourChunkLogger(Context& c) {
  c.s.sim.SetLoggerRecords(MakeLoggerRecords(kFourChunkRecords));
  c.s.state.loggerRecordCount = kFourChunkRecords;
}

bool UploadRow(Context& c) {
  std::copy(c.block.begin(), c.block.end(), c.s.state.PlanBlock(kPlanSlot));
  return WritePlanTrack(c.s.state, c.s.state.PlanBlock(kPlanSlot), kPlanAddress, c.s.feedback);
}

// The same as the windows write a route: one message says why it failed and what the slot
// holds now.
bool UploadTellingRow(Context& c) {
  std::copy(c.block.begin(), c.block.end(), c.s.state.PlanBlock(kPlanSlot));
  PlanWriteReport report;
  if (WritePlanTrack(c.s.state, c.s.state.PlanBlock(kPlanSlot), kPlanAddress, c.s.feedback,
                     report)) {
    return true;
  }
  c.s.feedback.ShowMessage(PlanWriteFailureText(report, kPlanSlot));
  return false;
}

// Connect timing: handshake two attempts of request, pause and confirmation, then the seven
// replies of 500 ms (information, version, settings, four POIs).
constexpr int kConnectBoundMs = 2 * (1000 + 1500 + 800) + 7 * 500;
// A read chunk: three attempts of 1000 ms.
constexpr int kChunkBoundMs = 3 * 1000;
// An upload of seven point blocks: erase, begin, blocks with three tries, trailer, end.
constexpr int kUploadBoundMs = 1000 + 500 + 7 * 3 * 1000 + 1000 + 500;
// Writing a point block costs one request and its acknowledgement.
constexpr int kSfmWritesBeforeTrailer = (kPlanPoints * 16 + 239) / 240;

std::vector<FaultRow> Rows() {
  std::vector<FaultRow> rows;

  // Connect.
  rows.push_back({.name = "ConnectRequestAnsweredLate",
                  .connectFirst = false,
                  .faults = {On(FaultAction::Delay, PID_CONNECT_REQUEST, 1, 1300)},
                  .act = [](Context& c) { return Connect(c.s.state, c.s.feedback); },
                  .ok = true,
                  .messages = {},
                  .boundMs = kConnectBoundMs,
                  // The late PID_CONNECT_READY is still in the ring when the next command
                  // starts: it costs that command one attempt and nothing else.
                  .intact =
                      [](Context& c) {
                        ASSERT_TRUE(
                            testing::Eventually([&c] { return c.s.sim.RepliesOnTheWay() == 0; }));
                        EXPECT_TRUE(EnsureActiveTracks(c.s.state, c.s.feedback));
                        ExpectTrackImageIsTheUnits(c);
                        EXPECT_TRUE(c.s.feedback.messages.empty());
                      }});
  rows.push_back({.name = "ConnectPoiReplyCorrupted",
                  .connectFirst = false,
                  .faults = {On(FaultAction::Corrupt, PID_GET_POI, 2)},
                  .act = [](Context& c) { return Connect(c.s.state, c.s.feedback); },
                  .messages = {"Debug Msg: Fail to get POI data."},
                  .portOpen = false,
                  .boundMs = kConnectBoundMs,
                  .intact = [](Context& c) { EXPECT_FALSE(c.s.state.linked); }});
  rows.push_back({.name = "ConnectUnitVanishes",
                  .connectFirst = false,
                  .faults = {On(FaultAction::Vanish, PID_GET_SETTINGS, 1)},
                  .act = [](Context& c) { return Connect(c.s.state, c.s.feedback); },
                  .messages = {"Fail to send data"},
                  .portOpen = false,
                  .boundMs = kConnectBoundMs,
                  .intact =
                      [](Context& c) {
                        EXPECT_FALSE(c.s.state.linked);
                        EXPECT_EQ(c.s.state.connectedPort, -1);
                        EXPECT_EQ(c.s.state.firmwareVersion, "V1.00");  // read before
                      }});

  // Memory read.
  rows.push_back({.name = "ReadReplyLateWithinTimeOut",
                  .faults = {On(FaultAction::Delay, PID_SFM_READ, 1, 600)},
                  .act = ReadLoggerRow,
                  .ok = true,
                  .boundMs = 2 * kChunkBoundMs,
                  .intact = [](Context& c) {
                    ExpectLoggerImageIsTheUnits(c);
                    EXPECT_EQ(c.s.RequestsWithId(PID_SFM_READ).size(), 2u);  // no repeat
                  }});
  // The first chunk's reply comes after its wait gave up and the repeated request was
  // answered; it then arrives while the second chunk is awaited.
  rows.push_back({.name = "ReadReplyLateAfterTheRepeat",
                  .faults = {On(FaultAction::Delay, PID_SFM_READ, 1, 1500),
                             On(FaultAction::Delay, PID_SFM_READ, 3, 800)},
                  .act = ReadLoggerRow,
                  .ok = true,
                  .boundMs = 2 * kChunkBoundMs,
                  .intact = ExpectLoggerFlagHonest});
  // The first reply comes just after its wait gave up, the next ones quickly: the repeat is
  // answered too, and that answer must not be taken for the next chunk.
  rows.push_back({.name = "ReadFirstReplyLate",
                  .faults = {Late(PID_SFM_READ, 1, 1, 1050), Late(PID_SFM_READ, 2, 4, 100)},
                  .prepare = FourChunkLogger,
                  .act = ReadLoggerRow,
                  .ok = true,
                  .boundMs = kChunkBoundMs + 3 * 1000,
                  .intact = ExpectLoggerImageIsTheUnits});
  // Every reply comes just after its wait gave up: each chunk is asked for twice.
  rows.push_back({.name = "ReadEveryReplyLate",
                  .faults = {Late(PID_SFM_READ, 1, 0, 1050)},
                  .prepare = FourChunkLogger,
                  .act = ReadLoggerRow,
                  .ok = true,
                  .boundMs = 4 * 3 * 1000,
                  .intact = ExpectLoggerImageIsTheUnits});
  rows.push_back({.name = "ReadReplyCorrupted",
                  .faults = {On(FaultAction::Corrupt, PID_SFM_READ, 2)},
                  .act = ReadLoggerRow,
                  .ok = true,
                  .boundMs = 2 * kChunkBoundMs,
                  .intact = ExpectLoggerImageIsTheUnits});
  rows.push_back({.name = "ReadReplyWithWrongId",
                  .faults = {On(FaultAction::WrongId, PID_SFM_READ, 1)},
                  .act = ReadLoggerRow,
                  .ok = true,
                  .boundMs = 2 * kChunkBoundMs,
                  .intact = ExpectLoggerImageIsTheUnits});
  rows.push_back({.name = "ExportUnitVanishes",
                  .faults = {On(FaultAction::Vanish, PID_SFM_READ, 2)},
                  .act =
                      [](Context& c) {
                        return ExportLogger(LoggerFormat::Kml, c.s.state, SaveTo(c.File("out.kml")),
                                            c.s.feedback);
                      },
                  .messages = {"Fail to send data", "Debug Msg: Fail to get data."},
                  .boundMs = 2 * kChunkBoundMs,
                  .intact =
                      [](Context& c) {
                        ExpectNoFile(c);
                        EXPECT_FALSE(c.s.state.loggerRead);
                      }});

  // Planned-track upload.
  rows.push_back({.name = "UploadBeginAcknowledgedLate",
                  .faults = {On(FaultAction::Delay, PID_SFM_WRITE_BEGIN, 1, 700)},
                  .act = UploadRow,
                  .messages = {"Fail to send data"},
                  .boundMs = 1000 + 500,
                  .intact = [](Context& c) {
                    ExpectAreaEmpty(c);
                    EXPECT_TRUE(c.s.RequestsWithId(PID_SFM_WRITE).empty());
                  }});
  rows.push_back({.name = "UploadBlockAckCorrupted",
                  .faults = {On(FaultAction::Corrupt, PID_SFM_WRITE, 3)},
                  .act = UploadRow,
                  .ok = true,
                  .boundMs = kUploadBoundMs,
                  .intact = ExpectPlanOnUnit});
  rows.push_back({.name = "UploadBlockAckLate",
                  .faults = {On(FaultAction::Delay, PID_SFM_WRITE, 2, 1200)},
                  .act = UploadRow,
                  .ok = true,
                  .boundMs = kUploadBoundMs,
                  .intact = ExpectPlanOnUnit});
  // A block's acknowledgement comes after its repeat was acknowledged, and the next block is
  // lost on the way: the late acknowledgement must not stand for the lost block.
  rows.push_back({.name = "UploadBlockAckLateNextBlockLost",
                  .faults = {On(FaultAction::Delay, PID_SFM_WRITE, 2, 1200),
                             On(FaultAction::Ignore, PID_SFM_WRITE, 4)},
                  .act = UploadRow,
                  .ok = true,
                  .boundMs = kUploadBoundMs,
                  .intact = ExpectPlanOnUnit});
  rows.push_back({.name = "UploadTrailerAckDropped",
                  .faults = {On(FaultAction::Drop, PID_SFM_WRITE, kSfmWritesBeforeTrailer + 1)},
                  .act = UploadRow,
                  .messages = {"Fail to send data"},
                  .boundMs = kUploadBoundMs,
                  .intact = ExpectNoTrailerBeforePoints});
  rows.push_back({.name = "UploadEndWithWrongId",
                  .faults = {On(FaultAction::WrongId, PID_SFM_WRITE_END, 1)},
                  .act = UploadRow,
                  .messages = {"Fail to send data"},
                  .boundMs = kUploadBoundMs,
                  .intact = ExpectNoTrailerBeforePoints});
  // Pulled out while a route is written: the message names the stage the unit was left in.
  // Pulled out before (while the question to replace the track was open): nothing was sent.
  rows.push_back({.name = "UploadUnitVanishesBeforeErase",
                  .prepare = [](Context& c) { c.s.sim.Stop(); },
                  .act = UploadTellingRow,
                  .messages = {"The KV-70 was disconnected before anything was written to it.\n"
                               "Planned track 2 was not changed."},
                  .boundMs = kUploadBoundMs,
                  .intact = ExpectNoTrailerBeforePoints});
  rows.push_back({.name = "UploadUnitVanishesAtErase",
                  .faults = {On(FaultAction::Vanish, PID_SFM_ERASE, 1)},
                  .act = UploadTellingRow,
                  .messages = {"The KV-70 was disconnected while it was written to.\n"
                               "Planned track 2 may be incomplete: write it again."},
                  .boundMs = kUploadBoundMs,
                  .intact = ExpectNoTrailerBeforePoints});
  rows.push_back({.name = "UploadUnitVanishesAtThirdBlock",
                  .faults = {On(FaultAction::Vanish, PID_SFM_WRITE, 3)},
                  .act = UploadTellingRow,
                  .messages = {"The KV-70 was disconnected while it was written to.\n"
                               "Planned track 2 is empty now (2 of 7 blocks were written): write "
                               "it again."},
                  .boundMs = kUploadBoundMs,
                  .intact = ExpectAreaEmpty});
  rows.push_back({.name = "UploadEndUnanswered",
                  .faults = {On(FaultAction::Drop, PID_SFM_WRITE_END, 1)},
                  .act = UploadTellingRow,
                  .messages = {"The KV-70 stopped answering while it was written to.\n"
                               "Planned track 2 may be incomplete: write it again."},
                  .boundMs = kUploadBoundMs,
                  .intact = ExpectNoTrailerBeforePoints});
  rows.push_back({.name = "ImportUnitVanishes",
                  .faults = {On(FaultAction::Vanish, PID_SFM_WRITE, 2)},
                  .act =
                      [](Context& c) {
                        const std::string path = c.File("plan.bin");
                        std::ofstream(path, std::ios::binary)
                            .write(reinterpret_cast<const char*>(c.block.data()),
                                   static_cast<std::streamsize>(c.block.size()));
                        return ImportRawTrack(c.s.state, kPlanSlot, path, c.s.feedback);
                      },
                  .messages = {"Fail to send data", "Failed to import."},
                  .boundMs = 1000 + kUploadBoundMs,
                  .intact =
                      [](Context& c) {
                        ExpectAreaEmpty(c);
                        // The mirror holds the file, whatever became of the upload.
                        EXPECT_TRUE(std::equal(c.block.begin(), c.block.end(),
                                               c.s.state.PlanBlock(kPlanSlot)));
                      }});

  // Logger erase.
  rows.push_back({.name = "LoggerEraseAckWithWrongId",
                  .faults = {On(FaultAction::WrongId, PID_DEVICE_CMD, 1)},
                  .prepare = ReadLoggerFirst,
                  .act = [](Context& c) { return DeleteLogger(c.s.state, c.s.feedback); },
                  .messages = {"Failed to delete."},
                  .boundMs = 1000,
                  .intact =
                      [](Context& c) {
                        EXPECT_EQ(c.s.state.loggerRecordCount, kLoggerRecords);
                        EXPECT_TRUE(c.s.state.loggerRead);
                        EXPECT_FALSE(c.s.feedback.progressVisible);
                      }});
  rows.push_back({.name = "LoggerEraseUnitVanishes",
                  .faults = {On(FaultAction::Vanish, PID_DEVICE_CMD, 1)},
                  .prepare = ReadLoggerFirst,
                  .act = [](Context& c) { return DeleteLogger(c.s.state, c.s.feedback); },
                  .messages = {"Failed to delete."},
                  .boundMs = 1000,
                  .intact =
                      [](Context& c) {
                        EXPECT_EQ(c.s.state.loggerRecordCount, kLoggerRecords);
                        EXPECT_TRUE(c.s.state.loggerRead);
                        EXPECT_EQ(c.Flash(kLoggerAddress, 32),
                                  std::vector<uint8_t>(c.s.state.loggerImage.begin(),
                                                       c.s.state.loggerImage.begin() + 32));
                      }});

  // EPO upload: the unit goes half-way through packet 10 (the start-up frames, PMTK607 and
  // PMTK253 come first).
  rows.push_back({.name = "EpoUploadUnitVanishes",
                  .connectFirst = false,
                  .vanishAfterBytes = 4 * 9 + 13 + 22 + 10 * 191 + 95,
                  .act =
                      [](Context& c) {
                        c.s.state.serialComm = std::make_unique<TSerialComm>();
                        if (!c.s.state.serialComm->OpenPort(c.s.sim.PortPath(), 115200)) {
                          return false;
                        }
                        c.s.state.serialComm->Resume();
                        c.s.sim.SetEpoState(40, 200);
                        ::setenv("no_proxy", "127.0.0.1", 1);
                        ::setenv("TMPDIR", c.dir.c_str(), 1);
                        test::HttpTestServer epo, probe;
                        if (!epo.Start() || !probe.Start()) return false;
                        std::string file(kEpoFileSize, '\x05');  // binary, as EPO data are
                        epo.SetRoute("/EPO/MTK14.EPO", {file, 200, std::string::npos, 0, 0, {}});
                        probe.SetRoute("/", {});
                        AgpsOptions options;
                        options.epoBaseUrl = epo.Url();
                        options.probeUrl = probe.Url() + "/";
                        return DownloadAgps(c.s.state, c.s.feedback, options).result ==
                               AgpsResult::Updated;
                      },
                  .messages = {"Fail to send data"},
                  // Start-up, the 1000 ms pause after PMTK253, three tries of 800 ms.
                  .boundMs = 1000 + 1000 + 800 + 3000 + 1000 + 1000 + 3 * 800,
                  .intact =
                      [](Context& c) {
                        EXPECT_EQ(c.s.sim.EpoData(), std::vector<uint8_t>(10 * 180, 0x05));
                        EXPECT_EQ(c.s.sim.EpoClosingPackets(), 0);
                        EXPECT_FALSE(c.s.feedback.busy);
                        EXPECT_FALSE(c.s.feedback.progressVisible);
                        EXPECT_TRUE(std::filesystem::is_empty(c.dir)) << "a download was left";
                      }});

  // A full ring: three chunks of 8192 bytes are asked for at once and the consumer stalls
  // while more than the ring holds arrives. Each reply must still come whole and in order.
  rows.push_back({.name = "FullRingStalledConsumer",
                  .act =
                      [](Context& c) {
                        TSerialComm* comm = c.s.state.Comm();
                        for (uint32_t i = 0; i < 3; ++i) {
                          auto request = EncodeSfmRead(i * kMaxReadChunk, kMaxReadChunk);
                          if (!SendCommand(comm, PID_SFM_READ, request.data(), request.size())) {
                            return false;
                          }
                        }
                        if (!testing::Eventually([comm] { return comm->RingFull(); })) return false;
                        std::vector<uint8_t> reply(kRxBufferSize);
                        for (uint32_t i = 0; i < 3; ++i) {
                          const Reply got = WaitReply(comm, PID_SFM_DATA, 1000, reply.data());
                          const uint16_t length = got.length;
                          if (got.verdict != ReplyVerdict::Wanted || length != kMaxReadChunk + 1 ||
                              !std::equal(reply.begin() + 1, reply.begin() + length,
                                          c.Flash(i * kMaxReadChunk, kMaxReadChunk).begin())) {
                            return false;
                          }
                        }
                        return true;
                      },
                  .ok = true,
                  .boundMs = 400 + 3 * 1000,
                  .intact =
                      [](Context& c) {
                        EXPECT_TRUE(EnsureActiveTracks(c.s.state, c.s.feedback));
                        ExpectTrackImageIsTheUnits(c);
                      }});
  return rows;
}

class FaultTableTest : public ::testing::TestWithParam<FaultRow> {
 protected:
  void SetUp() override {
    char tmp[] = "/tmp/kvtest-faults-XXXXXX";
    ASSERT_NE(::mkdtemp(tmp), nullptr);
    dir_ = tmp;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

TEST_P(FaultTableTest, EndsAsSpecifiedWithNothingHalfValid) {
  const FaultRow& row = GetParam();
  sim::SimOptions options = testing::FastOptions();
  options.vanishAfterBytes = row.vanishAfterBytes;
  SimSession s(options);
  ASSERT_TRUE(s.started);
  s.sim.SetLoggerRecords(MakeLoggerRecords(kLoggerRecords));
  if (row.connectFirst) {
    ASSERT_TRUE(s.ConnectQuietly());
  }
  Context context{s, dir_};
  if (row.prepare) {
    row.prepare(context);
    s.sim.ClearRequests();
    s.feedback = RecordingFeedback();
  }
  s.sim.ClearFaults();  // occurrences count from here
  for (const sim::Fault& fault : row.faults) s.sim.AddFault(fault);

  const auto start = std::chrono::steady_clock::now();
  const bool ok = row.act(context);
  const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
  RecordProperty("elapsed_ms", static_cast<int>(elapsedMs));
  RecordProperty("messages", ::testing::PrintToString(s.feedback.messages));
  std::printf("[ row ] %s: ok=%d elapsed=%lld ms (bound %d ms) messages=%s\n", row.name, ok,
              static_cast<long long>(elapsedMs), row.boundMs,
              ::testing::PrintToString(s.feedback.messages).c_str());

  EXPECT_EQ(ok, row.ok);
  EXPECT_EQ(s.feedback.messages, row.messages);
  ASSERT_NE(s.state.Comm(), nullptr);
  EXPECT_EQ(s.state.Comm()->IsOpen(), row.portOpen);
  EXPECT_LE(elapsedMs, row.boundMs + kMarginMs) << "past the time-outs";
  EXPECT_FALSE(s.feedback.busy) << "the busy cursor was left on";
  if (row.intact) row.intact(context);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTableTest, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
