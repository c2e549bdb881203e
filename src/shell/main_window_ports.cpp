// Finding the unit: the driver check at start, the COM list, and the 500 ms timer with the
// start-up splash and the port watch.
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include "link/app_settings.h"
#include "link/string_table.h"
#include "shell/about_dialog.h"
#include "shell/driver_check.h"
#include "shell/main_window.h"
#include "shell/port_watch.h"
#include "shell/program_data.h"
#include "shell/settings_dialog.h"
#include "shell/shell_feedback.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

constexpr int kTextInstallDriver = 2001;

}  // namespace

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
  const bool linkGone = linkedBefore && state_.Comm() && state_.Comm()->HungUp();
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
    if (state_.linked) onConnect();
    QString text = Text(kTextUnitDisconnected);
    if (settingsDialog_->isVisible()) {
      settingsDialog_->reject();
      text += QStringLiteral("\n") + tr("Your changes to the settings were not saved.");
    }
    dialogs_->Show(text);
  }
}

}  // namespace kv
