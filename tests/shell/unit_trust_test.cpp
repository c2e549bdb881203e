// The main window and the settings dialog with a unit that leaves replies out, holds an erased
// name, fails on the port or is joined by another unit while a connect runs.
#include <stdlib.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "shell/settings_dialog.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

void WithSettingDialog(MainWindow& window, const std::function<void(SettingsDialog&)>& inside) {
  bool ran = false;
  QTimer::singleShot(0, &window, [&] {
    ran = true;
    inside(*window.SettingsWindow());
    if (window.SettingsWindow()->isVisible()) window.SettingsWindow()->reject();
  });
  window.onSettings();
  EXPECT_TRUE(ran);
}

sim::Fault DropAll(uint8_t id) {
  sim::Fault fault;
  fault.action = sim::FaultAction::Drop;
  fault.requestId = id;
  fault.occurrence = 1;
  fault.count = 0;
  return fault;
}

TEST(UnitTrustTest, ErasedNameFieldStillGivesSerialNumberAndLoggerCount) {
  ShellSession s;
  DeviceInfo info = s.sim.Info();
  info.userName.fill(0xFF);
  info.serialNumber = 777;
  s.sim.SetInfo(info);
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_EQ(s.window->StatusPanelText(1), "SNO: 000000777");
  EXPECT_EQ(s.window->State().serialNumber, 777u);
  EXPECT_EQ(s.window->State().loggerRecordCount, 300u);
}

TEST(UnitTrustTest, SettingsTheUnitDidNotReportAreNeitherShownNorSaved) {
  ShellSession s;
  s.sim.AddFault(DropAll(PID_GET_SETTINGS));
  ASSERT_TRUE(s.ConnectUnit());
  s.sim.ClearRequests();
  WithSettingDialog(*s.window, [&](SettingsDialog& d) {
    for (QComboBox* list :
         {d.languageCombo, d.timeZoneCombo, d.unitCombo, d.intervalCombo, d.minSpeedCombo}) {
      EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    }
    d.languageCombo->setCurrentIndex(3);
    d.saveButton->click();
  });
  EXPECT_EQ(s.dialogs.messages,
            QStringList{"KV-70 did not report its settings. Nothing was saved."});
  for (const auto& request : s.sim.Requests()) EXPECT_NE(request[0], PID_SET_SETTINGS);
  EXPECT_EQ(s.sim.Settings(), (DeviceSettings{0, 16, 0, 5, 3}));
}

// Every list chosen: nothing needs the unit's word, the settings are saved, and from then on
// the program knows them (the overview and the dialog show them).
TEST(UnitTrustTest, SettingsSavedWholeAreKnownAfterwards) {
  ShellSession s;
  s.sim.AddFault(DropAll(PID_GET_SETTINGS));
  ASSERT_TRUE(s.ConnectUnit());
  WithSettingDialog(*s.window, [&](SettingsDialog& d) {
    for (QComboBox* list :
         {d.languageCombo, d.timeZoneCombo, d.unitCombo, d.intervalCombo, d.minSpeedCombo}) {
      list->setCurrentIndex(1);
    }
    d.saveButton->click();
  });
  EXPECT_EQ(s.dialogs.messages, QStringList{"Successfully saved"});
  EXPECT_TRUE(s.window->State().reported.settings);
  EXPECT_EQ(s.sim.Settings(), s.window->State().settings);
}

TEST(UnitTrustTest, ListsOfferOnlyTheirItemsAndTheNameStopsAtSevenUnits) {
  ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  WithSettingDialog(*s.window, [&](SettingsDialog& d) {
    for (QComboBox* list :
         {d.languageCombo, d.timeZoneCombo, d.unitCombo, d.intervalCombo, d.minSpeedCombo}) {
      EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();
    }
    EXPECT_FALSE(d.userNameLimitLabel->isVisible());
    d.userNameEdit->clear();
    d.userNameEdit->insert("Annabelle");
    EXPECT_EQ(d.userNameEdit->text(), "Annabel");
    EXPECT_TRUE(d.userNameLimitLabel->isVisible());
    EXPECT_EQ(d.userNameLimitLabel->text(), "The user name takes at most 7 characters.");
    d.userNameEdit->clear();
    d.userNameEdit->insert(
        QString::fromUtf8("A\x01"
                          "B"));
    EXPECT_EQ(d.userNameEdit->text(), "") << "a control character was taken";
  });
}

// The unit's port fails and the unit comes back under the same name before the next tick: the
// list does not change, yet the connection is closed and the user told once; the next tick
// connects the unit again.
TEST(UnitTrustTest, PortThatFailsClosesTheConnectionEvenWhenTheNameComesBack) {
  char pattern[] = "/tmp/kvtest-replug-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  const std::string name = dir + "/ttyKV";
  sim::SimOptions options = ShellSession::ReadyUnit();
  options.linkPath = name;
  ShellSession s(options);
  s.ports = {name};
  MainWindow& w = *s.window;
  w.RefreshPortList();
  w.onPortWatchTick();  // the start-up splash, out of the way
  ASSERT_TRUE(s.ConnectUnit());

  s.sim.Stop();  // pulled out...
  sim::Kv70Sim again(options);
  ASSERT_TRUE(again.Start());  // ...and plugged in again under the same name
  ASSERT_TRUE(testing::WaitFor([&] { return w.State().Comm()->HungUp(); }, 2000));
  w.onPortWatchTick();
  EXPECT_FALSE(w.State().linked);
  EXPECT_EQ(s.dialogs.messages, QStringList{"KV-70 is disconnected."});
  w.onPortWatchTick();
  EXPECT_EQ(s.dialogs.messages.size(), 1) << "reported more than once";

  // The unit that came back under its name is connected again by itself.
  ASSERT_TRUE(w.State().linked);
  EXPECT_EQ(w.State().portNames[w.State().connectedPort], name);
  again.Stop();
  std::filesystem::remove_all(dir);
}

// A unit plugged in while the connect waits for replies does not become the selection, and the
// connection records the port it opened.
TEST(UnitTrustTest, PortWatchLeavesTheSelectionAloneDuringAConnect) {
  ShellSession s;
  MainWindow& w = *s.window;
  const std::string unitPort = s.sim.PortPath();
  w.RefreshPortList();
  w.onPortWatchTick();  // the start-up splash, out of the way
  sim::Fault late;      // the version comes late: the connect waits while the timer runs
  late.action = sim::FaultAction::Delay;
  late.requestId = PID_GET_VERSION;
  late.delayMs = 800;
  s.sim.AddFault(late);
  w.portWatchTimer->setInterval(50);
  w.portWatchTimer->start();
  QTimer::singleShot(100, &w, [&] { s.ports.insert(s.ports.begin(), "/dev/null"); });
  ASSERT_TRUE(s.ConnectUnit());
  w.portWatchTimer->stop();
  const DeviceState& state = w.State();
  ASSERT_GE(state.connectedPort, 0);
  EXPECT_EQ(state.portNames[state.connectedPort], unitPort);
  EXPECT_EQ(state.portNames[state.selectedPort], unitPort);
  w.onPortWatchTick();  // after the connect: a unit plugged in while connected leaves the list
  EXPECT_EQ(state.portNames[state.selectedPort], unitPort);
}

}  // namespace
}  // namespace kv
