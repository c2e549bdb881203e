// Storing and deleting POIs.
#include "protocol/poi.h"

#include <chrono>
#include <thread>

#include "protocol/sim_fixture.h"

namespace kv {
namespace {

using testing::Bytes;
using testing::Drop;
using testing::SimSession;

TEST(PoiTest, SetSendsIndexAndCoordinatesAndKeepsTheCopy) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_TRUE(SetPoi(s.state, 3, PoiEntry{-338688000, 1512093000}, s.feedback));
  // The expected payload is the ID, the slot index, then latitude and longitude as four
  // little-endian bytes each: -338688000 is 0xEBD00800, sent as 0x00 0x08 0xD0 0xEB.
  EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{Bytes(
                                  {0x31, 3, 0x00, 0x08, 0xD0, 0xEB, 0x48, 0xB5, 0x20, 0x5A})}));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Successfully saved"});
  // Both the host's copy and the simulated unit's slot must hold the new point after the
  // acknowledgement.
  EXPECT_EQ(s.state.pois[3].latitude, -338688000);
  EXPECT_EQ(s.sim.Poi(3).longitude, 1512093000);
}

TEST(PoiTest, DeleteClearsTheSlot) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_TRUE(DeletePoi(s.state, 0, s.feedback));
  EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{Bytes({0x32, 0})}));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Successfully deleted."});
  EXPECT_TRUE(PoiIsEmpty(s.state.pois[0]));
  EXPECT_TRUE(PoiIsEmpty(s.sim.Poi(0)));
}

// One row per command: `set` picks SetPoi or DeletePoi, and `message` is the only text the failure
// may show.
struct PoiFailureCase {
  const char* legend;
  bool set;
  std::string message;
};

class PoiFailureTest : public ::testing::TestWithParam<PoiFailureCase> {};

TEST_P(PoiFailureTest, WithoutAcknowledgementTheCopyStays) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  // Drops the first request with that ID only, so the unit never acknowledges the one command
  // sent.
  s.sim.AddFault(Drop(GetParam().set ? PID_SET_POI : PID_DELETE_POI, 1, 1));
  const bool ok = GetParam().set ? SetPoi(s.state, 0, PoiEntry{1, 2}, s.feedback)
                                 : DeletePoi(s.state, 0, s.feedback);
  EXPECT_FALSE(ok);
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{GetParam().message});
  // 250330000 is what slot 0 held after connecting; an unacknowledged set or delete must leave it
  // as it was.
  EXPECT_EQ(s.state.pois[0].latitude, 250330000);
}

INSTANTIATE_TEST_SUITE_P(Commands, PoiFailureTest,
                         ::testing::Values(PoiFailureCase{"Set", true, "Failed to save"},
                                           PoiFailureCase{"Delete", false, "Failed to delete."}),
                         [](const auto& info) { return std::string(info.param.legend); });

TEST(PoiTest, ALateAcknowledgementIsNotTakenForTheNextCommands) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  s.sim.ClearFaults();  // occurrences count from here
  // The unit holds back its answer to the first set, so SetPoi times out while the acknowledgement
  // is still pending.
  s.sim.AddFault(testing::FaultOn(sim::FaultAction::Hold, PID_SET_POI, 1, 1));
  // With the delete dropped, the only acknowledgement that could arrive during DeletePoi is the
  // stale one from the set.
  s.sim.AddFault(Drop(PID_DELETE_POI, 1, 1));
  EXPECT_FALSE(SetPoi(s.state, 1, PoiEntry{1, 2}, s.feedback));
  // The PID_ACK comes after the wait gave up, and is in the ring before the next command.
  s.sim.ReleaseHeld();
  // Blocks until the released bytes reach the link or 30 s pass, so the late acknowledgement is
  // surely buffered before the delete is sent.
  s.state.Comm()->WaitForBytes(std::chrono::steady_clock::now() + std::chrono::seconds(30));
  // Must fail: taking the buffered acknowledgement for the delete would report success and clear
  // slot 0.
  EXPECT_FALSE(DeletePoi(s.state, 0, s.feedback));
  EXPECT_EQ(s.feedback.messages, (std::vector<std::string>{"Failed to save", "Failed to delete."}));
  EXPECT_EQ(s.state.pois[0].latitude, 250330000);
}

TEST(PoiTest, NothingCanBeSentWithoutAnOpenPort) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  s.state.Comm()->ClosePort();
  EXPECT_FALSE(SetPoi(s.state, 1, PoiEntry{1, 2}, s.feedback));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Fail to send data"});
  // A send that fails leaves slot 1 as empty as it was after connecting.
  EXPECT_TRUE(PoiIsEmpty(s.state.pois[1]));
}

}  // namespace
}  // namespace kv
