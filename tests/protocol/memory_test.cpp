// Reading the unit's flash in chunks with three tries each, and erasing tracks and the logger.
#include "protocol/memory.h"

#include <algorithm>

#include "protocol/sim_fixture.h"

namespace kv {
namespace {

using testing::Bytes;
using testing::Drop;
using testing::MakeLoggerRecords;
using testing::SimSession;

// Builds the exact bytes the encoder produces for a flash read, so every expected request list
// below is compared against the real encoding rather than a hand-written byte string.
std::vector<uint8_t> SfmRead(uint32_t address, uint16_t count) {
  auto request = EncodeSfmRead(address, count);
  return {request.begin(), request.end()};
}

// One logger size and the read requests it must produce, in order.
struct ChunkCase {
  size_t records;
  std::vector<std::vector<uint8_t>> requests;
};

class LoggerChunkTest : public ::testing::TestWithParam<ChunkCase> {};

// With 32-byte records, 100 records are 3200 bytes and fit one read, while 300 records are 9600
// bytes, split into 8192 bytes at 0x10000 and the remaining 1408 bytes at 0x12000.
TEST_P(LoggerChunkTest, ReadsTheLoggerInChunksOfAtMost8192Bytes) {
  SimSession s;
  s.sim.SetLoggerRecords(MakeLoggerRecords(GetParam().records));
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_TRUE(EnsureLogger(s.state, s.feedback));

  EXPECT_EQ(s.sim.Requests(), GetParam().requests);
  EXPECT_TRUE(s.state.loggerRead);
  const uint32_t bytes = static_cast<uint32_t>(GetParam().records * kLoggerRecordSize);
  // Only the first records times kLoggerRecordSize bytes are compared, because the image can be
  // larger than what the unit holds.
  std::vector<uint8_t> image(s.state.loggerImage.begin(), s.state.loggerImage.begin() + bytes);
  EXPECT_EQ(image, s.sim.ReadFlash(kLoggerAddress, bytes));
  EXPECT_EQ(s.feedback.events, (std::vector<std::string>{"progress:show", "cursor:busy",
                                                         "progress:hide", "cursor:default"}));
  EXPECT_EQ(s.feedback.progressValues.back(), 100);

  // The image is kept: a second use reads nothing.
  s.sim.ClearRequests();
  // A second call succeeds without sending any request, because loggerRead is already set.
  EXPECT_TRUE(EnsureLogger(s.state, s.feedback));
  EXPECT_TRUE(s.sim.Requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LoggerChunkTest,
    ::testing::Values(ChunkCase{100, {SfmRead(0x10000, 3200)}},
                      ChunkCase{300, {SfmRead(0x10000, 8192), SfmRead(0x12000, 1408)}}));

// A part of the logger read (as a sync reads the records after the last known one) is never
// taken for the whole: reading the whole afterwards asks only for the chunks still missing, and
// a new connect forgets the part.
TEST(MemoryTest, ALoggerReadInPartIsCompletedWithTheChunksItLacks) {
  SimSession s;
  // With 256 records per 8192-byte chunk, record 600 lies in the chunk that starts at record 512,
  // at address 0x10000 + 512 × 32 = 0x14000. The read ends with the last 232 records, which are
  // 7424 bytes at 0x16000.
  s.sim.SetLoggerRecords(MakeLoggerRecords(1000));  // chunks of records 0, 256, 512, 768
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_TRUE(ReadLoggerRecords(s.state, 600, 1000, s.feedback));
  EXPECT_EQ(s.sim.Requests(),
            (std::vector<std::vector<uint8_t>>{SfmRead(0x14000, 8192), SfmRead(0x16000, 7424)}));
  // A partial read leaves loggerRead false. LoggerRecordsReadFrom(512) counts the 1000 − 512 = 488
  // records read so far from record 512 on, and finds none from record 0.
  EXPECT_FALSE(s.state.loggerRead);
  EXPECT_EQ(LoggerRecordsReadFrom(s.state, 512), 488u);
  EXPECT_EQ(LoggerRecordsReadFrom(s.state, 0), 0u);
  EXPECT_EQ(LoggerChunkStart(767), 512u);

  s.sim.ClearRequests();
  // Only the two chunks that were never read, at 0x10000 and 0x12000, are requested, and the full
  // 32000-byte image then matches the flash.
  ASSERT_TRUE(EnsureLogger(s.state, s.feedback));
  EXPECT_EQ(s.sim.Requests(),
            (std::vector<std::vector<uint8_t>>{SfmRead(0x10000, 8192), SfmRead(0x12000, 8192)}));
  EXPECT_TRUE(s.state.loggerRead);
  EXPECT_EQ(std::vector<uint8_t>(s.state.loggerImage.begin(), s.state.loggerImage.begin() + 32000),
            s.sim.ReadFlash(kLoggerAddress, 32000));

  Disconnect(s.state);
  // After a reconnect, record 999 needs only its own chunk at 0x16000 again, which shows the
  // earlier chunks were not kept across the connection.
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_TRUE(ReadLoggerRecords(s.state, 999, 1000, s.feedback));
  EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{SfmRead(0x16000, 7424)}));
  EXPECT_FALSE(s.state.loggerRead);
}

TEST(MemoryTest, TracksAreReadWithoutProgress) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_TRUE(EnsureActiveTracks(s.state, s.feedback));
  ASSERT_TRUE(EnsurePlanTracks(s.state, s.feedback));
  // The 0x10000-byte track image comes in eight 8192-byte reads. The fifth read starts at 0x8000,
  // right after the four reads before it.
  EXPECT_EQ(s.sim.Requests().size(), 8u);
  EXPECT_EQ(s.sim.Requests()[4], SfmRead(0x8000, 8192));
  EXPECT_EQ(s.state.trackImage, s.sim.ReadFlash(0, 0x10000));
  EXPECT_TRUE(s.state.activeTracksRead && s.state.planTracksRead);
  EXPECT_TRUE(s.feedback.progressValues.empty());
  EXPECT_EQ(s.feedback.events.back(), "cursor:default");
}

// The legend names each instance, and drops is the number of replies the simulator withholds.
struct RetryCase {
  const char* legend;
  int drops;
  bool ok;
  std::vector<std::string> messages;
};

class ReadRetryTest : public ::testing::TestWithParam<RetryCase> {};

// Both cases send exactly three identical requests. With two replies dropped, the third try
// succeeds; with three dropped, the read fails with the debug message and loggerRead stays false.
TEST_P(ReadRetryTest, AMissingReplyIsAskedForAgainUpToThreeTimes) {
  SimSession s;
  s.sim.SetLoggerRecords(MakeLoggerRecords(100));
  ASSERT_TRUE(s.ConnectQuietly());
  s.sim.AddFault(Drop(PID_SFM_READ, 1, GetParam().drops));
  EXPECT_EQ(EnsureLogger(s.state, s.feedback), GetParam().ok);
  EXPECT_EQ(s.sim.Requests(), std::vector<std::vector<uint8_t>>(3, SfmRead(0x10000, 3200)));
  EXPECT_EQ(s.feedback.messages, GetParam().messages);
  EXPECT_EQ(s.state.loggerRead, GetParam().ok);
  EXPECT_FALSE(s.feedback.progressVisible);
  EXPECT_FALSE(s.feedback.busy);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, ReadRetryTest,
    ::testing::Values(RetryCase{"TwoMissed", 2, true, {}},
                      RetryCase{"ThreeMissed", 3, false, {"Debug Msg: Fail to get data."}}),
    [](const auto& info) { return std::string(info.param.legend); });

// The reply is shorter than the 512 bytes asked for, so all three tries fail and the 0x5A fill in
// the destination stays untouched.
TEST(MemoryTest, AShortReplyCountsAsMissedAndNeverReachesTheImage) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  // The unit's flash ends 256 bytes after this address, so it answers with 256 bytes only.
  std::vector<uint8_t> destination(512, 0x5A);
  EXPECT_FALSE(ReadMemory(s.state, destination.data(), 0x3FFF00, 512, false, s.feedback));
  EXPECT_EQ(s.sim.Requests(), std::vector<std::vector<uint8_t>>(3, SfmRead(0x3FFF00, 512)));
  EXPECT_EQ(destination, std::vector<uint8_t>(512, 0x5A));
  EXPECT_TRUE(s.feedback.messages.empty());
}

TEST(MemoryTest, ALoggerLargerThanTheImageIsReadUpToTheImage) {
  SimSession s;
  s.sim.SetLoggerRecords(MakeLoggerRecords(kMaxLoggerRecords));
  // The unit reports five records more than kMaxLoggerRecords (129024), so the read must stop at
  // the image's end.
  DeviceInfo info = s.sim.Info();
  info.loggerRecordCount = kMaxLoggerRecords + 5;
  s.sim.SetInfo(info);
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_TRUE(EnsureLogger(s.state, s.feedback));
  EXPECT_EQ(LoggerRecordsInImage(s.state), kMaxLoggerRecords);
  const auto last = s.sim.Requests().back();
  // The request carries the address at byte 1 and the count at byte 5, so the last read must end
  // exactly at kLoggerAddress + kLoggerImageSize.
  EXPECT_EQ(ReadU32(&last[1]) + ReadU16(&last[5]), kLoggerAddress + kLoggerImageSize);
  EXPECT_EQ(s.feedback.messages,
            std::vector<std::string>{"The data logger holds 129029 records; the first 129024 "
                                     "were read. Records left on the unit: 5."});
  EXPECT_EQ(s.state.loggerImage, s.sim.ReadFlash(kLoggerAddress, kLoggerImageSize));
}

class DeleteTrackTest : public ::testing::TestWithParam<int> {};

TEST_P(DeleteTrackTest, ErasesTheAreaAndClearsItsImage) {
  const int area = GetParam();
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  std::fill(s.state.trackImage.begin(), s.state.trackImage.end(), 0x11);
  ASSERT_TRUE(DeleteTrack(s.state, area, s.feedback));
  // Deleting a track sends one erase request with the area index and nothing else.
  EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{Bytes({PID_SFM_ERASE, area})}));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Successfully deleted."});
  // Only the erased area of the four in the image turns 0xFF; every other area keeps the 0x11
  // fill.
  for (int a = 0; a < 4; ++a) {
    uint8_t expected = a == area ? 0xFF : 0x11;
    const uint8_t* block = s.state.trackImage.data() + a * kTrackAreaSize;
    EXPECT_TRUE(
        std::all_of(block, block + kTrackAreaSize, [&](uint8_t b) { return b == expected; }))
        << "area " << a;
  }
  EXPECT_EQ(s.sim.ReadFlash(area * kTrackAreaSize, kTrackAreaSize),
            std::vector<uint8_t>(kTrackAreaSize, 0xFF));
}

// Active track 1 is area 0, planned track 2 is area 3.
INSTANTIATE_TEST_SUITE_P(Areas, DeleteTrackTest, ::testing::Values(0, 3));

TEST(MemoryTest, UnacknowledgedTrackEraseLeavesTheImage) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  // The erase acknowledgement is withheld, so area 1's image, which starts at kTrackAreaSize, must
  // still hold 0x11.
  s.sim.AddFault(Drop(PID_SFM_ERASE, 1, 1));
  std::fill(s.state.trackImage.begin(), s.state.trackImage.end(), 0x11);
  EXPECT_FALSE(DeleteTrack(s.state, 1, s.feedback));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Failed to delete."});
  EXPECT_EQ(s.state.trackImage[kTrackAreaSize], 0x11);
}

TEST(MemoryTest, EraseAreaAboveFourSendsNothing) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  // Area 5 is refused before anything reaches the link.
  EXPECT_FALSE(EraseArea(s.state, 5));
  EXPECT_TRUE(s.sim.Requests().empty());
}

struct LoggerEraseCase {
  const char* legend;
  size_t unitRecords;       // what the unit holds (its erase time follows from it)
  uint32_t programRecords;  // what the program believes (its number of waits follows from it)
  int eraseMsPer64k;
  bool ok;
  std::vector<int> progress;
};

class LoggerEraseTest : public ::testing::TestWithParam<LoggerEraseCase> {};

// One logger erase command, PID_DEVICE_CMD with argument 4, is sent. Each progress list starts at
// 0, rises by one step per wait until the answer arrives, shows 100, and returns to 0. With 64
// waits the first step is 100 / 64, which rounds down to 1.
TEST_P(LoggerEraseTest, WaitsOneSecondPerStarted64KilobytesForTheCompletion) {
  const auto& c = GetParam();
  sim::SimOptions options = testing::FastOptions();
  options.loggerEraseMsPer64k = c.eraseMsPer64k;
  SimSession s(options);
  s.sim.SetLoggerRecords(MakeLoggerRecords(c.unitRecords));
  ASSERT_TRUE(s.ConnectQuietly());
  // These are set after connecting, so the number of waits comes from the program's count rather
  // than the unit's. loggerRead starts true so the test can show it is cleared whether the erase
  // succeeds or fails.
  s.state.loggerRecordCount = c.programRecords;
  s.state.loggerRead = true;

  EXPECT_EQ(DeleteLogger(s.state, s.feedback), c.ok);
  EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{Bytes({PID_DEVICE_CMD, 4})}));
  EXPECT_EQ(s.feedback.messages,
            std::vector<std::string>{c.ok ? "Successfully deleted." : "Failed to delete."});
  EXPECT_EQ(s.feedback.progressValues, c.progress);
  EXPECT_EQ(s.state.loggerRecordCount, c.ok ? 0u : c.programRecords);
  EXPECT_FALSE(s.state.loggerRead);
  EXPECT_FALSE(s.feedback.progressVisible);
}

// 2048 records are exactly 64 KB: two waits; 2047 records: one. A unit that needs 1250 ms
// answers in the second wait, or too late for a single one.
INSTANTIATE_TEST_SUITE_P(
    Waits, LoggerEraseTest,
    ::testing::Values(LoggerEraseCase{"Quick", 300, 300, 150, true, {0, 100, 100, 0}},
                      LoggerEraseCase{"SecondWait", 2048, 2048, 1200, true, {0, 50, 100, 100, 0}},
                      LoggerEraseCase{"OneWaitTooShort", 2048, 2047, 1200, false, {0, 100, 0}},
                      // A count beyond the memory: the waits are those of a full memory (64),
                      // not 24 days' worth.
                      LoggerEraseCase{
                          "ImpossibleCount", 300, 0xFFFFFFFFu, 150, true, {0, 1, 100, 0}}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(MemoryTest, LoggerEraseWaitsAreBoundedByTheMemory) {
  const std::pair<uint32_t, uint32_t> cases[] = {
      {0, 1},           {2047, 1}, {2048, 2}, {kMaxLoggerRecords, 64}, {kMaxLoggerRecords + 1, 64},
      {0xFFFFFFFFu, 64}};
  // The table shows one wait plus one per full 64 KB of 32-byte records, capped at 64. For
  // example, 2047 records are 65504 bytes and need one wait, while 2048 records are 65536 bytes
  // and need two. kMaxLoggerRecords reaches the cap, and 0xFFFFFFFF stays at 64.
  for (const auto& [records, waits] : cases) EXPECT_EQ(LoggerEraseWaits(records), waits) << records;
}

TEST(MemoryTest, EmptyLoggerIsNotErased) {
  SimSession s;
  s.sim.SetLoggerRecords({});
  ASSERT_TRUE(s.ConnectQuietly());
  // With no records on the unit, the delete is refused with "No data." and no command is sent.
  EXPECT_FALSE(DeleteLogger(s.state, s.feedback));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"No data."});
  EXPECT_TRUE(s.sim.Requests().empty());
}

}  // namespace
}  // namespace kv
