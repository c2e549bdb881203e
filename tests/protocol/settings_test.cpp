// Saving the settings and the user name: the bytes on the wire and the outcome texts.
#include "protocol/settings_save.h"
#include "protocol/sim_fixture.h"

namespace kv {
namespace {

using testing::Bytes;
using testing::Drop;
using testing::SimSession;

// `choice` holds the dialog's selections, `requests` the exact payloads expected and `saved` the
// settings both sides hold afterwards.
struct SaveCase {
  const char* legend;
  SettingsChoice choice;
  std::string userName;
  std::vector<std::vector<uint8_t>> requests;
  DeviceSettings saved;
};

class SaveSettingsTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveSettingsTest, SendsTheSettingsAndAChangedName) {
  const auto& c = GetParam();
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  // Starts at 99 so that a refresh callback that never runs shows up as a mismatch.
  size_t requestsWhenRefreshed = 99;
  ASSERT_TRUE(SaveSettings(s.state, c.choice, c.userName, s.feedback,
                           [&] { requestsWhenRefreshed = s.sim.Requests().size(); }));
  // Each settings payload packs the interval and the minimum speed into one byte, 10 and 3 giving
  // 0xA3; a time zone of -10 is sent as 0xF6.
  EXPECT_EQ(s.sim.Requests(), c.requests);
  EXPECT_EQ(requestsWhenRefreshed, 1u);  // the windows refresh before the name is sent
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Successfully saved"});
  EXPECT_EQ(s.state.settings, c.saved);
  EXPECT_EQ(s.sim.Settings(), c.saved);
  EXPECT_EQ(UserNameText(s.state.userName), c.userName);
  const UserNameField unitName = s.sim.Info().userName;
  // A name request is expected only when the name differs from the unit's "USER".
  if (c.requests.size() > 1) {
    EXPECT_EQ(UserNameText(unitName), c.userName);
  } else {
    // The first eight raw bytes of the unit's name field must be as they were.
    EXPECT_EQ(std::string(unitName.begin(), unitName.begin() + 8), "KV70USER");  // not renamed
  }
}

// The demo unit: language 0, time zone +16, KM, interval 5, minimum speed 3, name "USER".
INSTANTIATE_TEST_SUITE_P(
    Choices, SaveSettingsTest,
    ::testing::Values(SaveCase{"EverythingChanged",
                               {2, 16, 1, 10, 3},
                               "USER",
                               {Bytes({0x0C, 0x02, 0x10, 0x01, 0xA3, 0x00, 0x00, 0xFF})},
                               {2, 16, 1, 10, 3}},
                      SaveCase{"NothingChosenKeepsTheUnitsValues",
                               {},
                               "USER",
                               {Bytes({0x0C, 0x00, 0x10, 0x00, 0x53, 0x00, 0x00, 0xFF})},
                               {0, 16, 0, 5, 3}},
                      SaveCase{"NewName",
                               {std::nullopt, -10, std::nullopt, std::nullopt, std::nullopt},
                               "Ann",
                               {Bytes({0x0C, 0x00, 0xF6, 0x00, 0x53, 0x00, 0x00, 0xFF}),
                                Bytes({0x08, 0x41, 0x00, 0x6E, 0x00, 0x6E, 0x00, 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0})},
                               {0, -10, 0, 5, 3}}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(SaveSettingsFailureTest, UnacknowledgedSettingsKeepTheChoiceAndSendNoName) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  s.sim.AddFault(Drop(PID_SET_SETTINGS, 1, 1));
  bool refreshed = false;
  // A default choice leaves every setting unselected; only the language is chosen here.
  SettingsChoice choice;
  choice.language = 4;
  // The refresh callback must not run when the settings were not acknowledged.
  EXPECT_FALSE(SaveSettings(s.state, choice, "Bob", s.feedback, [&] { refreshed = true; }));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Failed to save"});
  EXPECT_FALSE(refreshed);
  // Once the settings fail, the name request is never sent.
  EXPECT_EQ(s.RequestIds(), Bytes({PID_SET_SETTINGS}));
  EXPECT_EQ(s.state.settings.language, 4);  // taken over before sending, as the dialog does
  EXPECT_EQ(UserNameText(s.state.userName), "USER");
}

// The settings are acknowledged, but the name that follows them is not.
TEST(SaveSettingsFailureTest, UnacknowledgedNameLeavesTheName) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  s.sim.AddFault(Drop(PID_SET_USER_NAME, 1, 1));
  EXPECT_FALSE(SaveSettings(s.state, {}, "Bob", s.feedback));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Failed to save"});
  // An unacknowledged name does not replace the host's copy.
  EXPECT_EQ(UserNameText(s.state.userName), "USER");
}

}  // namespace
}  // namespace kv
