// The flow of the main window and the settings dialog as a user meets it: "Connecting…" while
// the handshake runs, a port given on the command line connected at once, Quit on Ctrl+Q, the
// raw-data items named by track, and a settings dialog with Cancel whose layout stays put.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "shell/settings_dialog.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

TEST(DesktopFlowTest, StatusBarSaysConnectingWhileTheHandshakeRuns) {
  // A unit that answers PID_ACK: the program pauses 1500 ms before confirming, and the status
  // bar is read during that pause.
  ShellSession s(sim::SimOptions{});
  MainWindow& w = *s.window;
  QString during;
  QTimer::singleShot(300, &w, [&] { during = w.statusBar()->currentMessage(); });
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_EQ(during, QString::fromUtf8("Connecting…"));
  EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
}

TEST(DesktopFlowTest, APortGivenAtStartIsConnectedAtOnce) {
  ShellSession s(ShellSession::ReadyUnit(), true,
                 [](ShellOptions& options) { options.connectAtStart = true; });
  EXPECT_TRUE(testing::WaitFor([&] { return s.window->State().linked; }));
}

TEST(DesktopFlowTest, QuitIsInTheActionMenuOnCtrlQ) {
  ShellSession s(ShellSession::ReadyUnit(), false);
  MainWindow& w = *s.window;
  EXPECT_TRUE(w.Menu("actionMenu")->actions().contains(w.Action("quitAction")));
  EXPECT_EQ(w.Action("quitAction")->shortcut().toString(), "Ctrl+Q");
  w.show();
  w.Action("quitAction")->trigger();
  EXPECT_FALSE(w.isVisible());
}

TEST(DesktopFlowTest, RawDataItemsAreNamedByTrackWithTheirPictures) {
  ShellSession s(ShellSession::ReadyUnit(), false);
  MainWindow& w = *s.window;
  for (const char* items : {"activeTrackRaw", "importPlanTrack", "planTrackRaw"}) {
    EXPECT_EQ(w.Action(items, 0)->text(), "Track 1");
    EXPECT_EQ(w.Action(items, 1)->text(), "Track 2");
    EXPECT_FALSE(w.Action(items, 0)->icon().isNull());
  }
}

TEST(DesktopFlowTest, SettingsDialogHasCancelAndKeepsItsLayoutAcrossUnits) {
  ShellSession s;
  MainWindow& w = *s.window;
  ASSERT_TRUE(s.ConnectUnit());
  SettingsDialog& d = *w.SettingsWindow();
  d.Prepare();
  d.show();
  testing::WaitFor([] { return false; }, 50);
  EXPECT_EQ(d.minSpeedLabel->text(), "Minimum Speed");
  EXPECT_EQ(d.unitCombo->itemText(0), "km");
  EXPECT_EQ(d.unitCombo->itemText(1), "miles");
  EXPECT_TRUE(d.unitGroup->isAncestorOf(d.unitCombo));
  // The two columns' group boxes line up at their edges.
  EXPECT_EQ(d.userNameGroup->geometry().top(), d.languageGroup->geometry().top());
  EXPECT_EQ(d.userNameGroup->geometry().left(), d.loggerGroup->geometry().left());
  EXPECT_EQ(d.languageGroup->geometry().left(), d.timeZoneGroup->geometry().left());
  EXPECT_EQ(d.timeZoneGroup->geometry().left(), d.unitGroup->geometry().left());

  d.unitCombo->setCurrentIndex(0);
  testing::WaitFor([] { return false; }, 50);
  const QRect comboInKm = d.minSpeedCombo->geometry();
  const QRect labelInKm = d.speedUnitLabel->geometry();
  d.unitCombo->setCurrentIndex(1);
  testing::WaitFor([] { return false; }, 50);
  EXPECT_EQ(d.speedUnitLabel->text(), "(MPH)");
  EXPECT_EQ(d.minSpeedCombo->geometry(), comboInKm);
  EXPECT_EQ(d.speedUnitLabel->geometry(), labelInKm);

  s.sim.ClearRequests();
  d.cancelButton->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(s.sim.Requests().empty());
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
}

}  // namespace
}  // namespace kv
