// The device commands of the main window: connect and disconnect, settings, deleting POIs,
// tracks and the logger, raw data files, the exports and the AGPS update. Each handler gathers
// what the user chose, calls the procedure and leaves the reporting to it.
#include <QAction>
#include <QDate>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "agps/agps_update.h"
#include "export/exports.h"
#include "export/raw_file.h"
#include "link/string_table.h"
#include "protocol/connection.h"
#include "protocol/memory.h"
#include "protocol/messages.h"
#include "protocol/poi.h"
#include "shell/agps_progress.h"
#include "shell/backup_commands.h"
#include "shell/confirmation.h"
#include "shell/main_window.h"
#include "shell/menu_table.h"
#include "shell/save_dialog.h"
#include "shell/settings_dialog.h"
#include "shell/shell_feedback.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {}  // namespace

void MainWindow::EnableDeviceCommands(bool enabled) {
  for (const MenuEntry& entry : MenuEntries()) {
    const bool builtIn = static_cast<bool>(MapWindowOpenerFor(entry.window));
    const std::optional<bool> on = EntryEnabled(entry.enabledWhen, enabled, builtIn);
    if (!on) continue;
    Action(QString::fromLatin1(entry.name))->setEnabled(*on);
    // A tool button is shown only while its command can be used.
    if (entry.toolName) Action(QString::fromLatin1(entry.toolName))->setVisible(*on);
  }
}

// ----- Connect and disconnect -------------------------------------------------------------

void MainWindow::onConnect() {
  if (state_.linked) {
    DisconnectProcedure();
  } else {
    ConnectProcedure();
  }
}

void MainWindow::ConnectProcedure() {
  connecting_ = true;
  statusBar()->showMessage(tr("Connecting…"));
  const bool connected = Connect(state_, *feedback_);
  statusBar()->clearMessage();
  connecting_ = false;
  if (!state_.reported.info) {
    // Another unit may have answered: the serial number and record count of the unit
    // connected before are never taken for this one's (its records would be synced under the
    // other's serial number, a delete question would name the other's records).
    state_.serialNumber = 0;
    state_.loggerRecordCount = 0;
  }

  // A reply that did not come leaves its fields and panels as they were.
  if (state_.reported.info) {
    SetStatusPanel(0, QString::fromStdString(UserNameText(state_.userName)));
    SetStatusPanel(1, QString::fromStdString(SerialNumberText(state_.serialNumber)));
  }
  if (state_.reported.version) {
    SetStatusPanel(2, QString::fromStdString(state_.firmwareVersion));
  }
  if (!connected) {
    NoteUnitChanged();  // the hint may now name a port this user may not open
    return;
  }
  lostUnit_.reset();
  connectedPortPath_ = state_.portNames[state_.connectedPort];
  UpdateConnectCommand();
  EnableDeviceCommands(true);
  NoteUnitChanged();  // the main area shows the unit while its logger is synced
  SyncLibraryAfterConnect();
  NoteUnitChanged();
}

void MainWindow::DisconnectProcedure(bool unitGone) {
  lostUnit_.reset();  // the port watch remembers the unit it lost after this
  for (int panel = 0; panel < 3; ++panel) SetStatusPanel(panel, QString());
  state_.linked = false;
  EnableDeviceCommands(false);
  UpdateConnectCommand();
  Disconnect(state_);
  CloseWindows(true, unitGone);
  NoteUnitChanged();
}

// ----- Settings ---------------------------------------------------------------------------

void MainWindow::onSettings() {
  settingsDialog_->Prepare();
  settingsDialog_->exec();
}

// ----- POIs, tracks and the logger ----------------------------------------------------------

void MainWindow::EnableSlotItems() {
  for (int i = 0; i < 4; ++i) Action("deletePoi", i)->setEnabled(!PoiIsEmpty(state_.pois[i]));
  for (bool planned : {false, true}) {
    if (!(planned ? state_.planTracksRead : state_.activeTracksRead)) continue;
    for (int slot = 0; slot < 2; ++slot) {
      const bool holdsTrack =
          BlockHoldsTrack(planned ? state_.PlanBlock(slot) : state_.ActiveBlock(slot));
      Action(planned ? "planTrackRaw" : "activeTrackRaw", slot)->setEnabled(holdsTrack);
      Action(planned ? "deletePlanTrack" : "deleteActiveTrack", slot)->setEnabled(holdsTrack);
    }
  }
}

void MainWindow::onDeletePoiMenuShown() { EnableSlotItems(); }

void MainWindow::onDeletePoi() { DeletePoi(state_, Tag(sender()), *feedback_); }

void MainWindow::PrepareTrackSubmenu(bool planned) {
  bool read = false;
  NotingReads([&] {
    read = planned ? EnsurePlanTracks(state_, *feedback_) : EnsureActiveTracks(state_, *feedback_);
  });
  if (read) EnableSlotItems();
}

void MainWindow::onReadActiveTracks() {
  NotingReads([this] { EnsureActiveTracks(state_, *feedback_); });
}

void MainWindow::onReadPlanTracks() {
  NotingReads([this] { EnsurePlanTracks(state_, *feedback_); });
}

void MainWindow::onReadLogger() {
  NotingReads([this] { EnsureLogger(state_, *feedback_); });
}

void MainWindow::onDeleteActiveTrackMenuShown() { PrepareTrackSubmenu(false); }

void MainWindow::onDeletePlanTrackMenuShown() { PrepareTrackSubmenu(true); }

void MainWindow::onDeleteActiveTrack() { DeleteTrackAsked(false, Tag(sender())); }

void MainWindow::onDeletePlanTrack() { DeleteTrackAsked(true, Tag(sender())); }

void MainWindow::DeleteTrackAsked(bool planned, int slot) {
  const uint8_t* block = planned ? state_.PlanBlock(slot) : state_.ActiveBlock(slot);
  if (!Confirm(*dialogs_, DeleteTrackQuestion(planned, slot, block, state_.settings))) return;
  DeleteTrack(state_, planned ? slot + 2 : slot, *feedback_);
}

Confirmation MainWindow::LoggerDeletionQuestion() {
  Confirmation question = DeleteLoggerQuestion(state_);
  const QString coverage = LibraryCoverageLine();
  if (!coverage.isEmpty()) question.AddLine(coverage);
  question.AddOffer(tr("Export to GPX first…"), [this] { ExportLoggerAs(LoggerFormat::Gpx); });
  question.AddOffer(tr("Back up first…"), [this] { BackUpCommand(state_, *feedback_, *dialogs_); });
  return question;
}

void MainWindow::onDeleteLogger() {
  if (state_.loggerRecordCount > 0) {
    // The question names the time span, so the logger is read as an export would read it.
    if (!state_.loggerRead) NotingReads([this] { ReadLogger(state_, *feedback_); });
    if (!Confirm(*dialogs_, LoggerDeletionQuestion())) return;
  }
  DeleteLogger(state_, *feedback_);
}

// ----- Raw data files ---------------------------------------------------------------------

void MainWindow::onActiveTrackRawMenuShown() { PrepareTrackSubmenu(false); }

void MainWindow::onPlanTrackRawMenuShown() { PrepareTrackSubmenu(true); }

void MainWindow::onExportActiveTrackRaw() {
  const int slot = Tag(sender());
  QString path = dialogs_->SaveFileName(tr("Export active track %1 as raw data").arg(slot + 1),
                                        tr("Raw Data Files (*.bin)"), QStringLiteral("bin"),
                                        QString::fromStdString(RawFileName(false, slot)));
  if (path.isEmpty()) return;
  ExportRawTrack(state_, false, slot, path.toStdString(), *feedback_);
}

void MainWindow::onExportPlanTrackRaw() {
  const int slot = Tag(sender());
  QString path = dialogs_->SaveFileName(tr("Export planned track %1 as raw data").arg(slot + 1),
                                        tr("Raw Data Files (*.bin)"), QStringLiteral("bin"),
                                        QString::fromStdString(RawFileName(true, slot)));
  if (path.isEmpty()) return;
  ExportRawTrack(state_, true, slot, path.toStdString(), *feedback_);
}

void MainWindow::onImportPlanTrack() {
  const int slot = Tag(sender());
  QString path = dialogs_->OpenFileName(tr("Raw Data Files (*.bin)"));
  if (path.isEmpty()) return;
  bool read = false;
  NotingReads([&] { read = EnsurePlanTracks(state_, *feedback_); });
  if (!read) return;
  const uint8_t* block = state_.PlanBlock(slot);
  if (BlockHoldsTrack(block) &&
      !Confirm(*dialogs_, OverwritePlanTrackQuestion(slot, block, state_.settings))) {
    return;
  }
  ImportRawTrack(state_, slot, path.toStdString(), *feedback_);
}

// ----- Exports ----------------------------------------------------------------------------

void MainWindow::onExportActiveTracksKml() {
  ExportActiveTracksKml(state_, SaveDialog(*dialogs_, &lastSaveName_, "active-tracks"), *feedback_);
}

void MainWindow::onExportActiveTracksGpx() {
  ExportActiveTracksGpx(state_, SaveDialog(*dialogs_, &lastSaveName_, "active-tracks"), *feedback_);
}

void MainWindow::ExportLoggerAs(LoggerFormat format) {
  ExportLogger(format, state_, SaveDialog(*dialogs_, &lastSaveName_, "logger"), *feedback_);
}

// ----- AGPS -------------------------------------------------------------------------------

void MainWindow::onDownloadAgps() {
  AgpsOptions options;
  // The window stays enabled for the Cancel button and the quit question; the progress holds
  // every other input while the update runs.
  options.enableCommands = [this](bool enabled) {
    menuBar()->setEnabled(enabled);
    toolBar->setEnabled(enabled);
    centralWidget()->setEnabled(enabled);
  };
  AgpsProgress progress(*feedback_, agpsCancelButton);
  DownloadAgps(state_, progress, options);
}

}  // namespace kv
