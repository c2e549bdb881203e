// Finding the unit: the driver check at start, the COM list, and the 500 ms timer with the
// start-up splash and the port watch.
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include "link/app_settings.h"
#include "link/string_table.h"
#include "shell/about_dialog.h"
#include "shell/connect_hint.h"
#include "shell/driver_check.h"
#include "shell/main_window.h"
#include "shell/port_watch.h"
#include "shell/program_data.h"
#include "shell/settings_dialog.h"
#include "shell/shell_feedback.h"
#include "shell/user_dialogs.h"

namespace kv {
void MainWindow::DriverCheck() {
  if (AppSetting(kSettingDriverCheck) == "0") return;
  const bool installed = options_.driverInstalled ? options_.driverInstalled() : DriverInstalled();
  if (installed) return;
  const QString installer = QString::fromStdString(
      DriverInstallerPath(ProgramDataFolder(options_.programPath).toStdString()));
  if (!QFileInfo::exists(installer)) {
    dialogs_->Show(Text(kTextFailedOpenFile) + installer);
    return;
  }
  // The installer asks for the administrator's password itself; the program goes on starting.
  if (dialogs_->Ask(Text(kTextInstallDriver))) {
    QProcess::startDetached(QStringLiteral("pkexec"), {installer});
  }
}

void MainWindow::RefreshPortList() {
  state_.portNames = ListUnitPorts(options_.userPort, options_.enumeratePorts);
  FillComList();
}

// The COM list shows the ports found last; the selection stays, or is none without ports.
void MainWindow::FillComList() {
  QSignalBlocker block(portCombo);
  portCombo->clear();
  if (state_.portNames.empty()) {
    portCombo->setCurrentIndex(-1);
    state_.selectedPort = -1;
    return;
  }
  for (const std::string& port : state_.portNames) {
    portCombo->addItem(QString::fromStdString(PortDisplayName(port)), QString::fromStdString(port));
  }
  portCombo->setCurrentIndex(state_.selectedPort);
}

void MainWindow::onPortChosen(int index) { state_.selectedPort = index; }

void MainWindow::onPortWatchTick() {
  // The timer also fires inside the waits of a procedure that the watch itself started.
  if (inTimer_) return;
  inTimer_ = true;
  if (!splashShown_) {
    splashShown_ = true;
    ShowSplash();
  }
  PortWatch();
  inTimer_ = false;
}

void MainWindow::ShowSplash() {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  onAbout();
  aboutDialog_->repaint();
  QDeadlineTimer until(options_.splashMs);
  while (!until.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QThread::msleep(10);
  }
  aboutDialog_->close();
  QApplication::restoreOverrideCursor();
}

void MainWindow::PortWatch() {
  // The connect opened the selected port: moving the selection now would record another port
  // as the connection's. The list is compared again at the first tick after the connect.
  if (connecting_) return;
  const std::vector<std::string> before = state_.portNames;
  const int selectedBefore = state_.selectedPort;
  const bool linkedBefore = state_.linked;
  state_.portNames = ListUnitPorts(options_.userPort, options_.enumeratePorts);
  const bool linkGone = linkedBefore && (unitLost_ || (state_.Comm() && state_.Comm()->HungUp()));
  const PortWatchOutcome outcome =
      WatchPorts(before, selectedBefore, linkedBefore, state_.portNames, linkGone);
  if (outcome.refillList) {
    FillComList();
  } else {
    // The list stays as it was, and so do the ports its indices (the selection, the
    // connection's) point into; the change is seen again at the next tick.
    state_.portNames = before;
  }
  if (outcome.select) {
    state_.selectedPort = *outcome.select;
    QSignalBlocker block(portCombo);
    portCombo->setCurrentIndex(*outcome.select);
  }
  if (outcome.disconnect) {
    // While a command runs (it waits for the unit or shows its message) the loss is its to
    // tell: its next request fails and its one message says what it was doing and what the
    // unit holds. The connection is closed once the command has returned.
    if (feedback_->Pumping() || feedback_->ShowingMessage()) {
      unitLost_ = true;
      return;
    }
    UnitLost();
    return;
  }
  if (!linkedBefore && lostUnit_) Reconnect(outcome.select);
  if (outcome.refillList) connectHint_->Refresh();
}

void MainWindow::UnitLost() {
  unitLost_ = false;
  const LostUnit lost{connectedPortPath_, state_.reported.info
                                              ? std::optional<uint32_t>(state_.serialNumber)
                                              : std::nullopt};
  const bool told = lossTold_;
  lossTold_ = false;
  if (state_.linked) DisconnectProcedure(true);
  lostUnit_ = lost;
  connectHint_->Refresh();
  QString text = Text(kTextUnitDisconnected);
  if (settingsDialog_->isVisible()) {
    settingsDialog_->reject();
    text += QStringLiteral("\n") + tr("Your changes to the settings were not saved.");
  }
  statusBar()->showMessage(tr("The KV-70 was disconnected. Plug it in again to reconnect."));
  // A command's message has told the user already.
  if (!told) dialogs_->Show(text);
}

// The unit that went is plugged in again: under its old port name, or under a new one where it
// answers with its serial number. It is connected as at start-up, once.
void MainWindow::Reconnect(const std::optional<int>& appeared) {
  const LostUnit lost = *lostUnit_;
  int index = -1;
  for (size_t i = 0; i < state_.portNames.size(); ++i) {
    if (state_.portNames[i] == lost.port) index = static_cast<int>(i);
  }
  const bool samePort = index >= 0;
  if (!samePort) {
    if (!appeared || *appeared < 0) return;
    index = *appeared;
  }
  lostUnit_.reset();
  state_.selectedPort = index;
  {
    QSignalBlocker block(portCombo);
    portCombo->setCurrentIndex(index);
  }
  ConnectProcedure();
  if (!state_.linked) return;
  if (!samePort && lost.serialNumber &&
      !(state_.reported.info && state_.serialNumber == *lost.serialNumber)) {
    DisconnectProcedure();  // another unit: the owner connects it when they mean to
    statusBar()->clearMessage();
    return;
  }
  statusBar()->showMessage(
      tr("The KV-70 was plugged in again and is connected on %1.")
          .arg(QString::fromStdString(PortDisplayName(state_.portNames[index]))));
}

}  // namespace kv
