// Writing planned tracks: block sizes, the bracket and trailer order, the retries.
#include "protocol/upload.h"

#include <cstring>

#include "protocol/sim_fixture.h"

namespace kv {
namespace {

using testing::Bytes;
using testing::Drop;
using testing::SimSession;

// The address of a planned-track area, passed to WritePlanTrack and used to predict the erase byte
// and the write addresses.
constexpr uint32_t kPlan2 = 0xC000;

// A planned track of `points` points with distinct bytes.
std::vector<uint8_t> PlanBlock(uint16_t points) {
  // The area behind the last point stays zero here, because FinishPlanBlock sets it to 0xFF.
  std::vector<uint8_t> block(kTrackBlockSize);
  // The loop is capped at kMaxTrackPoints, so PlanBlock(1001) writes 1000 points but a trailer
  // count of 1001.
  for (size_t i = 0; i < std::min<size_t>(points, kMaxTrackPoints); ++i) {
    TrackPoint point{0x28000000u + static_cast<uint32_t>(i),
                     250000000 + static_cast<int32_t>(i),
                     1215000000 + static_cast<int32_t>(i * 3),
                     1100,
                     0xFF,
                     0};
    WriteTrackPoint(block.data(), i, point);
  }
  // Writes the trailer for `points` points, distance 1234, and fills everything else after the
  // points with 0xFF.
  FinishPlanBlock(block.data(), points, 1234, 0x28000000u);
  return block;
}

// 7 header bytes (ID, four address bytes, two count bytes) followed by `count` data bytes.
std::vector<uint8_t> WritePayload(uint32_t address, const uint8_t* data, uint16_t count) {
  std::vector<uint8_t> payload(7 + count);
  EncodeSfmWriteHeader(payload.data(), address, count);
  std::memcpy(payload.data() + 7, data, count);
  return payload;
}

// What the unit must receive for `block`: erase, begin, point blocks, trailer, end.
std::vector<std::vector<uint8_t>> ExpectedRequests(const std::vector<uint8_t>& block,
                                                   uint32_t address,
                                                   const std::vector<uint16_t>& blockSizes) {
  // The erase names the area index, address / kTrackAreaSize, not a byte address.
  std::vector<std::vector<uint8_t>> requests = {
      Bytes({PID_SFM_ERASE, static_cast<int>(address / kTrackAreaSize)}),
      Bytes({PID_SFM_WRITE_BEGIN})};
  uint32_t offset = 0;
  // Point blocks are written one after another from the start of the area, each at the address of
  // its own bytes.
  for (uint16_t size : blockSizes) {
    requests.push_back(WritePayload(address + offset, block.data() + offset, size));
    offset += size;
  }
  // The trailer goes last, after every point block has been acknowledged.
  requests.push_back(WritePayload(address + kTrailerOffset, block.data() + kTrailerOffset, 32));
  requests.push_back(Bytes({PID_SFM_WRITE_END}));
  return requests;
}

struct SizeCase {
  uint16_t points;
  std::vector<uint16_t> blockSizes;
};

// 66 × 240 + 160 = 16000 bytes, which is 1000 points of 16 bytes each.
std::vector<uint16_t> FullTrackBlocks() {
  std::vector<uint16_t> sizes(66, 240);
  sizes.push_back(160);
  return sizes;
}

class UploadSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(UploadSizeTest, WritesThePointsIn240ByteBlocksAndTheTrailerLast) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  const auto block = PlanBlock(GetParam().points);
  ASSERT_TRUE(WritePlanTrack(s.state, block.data(), kPlan2, s.feedback));

  EXPECT_EQ(s.sim.Requests(), ExpectedRequests(block, kPlan2, GetParam().blockSizes));
  EXPECT_TRUE(s.feedback.messages.empty());
  // The unit now holds the points and the trailer; the rest of the area stays erased.
  const uint32_t used = GetParam().points * 16u;
  auto flash = s.sim.ReadFlash(kPlan2, kTrackBlockSize);
  EXPECT_TRUE(std::equal(block.begin(), block.begin() + used, flash.begin()));
  // The bytes from the last point up to the trailer must still read as erased 0xFF.
  EXPECT_TRUE(std::all_of(flash.begin() + used, flash.begin() + kTrailerOffset,
                          [](uint8_t b) { return b == 0xFF; }));
  EXPECT_TRUE(std::equal(block.begin() + kTrailerOffset, block.begin() + kTrailerOffset + 32,
                         flash.begin() + kTrailerOffset));
  // The bar follows the point blocks only.
  std::vector<int> progress = {0};
  for (size_t i = 1; i <= GetParam().blockSizes.size(); ++i) {
    uint32_t done = 0;
    for (size_t k = 0; k < i; ++k) done += GetParam().blockSizes[k];
    progress.push_back(static_cast<int>(done * 100 / used));
  }
  EXPECT_EQ(s.feedback.progressValues, progress);
  EXPECT_FALSE(s.feedback.progressVisible);
  EXPECT_FALSE(s.feedback.busy);
}

// These sizes cover no blocks, exactly one full block, one byte past a block boundary and a full
// track.
INSTANTIATE_TEST_SUITE_P(Points, UploadSizeTest,
                         ::testing::Values(SizeCase{0, {}}, SizeCase{15, {240}},
                                           SizeCase{16, {240, 16}},
                                           SizeCase{1000, FullTrackBlocks()}));

TEST(UploadTest, MoreThan1000PointsIsRefusedWithNothingSent) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  auto block = PlanBlock(1001);
  EXPECT_FALSE(WritePlanTrack(s.state, block.data(), kPlan2, s.feedback));
  block = PlanBlock(10);
  // A block whose trailer lacks the marker is refused before anything is sent, just like an
  // oversized one.
  block[kTrailerOffset] = 0xFF;  // no marker
  EXPECT_FALSE(WritePlanTrack(s.state, block.data(), kPlan2, s.feedback));
  EXPECT_TRUE(s.sim.Requests().empty());
  EXPECT_TRUE(s.feedback.messages.empty());
  // The refusals show no message and raise no progress or busy event.
  EXPECT_TRUE(s.feedback.events.empty());
}

TEST(UploadTest, TwoMissingAcknowledgementsSendTheSameBlockThreeTimes) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  // Drops the second and third write requests, which are the first two sends of the second point
  // block.
  s.sim.AddFault(Drop(PID_SFM_WRITE, 2, 2));
  const auto block = PlanBlock(16);
  ASSERT_TRUE(WritePlanTrack(s.state, block.data(), 0x8000, s.feedback));
  const auto writes = s.RequestsWithId(PID_SFM_WRITE);
  // Five writes: the first block, the second block three times, then the trailer.
  ASSERT_EQ(writes.size(), 5u);
  EXPECT_EQ(writes[1], WritePayload(0x8000 + 240, block.data() + 240, 16));
  EXPECT_EQ(writes[2], writes[1]);
  EXPECT_EQ(writes[3], writes[1]);
  EXPECT_TRUE(s.feedback.messages.empty());
}

TEST(UploadTest, ThreeMissingAcknowledgementsEndTheUploadBeforeTheTrailer) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  // All three sends of the first point block go unanswered, which is the limit of retries.
  s.sim.AddFault(Drop(PID_SFM_WRITE, 1, 3));
  const auto block = PlanBlock(16);
  EXPECT_FALSE(WritePlanTrack(s.state, block.data(), 0x8000, s.feedback));
  EXPECT_EQ(s.RequestsWithId(PID_SFM_WRITE).size(), 3u);
  EXPECT_EQ(s.feedback.messages,
            std::vector<std::string>{"Debug Msg: Fail to wait message(PID_SFM_WRITE)"});
  // The first trailer byte still reads as erased, so no trailer was written.
  EXPECT_EQ(s.sim.ReadFlash(0x8000 + kTrailerOffset, 1), Bytes({0xFF}));
  // The bar is hidden and the busy state is cleared even when the upload fails.
  EXPECT_FALSE(s.feedback.progressVisible);
  EXPECT_FALSE(s.feedback.busy);
}

TEST(UploadTest, UnacknowledgedEraseSendsNothingElse) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  s.sim.AddFault(Drop(PID_SFM_ERASE, 1, 1));
  const auto block = PlanBlock(3);
  EXPECT_FALSE(WritePlanTrack(s.state, block.data(), 0x8000, s.feedback));
  EXPECT_EQ(s.RequestIds(), Bytes({PID_SFM_ERASE}));
  // An unanswered erase ends the upload without showing any message.
  EXPECT_TRUE(s.feedback.messages.empty());
}

TEST(UploadTest, FinishPlanBlockWritesTheTrailerAndErasesTheRest) {
  std::vector<uint8_t> block(kTrackBlockSize, 0x00);
  FinishPlanBlock(block.data(), 2, 11, 0x12345678);
  const TrackTrailer trailer = ReadTrailer(block.data());
  EXPECT_EQ(trailer.marker, kTrackMarker);
  EXPECT_EQ(trailer.reserved1, 0xFF);
  EXPECT_EQ(trailer.pointCount, 2);
  EXPECT_EQ(trailer.distance, 11u);
  EXPECT_EQ(trailer.created, 0x12345678u);
  EXPECT_EQ(trailer.checksum, TrailerChecksum(block.data() + kTrailerOffset));
  // With 2 points, bytes 0 to 31 belong to the points and are left untouched; filling starts at
  // byte 32.
  EXPECT_EQ(block[31], 0x00);  // the points are the caller's
  EXPECT_EQ(block[32], 0xFF);
  EXPECT_EQ(block[kTrailerOffset + 12], 0xFF);
  EXPECT_EQ(block[kTrackBlockSize - 1], 0xFF);
}

}  // namespace
}  // namespace kv
