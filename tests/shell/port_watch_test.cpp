// The port watch: the pure decision for each change of the port list, and the main window
// following a unit that is plugged in and pulled out.
#include "shell/port_watch.h"

#include <QComboBox>
#include <QTimer>

#include "shell/settings_dialog.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;
using Ports = std::vector<std::string>;

// Each case feeds one change of the port list to WatchPorts and states the outcome: whether the
// list is refilled, which index becomes selected (nullopt leaves the selection as it is, -1 clears
// it) and whether the connection is dropped.
struct WatchCase {
  const char* legend;
  Ports before;
  int selected;
  bool linked;
  Ports now;
  bool refill;
  std::optional<int> select;
  bool disconnect;
  // Set only by the last two cases, where it alone forces the disconnect although the port list
  // keeps the connection's port.
  bool linkGone = false;  // the connection's port hung up or failed
};

class PortWatchCaseTest : public ::testing::TestWithParam<WatchCase> {};

// The pure decision, checked without a window: `before` and `selected` are the list the combo
// shows, `now` is the fresh list.
TEST_P(PortWatchCaseTest, Decides) {
  const WatchCase& c = GetParam();
  PortWatchOutcome outcome = WatchPorts(c.before, c.selected, c.linked, c.now, c.linkGone);
  EXPECT_EQ(outcome.refillList, c.refill);
  EXPECT_EQ(outcome.select, c.select);
  EXPECT_EQ(outcome.disconnect, c.disconnect);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortWatchCaseTest,
    ::testing::Values(
        WatchCase{"SameCount", {"a"}, 0, false, {"b"}, false, std::nullopt, false},
        WatchCase{"PluggedInSelectsIt", {}, -1, false, {"a"}, true, 0, false},
        WatchCase{"PluggedInBeforeOthers", {"b"}, 0, false, {"a", "b"}, true, 0, false},
        WatchCase{"PluggedInAfterOthers", {"a"}, 0, false, {"a", "b"}, true, 1, false},
        WatchCase{
            "PluggedInWhileConnected", {"a"}, 0, true, {"a", "b"}, false, std::nullopt, false},
        WatchCase{
            "OtherUnitPulledKeepsSelection", {"com3", "com7"}, 1, false, {"com7"}, true, 0, false},
        WatchCase{
            "OtherUnitPulledWhileConnected", {"com3", "com7"}, 1, true, {"com7"}, true, 0, false},
        WatchCase{"ConnectedUnitPulled", {"com4"}, 0, true, {}, true, -1, true},
        WatchCase{"SelectedUnitPulledNotConnected", {"a", "b"}, 0, false, {"b"}, true, 0, false},
        WatchCase{"NothingSelectedUnitPulled", {"a", "b"}, -1, true, {"b"}, true, 0, true},
        WatchCase{"PortFailedUnitBackUnderTheSameName",
                  {"a"},
                  0,
                  true,
                  {"a"},
                  false,
                  std::nullopt,
                  true,
                  true},
        WatchCase{"PortFailedAndAnotherUnitPluggedIn",
                  {"a"},
                  0,
                  true,
                  {"a", "b"},
                  false,
                  std::nullopt,
                  true,
                  true}),
    [](const auto& info) { return std::string(info.param.legend); });

// Without a connection each new port becomes the selection, and the combo shows it without its
// /dev/ folder, as "ttyACM3".
TEST(PortWatchTest, UnitPluggedInWhileNotConnectedBecomesTheSelection) {
  ShellSession s(ShellSession::ReadyUnit(), false);
  MainWindow& w = *s.window;
  ASSERT_EQ(w.State().selectedPort, -1);
  s.ports = {"/dev/ttyACM3"};
  w.onPortWatchTick();
  ASSERT_EQ(w.portCombo->count(), 1);
  EXPECT_EQ(w.portCombo->currentText(), "ttyACM3");
  EXPECT_EQ(w.State().selectedPort, 0);
  EXPECT_FALSE(w.State().linked);

  // A second port plugged in moves the selection to the newcomer, index 1, not the first port.
  s.ports = {"/dev/ttyACM3", "/dev/ttyACM5"};
  w.onPortWatchTick();
  EXPECT_EQ(w.State().selectedPort, 1);
  EXPECT_EQ(w.portCombo->currentText(), "ttyACM5");
}

// While connected the tick leaves the combo alone, and only an explicit RefreshPortList adds the
// new port; the selection stays at index 0 and the link holds.
TEST(PortWatchTest, SecondUnitPluggedInWhileConnectedLeavesTheListUntilItOpens) {
  ShellSession s;
  MainWindow& w = *s.window;
  ASSERT_TRUE(s.ConnectUnit());
  s.ports.push_back("/dev/ttyACM9");
  w.onPortWatchTick();
  EXPECT_EQ(w.portCombo->count(), 1);
  EXPECT_EQ(w.State().selectedPort, 0);
  w.RefreshPortList();
  EXPECT_EQ(w.portCombo->count(), 2);
  EXPECT_EQ(w.portCombo->currentIndex(), 0);
  EXPECT_TRUE(w.State().linked);
}

// ttyACM3 is put before the simulated unit's port, so the unit sits at index 1; once ttyACM3 goes,
// the selection must follow it to index 0 without a message.
TEST(PortWatchTest, OtherUnitPulledLeavesTheSelectedOneAndTheConnection) {
  ShellSession s;
  MainWindow& w = *s.window;
  s.ports.insert(s.ports.begin(), "/dev/ttyACM3");
  w.RefreshPortList();
  w.onPortChosen(1);
  ASSERT_TRUE(s.ConnectUnit());
  s.ports.erase(s.ports.begin());
  w.onPortWatchTick();
  EXPECT_TRUE(w.State().linked);
  ASSERT_EQ(w.portCombo->count(), 1);
  EXPECT_EQ(w.State().selectedPort, 0);
  EXPECT_EQ(w.portCombo->currentText().toStdString(), PortDisplayName(s.sim.PortPath()));
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
}

TEST(PortWatchTest, ConnectedUnitPulledWhileTheSettingsDialogIsOpen) {
  ShellSession s;
  MainWindow& w = *s.window;
  ASSERT_TRUE(s.ConnectUnit());
  bool dialogWasOpen = false;
  // onSettings blocks in the dialog's own loop, so the zero-delay timer is what runs the
  // unplugging while the dialog is on screen.
  QTimer::singleShot(0, &w, [&] {
    dialogWasOpen = w.SettingsWindow()->isVisible();
    s.sim.Stop();
    s.ports.clear();
    w.onPortWatchTick();  // as the timer does inside the dialog's loop
  });
  w.onSettings();  // returns when the watch has closed the dialog
  EXPECT_TRUE(dialogWasOpen);
  EXPECT_FALSE(w.SettingsWindow()->isVisible());
  EXPECT_FALSE(w.State().linked);
  // The user learns that the changes in the dialog went nowhere.
  EXPECT_EQ(s.dialogs.messages,
            QStringList{"KV-70 is disconnected.\nYour changes to the settings were not saved."});
  // After the pull the port list is empty, nothing is selected, Connect reads Connect again and
  // Settings is disabled.
  EXPECT_EQ(w.portCombo->count(), 0);
  EXPECT_EQ(w.State().selectedPort, -1);
  EXPECT_EQ(w.Action("connectAction")->text(), "Connect");
  EXPECT_FALSE(w.Action("settingsAction")->isEnabled());
}

TEST(PortWatchTest, TheRunningTimerNoticesTheUnitGoing) {
  ShellSession s;
  MainWindow& w = *s.window;
  ASSERT_TRUE(s.ConnectUnit());
  // The first tick after connecting is used up here so that the running timer's tick is the one
  // that sees the port vanish.
  w.onPortWatchTick();  // the start-up splash, out of the way
  w.portWatchTimer->start();
  s.ports.clear();
  EXPECT_TRUE(testing::WaitFor([&] { return !w.State().linked; }));
  EXPECT_EQ(s.dialogs.messages, QStringList{"KV-70 is disconnected."});
}

}  // namespace
}  // namespace kv
