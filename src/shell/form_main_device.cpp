// The device commands of the main window: connect and disconnect, settings, deleting POIs,
// tracks and the logger, raw data files, the exports and the AGPS update. Each handler gathers
// what the user chose, calls the procedure and leaves the reporting to it.
#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

#include "agps/agps_update.h"
#include "export/exports.h"
#include "export/raw_file.h"
#include "link/string_table.h"
#include "protocol/connection.h"
#include "protocol/memory.h"
#include "protocol/poi.h"
#include "shell/form_main.h"
#include "shell/form_setting.h"
#include "shell/shell_feedback.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

// While a connect runs, the name field holds this mark; if it is still there afterwards the
// unit did not report its information, and the fields keep their previous values.
constexpr uint8_t kNotReported = 0xFF;

// "KML Files (*.kml)|*.kml" -> "KML Files (*.kml)".
QString QtFilter(const std::string& filter) {
  // Keeps the text before the first '|'; with no '|' indexOf gives -1 and left(-1) returns the
  // whole string, so a filter already in Qt form passes through unchanged.
  QString text = QString::fromStdString(filter);
  return text.left(text.indexOf('|'));
}

}  // namespace

// Each viewing or planning item also needs a map window opener for its kind, so a kind without one
// stays disabled even while connected. The Setting and AGPS tool buttons are hidden rather than
// greyed out.
void TFormMain::EnableDeviceCommands(bool enabled) {
  auto hasOpener = [](MapKind kind) { return static_cast<bool>(MapWindowOpenerFor(kind)); };
  PDMenuSetting->setEnabled(enabled);
  ToolButtonSetting->setVisible(enabled);
  PDMenuDownloadAGPS->setEnabled(enabled);
  ToolButtonDownloadAGPS->setVisible(enabled);
  PDMenuViewPOI->setEnabled(enabled && hasOpener(MapKind::ViewPoi));
  PDMenuSetPOI->setEnabled(enabled && hasOpener(MapKind::SetPoi));
  PDMenuDeletePOI->menuAction()->setEnabled(enabled);
  PDMenuViewActiveTrack->setEnabled(enabled && hasOpener(MapKind::ActiveTrack));
  PDMenuActiveTrackExportToKML->setEnabled(enabled);
  PDMenuActiveTrackExportToGPX->setEnabled(enabled);
  PDMenuActiveTrackExportToRawData->menuAction()->setEnabled(enabled);
  PDMenuDeleteActiveTrack->menuAction()->setEnabled(enabled);
  PDMenuPlanTrack->menuAction()->setEnabled(enabled);
  // Roads and Trails follow only whether an opener exists, but they sit in the Plan Track submenu,
  // which follows `enabled`.
  PlanTrackByRoads->setEnabled(hasOpener(MapKind::Roads));
  PlanTrackByTrails->setEnabled(hasOpener(MapKind::Trails));
  PlanTrackImportRoute->setEnabled(enabled && hasOpener(MapKind::ImportRoute));
  PDMenuImportToPlanTrack->menuAction()->setEnabled(enabled);
  PDMenuPlanTrackExportToRawData->menuAction()->setEnabled(enabled);
  PDMenuDeletePlanTrack->menuAction()->setEnabled(enabled);
  PDMenuDataLoggerExportToKML->setEnabled(enabled);
  PDMenuDataLoggerExportToGPX->setEnabled(enabled);
  PDMenuDataLoggerExportToNMEA->setEnabled(enabled);
  PDMenuDataLoggerExportToCSV->setEnabled(enabled);
  PDMenuDeleteDataLogger->setEnabled(enabled);
  PDMenuCascade->setEnabled(enabled);
  PDMenuTile->setEnabled(enabled);
  PDMenuCloseAll->setEnabled(enabled);
}

// ----- Connect and disconnect -------------------------------------------------------------

void TFormMain::PDMenuConnectClick() {
  // One command toggles: linked means the click disconnects, otherwise it connects.
  if (state_.linked) {
    DisconnectProcedure();
  } else {
    ConnectProcedure();
  }
}

// Keeps the unit information from before, then plants marks that Connect overwrites only if the
// unit reports. Example: a unit that answers the version but not the information leaves the name
// all 0xFF. The old name, serial number, record count and reserved field come back, panels 0 and 1
// stay as they were, and panel 2 shows the new version.
void TFormMain::ConnectProcedure() {
  const UserNameField userName = state_.userName;
  const uint32_t serialNumber = state_.serialNumber;
  const uint32_t loggerRecordCount = state_.loggerRecordCount;
  const uint32_t infoReserved = state_.infoReserved;
  const std::string firmwareVersion = state_.firmwareVersion;
  // A version the unit reports has at most 15 characters: this one cannot come from it.
  const std::string versionMark(16, '\x7f');
  state_.userName.fill(kNotReported);
  state_.firmwareVersion = versionMark;

  const bool connected = Connect(state_, *feedback_);

  UserNameField mark;
  mark.fill(kNotReported);
  // The name mark decides for all four information fields together; the version is judged on its
  // own below.
  if (state_.userName == mark) {
    state_.userName = userName;
    state_.serialNumber = serialNumber;
    state_.loggerRecordCount = loggerRecordCount;
    state_.infoReserved = infoReserved;
  } else {
    SetStatusPanel(0, QString::fromStdString(UserNameText(state_.userName)));
    // The serial number is zero-padded to nine digits: 12345 shows as "SNO: 000012345".
    SetStatusPanel(1, QString::asprintf("SNO: %09u", state_.serialNumber));
  }
  if (state_.firmwareVersion == versionMark) {
    state_.firmwareVersion = firmwareVersion;
  } else {
    SetStatusPanel(2, QString::fromStdString(state_.firmwareVersion));
  }
  // A failed connect still refreshes the panels for whatever the unit did report; only a success
  // switches the commands on.
  if (!connected) return;
  UpdateConnectCommand();
  EnableDeviceCommands(true);
}

// Empties the name, serial and version panels and clears linked before the menus and Connect
// command are updated. The link is then closed, and every map window is closed as well.
void TFormMain::DisconnectProcedure() {
  for (int panel = 0; panel < 3; ++panel) SetStatusPanel(panel, QString());
  state_.linked = false;
  EnableDeviceCommands(false);
  UpdateConnectCommand();
  Disconnect(state_);
  PDMenuCloseAllClick();
}

// ----- Settings ---------------------------------------------------------------------------

void TFormMain::PDMenuSettingClick() {
  // Prepare loads the current state into the dialog before it runs modally.
  formSetting_->Prepare();
  formSetting_->exec();
}

// ----- POIs, tracks and the logger ----------------------------------------------------------

void TFormMain::PDMenuDeletePOIClick() {
  // Of the four Delete POI items, only those whose slot holds a POI can be chosen.
  for (int i = 0; i < 4; ++i) DeletePOI[i]->setEnabled(!PoiIsEmpty(state_.pois[i]));
}

// All four items share this handler; the clicked item's Tag gives the POI slot.
void TFormMain::DeletePOI0Click() { DeletePoi(state_, Tag(sender()), *feedback_); }

// Reads the active or planned tracks if needed. If that read fails, the items keep their previous
// enabled state. Otherwise each of the two items is enabled only where its block holds a track.
void TFormMain::PrepareTrackSubmenu(bool planned, const std::array<QAction*, 2>& items) {
  bool read =
      planned ? EnsurePlanTracks(state_, *feedback_) : EnsureActiveTracks(state_, *feedback_);
  if (!read) return;
  for (int slot = 0; slot < 2; ++slot) {
    const uint8_t* block = planned ? state_.PlanBlock(slot) : state_.ActiveBlock(slot);
    items[slot]->setEnabled(BlockHoldsTrack(block));
  }
}

void TFormMain::PDMenuDeleteActiveTrackClick() { PrepareTrackSubmenu(false, DeleteActiveTrack); }

void TFormMain::PDMenuDeletePlanTrackClick() { PrepareTrackSubmenu(true, DeletePlanTrack); }

void TFormMain::DeleteActiveTrack0Click() { DeleteTrack(state_, Tag(sender()), *feedback_); }

// DeleteTrack numbers active tracks 0 and 1 and planned tracks 2 and 3, so the planned slot is
// shifted by two.
void TFormMain::DeletePlanTrack0Click() { DeleteTrack(state_, Tag(sender()) + 2, *feedback_); }

void TFormMain::PDMenuDeleteDataLoggerClick() { DeleteLogger(state_, *feedback_); }

// ----- Raw data files ---------------------------------------------------------------------

void TFormMain::PDMenuActiveTrackExportToRawDataClick() {
  PrepareTrackSubmenu(false, ActiveTrackExportToRawData);
}

void TFormMain::PDMenuPlanTrackExportToRawDataClick() {
  PrepareTrackSubmenu(true, PlanTrackExportToRawData);
}

// Proposes a file name built from the track kind and slot. An empty path means the dialog was
// cancelled and nothing is written.
void TFormMain::ActiveTrackExportToRawData0Click() {
  const int slot = Tag(sender());
  QString path = dialogs_->SaveFileName(tr("Raw Data Files (*.bin)"), QStringLiteral("bin"),
                                        QString::fromStdString(RawFileName(false, slot)));
  if (path.isEmpty()) return;
  ExportRawTrack(state_, false, slot, path.toStdString(), *feedback_);
}

void TFormMain::PlanTrackExportToRawData0Click() {
  const int slot = Tag(sender());
  QString path = dialogs_->SaveFileName(tr("Raw Data Files (*.bin)"), QStringLiteral("bin"),
                                        QString::fromStdString(RawFileName(true, slot)));
  if (path.isEmpty()) return;
  ExportRawTrack(state_, true, slot, path.toStdString(), *feedback_);
}

// Raw files are imported only into planned-track slots; the Tag picks which one.
void TFormMain::ImportToPlanTrack0Click() {
  const int slot = Tag(sender());
  QString path = dialogs_->OpenFileName(tr("Raw Data Files (*.bin)"));
  if (path.isEmpty()) return;
  ImportRawTrack(state_, slot, path.toStdString(), *feedback_);
}

// ----- Exports ----------------------------------------------------------------------------

namespace {

// The main window's save dialog for the exporters; the active-track export proposes the name
// used last.
ChooseSaveFile SaveDialog(UserDialogs& dialogs, QString* lastName) {
  // The callback holds the dialogs by reference and a pointer to the remembered name, so both must
  // outlive it; here both are members of the main window. A cancelled dialog returns an empty path
  // and keeps the last name. A chosen path becomes the name proposed next, unless the exporter
  // asks for a cleared name.
  return [&dialogs, lastName](const SaveDialogOptions& options) {
    QString proposed = options.clearFileName ? QString() : *lastName;
    QString path = dialogs.SaveFileName(QtFilter(options.filter),
                                        QString::fromStdString(options.defaultExtension), proposed);
    if (!path.isEmpty()) *lastName = path;
    return path.toStdString();
  };
}

}  // namespace

void TFormMain::PDMenuActiveTrackExportToKMLClick() {
  ExportActiveTracksKml(state_, SaveDialog(*dialogs_, &lastSaveName_), *feedback_);
}

void TFormMain::PDMenuActiveTrackExportToGPXClick() {
  ExportActiveTracksGpx(state_, SaveDialog(*dialogs_, &lastSaveName_), *feedback_);
}

void TFormMain::PDMenuDataLoggerExportToGPXClick() {
  ExportLoggerGpx(state_, SaveDialog(*dialogs_, &lastSaveName_), *feedback_);
}

void TFormMain::PDMenuDataLoggerExportToKMLClick() {
  ExportLoggerKml(state_, SaveDialog(*dialogs_, &lastSaveName_), *feedback_);
}

void TFormMain::PDMenuDataLoggerExportToNMEAClick() {
  ExportLoggerNmea(state_, SaveDialog(*dialogs_, &lastSaveName_), *feedback_);
}

void TFormMain::PDMenuDataLoggerExportToCSVClick() {
  ExportLoggerCsv(state_, SaveDialog(*dialogs_, &lastSaveName_), *feedback_);
}

// ----- AGPS -------------------------------------------------------------------------------

void TFormMain::PDMenuDownloadAGPSClick() {
  AgpsOptions options;
  // The download disables and re-enables the whole main window through this callback, not single
  // commands.
  options.enableCommands = [this](bool enabled) { setEnabled(enabled); };
  DownloadAgps(state_, *feedback_, options);
}

}  // namespace kv
