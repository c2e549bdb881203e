// The main window: a multiple-document window with the menu, the tool bar (COM list,
// Connect, Setting, Download AGPS), the status bar with its panels and progress bar, and the
// 500 ms timer that shows the start-up splash and watches the unit's ports. It owns
// DeviceState for the whole run and hosts every command.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/export_formats.h"
#include "protocol/device_state.h"
#include "shell/map_windows.h"
#include "shell/unit_ports.h"
#include "trips/trip_set.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace kv {

class Feedback;
class ShellFeedback;
class AboutDialog;
class ConnectHint;
class OfflineMapsWindow;
struct Confirmation;
class SettingsDialog;
class UnitOverview;
class UserDialogs;

// What differs between the program and its tests.
struct ShellOptions {
  QString programPath;   // its data folder holds the modules, html/, driver/; default: this program
  std::string userPort;  // --port or KVCONFIG_PORT: listed first while it exists
  bool connectAtStart = false;
  std::function<void()> restart;  // after a language change; default: start again and close  //
                                  // connect to the first listed port once the window is up
  PortEnumerator enumeratePorts = EnumerateUsbUnits;
  UserDialogs* dialogs = nullptr;         // default: Qt message boxes and file dialogs
  std::function<bool()> driverInstalled;  // default: the udev rule or the serial group
  int splashMs = 1500;                    // the About box shown at start; 0 skips it
  // The update check: hands a verified package to the package installer (default: xdg-open),
  // opens the project's page (default: the browser); null `fromPackage`: the program's path
  // tells.
  std::function<bool(const QString& path)> openPackage;
  std::function<bool(const QString& url)> openPage;
  std::optional<bool> fromPackage;
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(ShellOptions options = {});
  ~MainWindow() override;

  DeviceState& State() { return state_; }
  kv::Feedback& Feedback();
  UserDialogs& Dialogs() { return *dialogs_; }
  QMdiArea* MdiArea() { return mdiArea_; }
  SettingsDialog* SettingsWindow() { return settingsDialog_; }
  AboutDialog* AboutWindow() { return aboutDialog_; }
  UnitOverview* Overview() { return overview_; }  // shown behind the map windows while connected
  QString StatusPanelText(int panel) const;
  void SetStatusPanel(int panel, const QString& text);
  QString ProgramPath() const { return options_.programPath; }

  // The open map window of a kind, or null.
  QMdiSubWindow* MapWindowOf(MapKind kind) const { return mapWindows_[static_cast<int>(kind)]; }
  // Re-runs the page set-up of the open map windows that show units: active track, trails,
  // roads, data logger, in that order.
  void ReapplyMapPages();
  // Takes a child window as the map window of `kind`: its Window item follows it.
  void AdoptMapWindow(MapKind kind, QMdiSubWindow* window);

  // The device commands offered while connected (menu items and tool buttons).
  void EnableDeviceCommands(bool enabled);
  // Data Logger > Export in `format` (a command of the menu).
  void ExportLoggerAs(LoggerFormat format);
  // The COM list event that also runs at start and from the port watch.
  void RefreshPortList();
  // What the main area says while no unit is connected.
  ConnectHint* Hint() { return connectHint_; }
  // True after the connected unit was pulled out, until it is back or another is connected.
  bool UnitAwaited() const { return lostUnit_.has_value(); }

  // The commands of the menus and the tool bar by their object names (the table of
  // menu_table.h), or null.
  QAction* Action(const QString& name) const { return actions_.value(name); }
  // An item of a slot submenu ("deletePoi", 2: the item that deletes POI 3).
  QAction* Action(const QString& name, int slot) const {
    return Action(name + QString::number(slot));
  }
  // The Window menu's item of a map window.
  QAction* WindowAction(MapKind kind) const;
  // A menu by its object name.
  QMenu* Menu(const QString& name) const { return menus_.value(name); }
  // Data Logger > Export in `format`.
  QAction* LoggerExportAction(LoggerFormat format) const;

  // Tool bar, COM list and status bar.
  QToolBar* toolBar;
  QComboBox* portCombo;
  QProgressBar* progressBar;
  QToolButton* agpsCancelButton;  // beside the progress bar while the AGPS update runs
  QTimer* portWatchTimer;
  QLabel* libraryStatus;  // the last sync's outcome, at the right of the status bar

 signals:
  // Trips of the library for the Library Map to draw (each one shown and chosen): the map
  // window takes them from here while it is open.
  void LibraryTripsShown(const kv::TripSet& set);
  // Everywhere many trips went, as the Library Map's heat layer.
  void LibraryHeatShown(const QString& heat, const QString& trips);
  // Photos for the Library Map to mark, replacing those it marks (none: it marks none).
  void LibraryPhotosShown(const std::vector<kv::PhotoMarker>& photos);
  // An offline map was added, replaced or removed: open map windows name the maps anew.
  void OfflineMapsChanged();

 public slots:
  void onPortWatchTick();
  void onPortChosen(int index);

  void onConnect();
  void onSettings();
  void onDownloadAgps();
  void onBackUp();
  void onRestore();
  void onViewPoi();
  void onSetPoi();
  void onDeletePoiMenuShown();
  void onDeletePoi();
  void onViewActiveTrack();
  void onExportActiveTracksKml();
  void onExportActiveTracksGpx();
  void onActiveTrackRawMenuShown();
  void onExportActiveTrackRaw();
  void onDeleteActiveTrackMenuShown();
  void onDeleteActiveTrack();
  void onPlanByRoads();
  void onPlanByTrails();
  void onViewLogger();
  // Asks for a route file and opens its window; an open one gives way to the new route.
  void onImportRoute();
  void onImportPlanTrack();
  void onPlanTrackRawMenuShown();
  void onExportPlanTrackRaw();
  void onDeletePlanTrackMenuShown();
  void onDeletePlanTrack();
  void onDeleteLogger();
  void onLibrary();
  // Data Logger > Sync Library: adds the logger's new records to the library.
  void onSyncLibrary();
  void onGeotagPhotos();
  // Window > Offline Maps…: the window of the offline maps, brought to the front.
  void onOfflineMaps();
  void onCascade();
  void onTile();
  void onCloseAll();
  void onShowViewPoiWindow();
  void onShowSetPoiWindow();
  void onShowActiveTrackWindow();
  void onShowRoadsWindow();
  void onShowTrailsWindow();
  void onShowLoggerWindow();
  void onShowImportRouteWindow();
  void onShowLibraryMapWindow();
  void onLanguageMenuShown();
  void onChooseEnglish();
  void onChooseSimplifiedChinese();
  void onChooseTraditionalChinese();
  void onChooseJapanese();
  void onCheckForUpdates();
  void onAbout();
  void onQuit() { close(); }
  // Read the recorded tracks, the planned tracks or the data logger, as the commands that
  // need them read them (the overview's Read buttons).
  void onReadActiveTracks();
  void onReadPlanTracks();
  void onReadLogger();

 signals:
  // What is known of the unit has changed: it was connected or disconnected, or a command
  // changed or read what it holds. The items of each POI and track slot already follow it.
  void unitChanged();

 private:
  void StartUp();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void UpdateConnectCommand();

  void ConnectProcedure();
  // After a connect: reads the logger and adds its new records to the library, unless the
  // setting "library_sync" is 0; the status bar tells the outcome.
  void SyncLibraryAfterConnect();
  // The same, asked for: reads the logger and adds its new records to the library.
  void SyncLibraryNow();
  // "All N records are in the library" or "N records are not in the library yet" for the
  // logger already read; empty when the library cannot tell (its message shown).
  QString LibraryCoverageLine();
  // Hands trips of the Library window to the Library Map, opening it when `open` (else only
  // an open map follows the Library window's choice).
  void ShowTripsOnLibraryMap(const TripSet& set, bool open);
  // Closes the child windows; the library's windows, which need no unit, stay when
  // `keepLibrary`, the windows of a planned or imported route when `keepRoutes`.
  void CloseWindows(bool keepLibrary, bool keepRoutes = false);
  // `unitGone`: the unit was pulled out; a route being planned or imported stays to be saved
  // once a unit is connected again.
  void DisconnectProcedure(bool unitGone = false);
  void DriverCheck();
  void PortWatch();
  // The connected unit has gone: disconnects, remembers it for Reconnect, and tells the user
  // unless the message of the command it interrupted has.
  void UnitLost();
  // Connects the unit lost last once it is back (`appeared`: the port the watch just found).
  void Reconnect(const std::optional<int>& appeared);
  void FillComList();
  void ShowSplash();
  void ShowMapWindow(MapKind kind);
  // Shows a child window in front of the others and makes it the active one.
  void BringToFront(QMdiSubWindow* window);
  void OpenMapWindow(MapKind kind);
  void MapWindowActivated(QMdiSubWindow* window);
  void PrepareTrackSubmenu(bool planned);
  // Enables the items that act on one POI or track slot when the slot holds something (the
  // track items once their half is read), and emits unitChanged.
  void NoteUnitChanged();
  // The same once the running command has returned to the event loop; several notes of one
  // command make one signal.
  void NoteUnitChangedSoon();
  void EnableSlotItems();
  // Runs `command`; a read of the unit's memory it made (the tracks, the logger) changes what
  // is known of the unit, even when it ends without a message.
  void NotingReads(const std::function<void()>& command);
  void DeleteTrackAsked(bool planned, int slot);
  // The question before the logger is deleted: what it holds, and an offer to export it first.
  // Whatever else the user should see or may do before (a backup) goes in here.
  Confirmation LoggerDeletionQuestion();
  void ChooseLanguage(QAction* item, const QString& code);
  void RestartProgram();
  static int Tag(QObject* sender);
  QString Text(int id) const;

  QHash<QString, QAction*> actions_;  // the commands, by object name
  QHash<QString, QMenu*> menus_;
  ShellOptions options_;
  DeviceState state_;
  std::unique_ptr<UserDialogs> ownDialogs_;
  UserDialogs* dialogs_ = nullptr;
  std::unique_ptr<ShellFeedback> feedback_;
  QMdiArea* mdiArea_ = nullptr;
  std::array<QLabel*, 5> statusPanels_{};
  std::array<QMdiSubWindow*, kMapKindCount> mapWindows_{};
  QMdiSubWindow* libraryWindow_ = nullptr;
  QMdiSubWindow* geotagWindow_ = nullptr;
  OfflineMapsWindow* offlineMapsWindow_ = nullptr;
  SettingsDialog* settingsDialog_ = nullptr;
  AboutDialog* aboutDialog_ = nullptr;
  UnitOverview* overview_ = nullptr;
  ConnectHint* connectHint_ = nullptr;  // in the main area while no unit is connected
  // The unit pulled out while connected, until it is back or another is connected.
  struct LostUnit {
    std::string port;
    std::optional<uint32_t> serialNumber;
  };
  std::optional<LostUnit> lostUnit_;
  std::string connectedPortPath_;
  bool unitLost_ = false;  // noticed while a command ran; closed once it has returned
  bool lossTold_ = false;  // a command's message came after the unit had gone
  QString lastSaveName_;   // the export file chosen last
  bool splashShown_ = false;
  bool inTimer_ = false;
  bool connecting_ = false;  // the port watch leaves the list alone while a connect runs
  bool unitChangePending_ = false;
};

}  // namespace kv
