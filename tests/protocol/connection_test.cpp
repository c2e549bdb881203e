// Connecting to the simulated unit: both handshakes, the failed attempts, the reads that
// fill DeviceState, and the disconnect.
#include <chrono>

#include "link/string_table.h"
#include "protocol/sim_fixture.h"

namespace kv {
namespace {

using testing::Bytes;
using testing::Drop;
using testing::SimSession;

// One connect variant; legend becomes the instantiated test's name.
struct HandshakeCase {
  const char* legend;
  bool answerReady;
  bool pauses;  // the 1500 ms pause before PID_CONNECT_CONFIRM
};

class HandshakeTest : public ::testing::TestWithParam<HandshakeCase> {};

TEST_P(HandshakeTest, ConnectsAndReadsTheUnit) {
  sim::SimOptions options;
  options.answerReady = GetParam().answerReady;
  SimSession s(options);
  // Only Connect is timed, so the pause check measures the handshake plus the reads.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Connect(s.state, s.feedback));
  const auto elapsed = std::chrono::steady_clock::now() - start;

  // The pause is deliberate: with PID_ACK the confirmation cannot go out before 1500 ms.
  EXPECT_EQ(elapsed >= std::chrono::milliseconds(kConnectPauseMs), GetParam().pauses);
  // Nine requests in this exact order: handshake, device command 5, version, settings, then the
  // four POI slots 0 to 3.
  const std::vector<std::vector<uint8_t>> expected = {
      {PID_CONNECT_REQUEST}, {PID_CONNECT_CONFIRM}, {PID_DEVICE_CMD, 5},
      {PID_GET_VERSION},     {PID_GET_SETTINGS},    {PID_GET_POI, 0},
      {PID_GET_POI, 1},      {PID_GET_POI, 2},      {PID_GET_POI, 3}};
  EXPECT_EQ(s.sim.Requests(), expected);
  EXPECT_TRUE(s.feedback.messages.empty());

  EXPECT_TRUE(s.state.linked);
  // Index 0 is the session's only port.
  EXPECT_EQ(s.state.connectedPort, 0);
  EXPECT_EQ(UserNameText(s.state.userName), "USER");  // the unit reports "KV70USER"
  EXPECT_EQ(s.state.serialNumber, 12345u);
  EXPECT_EQ(s.state.firmwareVersion, "V1.00");
  EXPECT_EQ(s.state.loggerRecordCount, 300u);
  EXPECT_EQ(s.state.settings, (DeviceSettings{0, 16, 0, 5, 3}));
  // The simulated unit's default POIs: slot 0 stored, slot 1 empty.
  EXPECT_EQ(s.state.pois[0].latitude, 250330000);
  EXPECT_EQ(s.state.pois[0].longitude, 1215654000);
  EXPECT_TRUE(PoiIsEmpty(s.state.pois[1]));
}

// answerReady false gives the Ack case, which must pause; true gives the Ready case, which must
// not.
INSTANTIATE_TEST_SUITE_P(Handshakes, HandshakeTest,
                         ::testing::Values(HandshakeCase{"Ack", false, true},
                                           HandshakeCase{"Ready", true, false}),
                         [](const auto& info) { return std::string(info.param.legend); });

// With the connect request dropped, Connect gives up after exactly two attempts and shows one
// message.
TEST(ConnectTest, SilentUnitGetsTwoAttemptsThenTheConnectMessage) {
  SimSession s;
  s.sim.AddFault(Drop(PID_CONNECT_REQUEST, 1, 0));
  EXPECT_FALSE(Connect(s.state, s.feedback));
  EXPECT_EQ(s.RequestIds(), Bytes({PID_CONNECT_REQUEST, PID_CONNECT_REQUEST}));
  EXPECT_EQ(s.feedback.messages,
            std::vector<std::string>{"Fail to connect KV-70.\nPlease unplug and plug KV-70."});
  EXPECT_FALSE(s.state.linked);
  // A failed connect leaves connectedPort at -1 and closes the port it opened.
  EXPECT_EQ(s.state.connectedPort, -1);
  EXPECT_FALSE(s.state.Comm()->IsOpen());
}

// Only the first confirmation goes unanswered, so the handshake is repeated once and succeeds: two
// requests and two confirmations.
TEST(ConnectTest, UnconfirmedFirstAttemptIsRepeated) {
  SimSession s;
  s.sim.AddFault(Drop(PID_CONNECT_CONFIRM, 1, 1));
  EXPECT_TRUE(Connect(s.state, s.feedback));
  EXPECT_EQ(s.RequestsWithId(PID_CONNECT_REQUEST).size(), 2u);
  EXPECT_EQ(s.RequestsWithId(PID_CONNECT_CONFIRM).size(), 2u);
}

// A default DeviceState lists no port, so Connect fails before any serial object is made.
TEST(ConnectTest, WithoutAPortNothingIsTouched) {
  DeviceState state;
  RecordingFeedback feedback;
  EXPECT_FALSE(Connect(state, feedback));
  EXPECT_EQ(feedback.messages, std::vector<std::string>{"No KV-70 is connected."});
  EXPECT_EQ(state.Comm(), nullptr);
}

// selectedPort 0 points at a path that does not exist, so opening fails.
TEST(ConnectTest, PortThatCannotBeOpened) {
  DeviceState state;
  state.portNames = {"/dev/kv70-no-such-port"};
  state.selectedPort = 0;
  RecordingFeedback feedback;
  EXPECT_FALSE(Connect(state, feedback));
  EXPECT_EQ(feedback.messages,
            std::vector<std::string>{"Fail to open COM port.\nPlease unplug and plug KV-70."});
}

// The preset serial number and version survive because their replies are dropped. Connect still
// succeeds without a message and goes on to read the settings.
TEST(ConnectTest, MissingInformationRepliesAreSkippedSilently) {
  SimSession s;
  s.state.serialNumber = 777;
  s.state.firmwareVersion = "old";
  s.sim.AddFault(Drop(PID_DEVICE_CMD, 1, 1));
  s.sim.AddFault(Drop(PID_GET_VERSION, 1, 1));
  EXPECT_TRUE(Connect(s.state, s.feedback));
  EXPECT_TRUE(s.feedback.messages.empty());
  EXPECT_EQ(s.state.serialNumber, 777u);
  EXPECT_EQ(s.state.firmwareVersion, "old");
  EXPECT_EQ(s.state.settings.timeZone, 16);  // read after the missing replies
}

// Occurrence 3 is the request for slot 2. Exactly three POI requests show there is no retry and
// slot 3 is never asked for. Values read earlier, like the version, are kept.
TEST(ConnectTest, MissingPoiEndsTheConnectButKeepsWhatWasRead) {
  SimSession s;
  s.sim.AddFault(Drop(PID_GET_POI, 3, 1));
  EXPECT_FALSE(Connect(s.state, s.feedback));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Debug Msg: Fail to get POI data."});
  EXPECT_FALSE(s.state.linked);
  EXPECT_FALSE(s.state.Comm()->IsOpen());
  EXPECT_EQ(s.state.firmwareVersion, "V1.00");
  EXPECT_EQ(s.RequestsWithId(PID_GET_POI).size(), 3u);
}

TEST(ConnectTest, DisconnectSendsTheMessageClearsTheFlagsAndClosesThePort) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  // Flags are set by hand so the test can show Disconnect clears all three.
  s.state.activeTracksRead = s.state.planTracksRead = s.state.loggerRead = true;
  Disconnect(s.state);
  EXPECT_FALSE(s.state.linked);
  EXPECT_EQ(s.state.connectedPort, -1);
  EXPECT_FALSE(s.state.activeTracksRead || s.state.planTracksRead || s.state.loggerRead);
  EXPECT_FALSE(s.state.Comm()->IsOpen());
  // Disconnect sends exactly one request.
  EXPECT_EQ(s.RequestIds(), Bytes({PID_DISCONNECT}));
}

}  // namespace
}  // namespace kv
