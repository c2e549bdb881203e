// A unit that vanishes in the middle of a transfer: a clear message, the port closed by the
// disconnect, no crash, and never a trailer written before its points.
#include "protocol/memory.h"
#include "protocol/sim_fixture.h"
#include "protocol/upload.h"

namespace kv {
namespace {

using testing::FaultOn;
using testing::SimSession;

TEST(VanishingUnitTest, MidReadEndsWithTheReadFailure) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  s.sim.AddFault(FaultOn(sim::FaultAction::Vanish, PID_SFM_READ, 2, 1));
  EXPECT_FALSE(EnsureLogger(s.state, s.feedback));
  EXPECT_TRUE(s.sim.Vanished());
  EXPECT_EQ(s.feedback.messages,
            (std::vector<std::string>{"Fail to send data", "Debug Msg: Fail to get data."}));
  EXPECT_FALSE(s.state.loggerRead);
  EXPECT_FALSE(s.feedback.progressVisible);
  Disconnect(s.state);
  EXPECT_FALSE(s.state.Comm()->IsOpen());
}

TEST(VanishingUnitTest, MidUploadLeavesTheAreaWithoutTrailer) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  std::vector<uint8_t> block(kTrackBlockSize, 0x20);
  FinishPlanBlock(block.data(), 100, 5000, 0x28000000u);
  s.sim.AddFault(FaultOn(sim::FaultAction::Vanish, PID_SFM_WRITE, 3, 1));
  EXPECT_FALSE(WritePlanTrack(s.state, block.data(), 0x8000, s.feedback));
  EXPECT_TRUE(s.sim.Vanished());
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Fail to send data"});
  // The unit took two point blocks; the trailer never went out.
  const auto writes = s.RequestsWithId(PID_SFM_WRITE);
  EXPECT_EQ(writes.size(), 3u);
  for (const auto& write : writes) EXPECT_LT(ReadU32(&write[1]), 0x8000u + kTrailerOffset);
  EXPECT_EQ(s.sim.ReadFlash(0x8000 + kTrailerOffset, 1), std::vector<uint8_t>{0xFF});
  EXPECT_FALSE(s.feedback.progressVisible);
  EXPECT_FALSE(s.feedback.busy);
  Disconnect(s.state);
  EXPECT_FALSE(s.state.Comm()->IsOpen());
}

}  // namespace
}  // namespace kv
