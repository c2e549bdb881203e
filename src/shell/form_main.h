// The main window: a multiple-document window with the menu, the tool bar (COM list,
// Connect, Setting, Download AGPS), the status bar with its panels and progress bar, and the
// 500 ms timer that shows the start-up splash and watches the unit's ports. It owns
// DeviceState for the whole run and hosts every command.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "protocol/device_state.h"
#include "shell/map_windows.h"
#include "shell/unit_ports.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;

namespace kv {

class Feedback;
class ShellFeedback;
class TFormAbout;
class TFormSetting;
class UserDialogs;

// What differs between the program and its tests.
struct ShellOptions {
  QString programPath;   // language modules and driver/ beside it; default: this program
  std::string userPort;  // --port or KVCONFIG_PORT: listed first while it exists
  PortEnumerator enumeratePorts = EnumerateUsbUnits;
  UserDialogs* dialogs = nullptr;         // default: Qt message boxes and file dialogs
  std::function<bool()> driverInstalled;  // default: the udev rule or the serial group
  int splashMs = 1500;                    // the About box shown at start; 0 skips it
  // Starts a verified installer from the update check; default: a detached process.
  std::function<bool(const QString& path)> startInstaller;
};

class TFormMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFormMain(ShellOptions options = {});
  ~TFormMain() override;

  DeviceState& State() { return state_; }
  kv::Feedback& Feedback();
  UserDialogs& Dialogs() { return *dialogs_; }
  QMdiArea* MdiArea() { return mdiArea_; }
  TFormSetting* FormSetting() { return formSetting_; }
  TFormAbout* FormAbout() { return formAbout_; }
  QString StatusPanelText(int panel) const;
  void SetStatusPanel(int panel, const QString& text);
  QString ProgramPath() const { return options_.programPath; }

  // The open map window of a kind, or null.
  QMdiSubWindow* MapWindow(MapKind kind) const { return mapWindows_[static_cast<int>(kind)]; }
  // Re-runs the page set-up of the open map windows that show units: active track, trails,
  // roads, in that order.
  void ReapplyMapPages();
  // Takes a child window as the map window of `kind`: its Window item follows it.
  void AdoptMapWindow(MapKind kind, QMdiSubWindow* window);

  // The device commands offered while connected (menu items and tool buttons).
  void EnableDeviceCommands(bool enabled);
  // The COM list event that also runs at start and from the port watch.
  void ComboBoxCOMportDropDown();

  // Main menu, tool bar and COM list.
  QToolBar* ToolBar1;
  QComboBox* ComboBoxCOMport;
  QAction* ToolButtonConnect;
  QAction* ToolButtonSetting;
  QAction* ToolButtonDownloadAGPS;
  QProgressBar* ProgressBarBottom;
  QTimer* Timer1;

  QMenu* MainMenuAction;
  QAction* PDMenuConnect;
  QAction* PDMenuSetting;
  QAction* PDMenuDownloadAGPS;
  QMenu* MainMenuPOI;
  QAction* PDMenuViewPOI;
  QAction* PDMenuSetPOI;
  QMenu* PDMenuDeletePOI;
  std::array<QAction*, 4> DeletePOI;
  QMenu* MainMenuActiveTrack;
  QAction* PDMenuViewActiveTrack;
  QAction* PDMenuActiveTrackExportToKML;
  QAction* PDMenuActiveTrackExportToGPX;
  QMenu* PDMenuActiveTrackExportToRawData;
  std::array<QAction*, 2> ActiveTrackExportToRawData;
  QMenu* PDMenuDeleteActiveTrack;
  std::array<QAction*, 2> DeleteActiveTrack;
  QMenu* MainMenuPlanTrack;
  QMenu* PDMenuPlanTrack;
  QAction* PlanTrackByRoads;
  QAction* PlanTrackByTrails;
  QAction* PlanTrackImportRoute;
  QMenu* PDMenuImportToPlanTrack;
  std::array<QAction*, 2> ImportToPlanTrack;
  QMenu* PDMenuPlanTrackExportToRawData;
  std::array<QAction*, 2> PlanTrackExportToRawData;
  QMenu* PDMenuDeletePlanTrack;
  std::array<QAction*, 2> DeletePlanTrack;
  QMenu* MainMenuDataLogger;
  QAction* PDMenuViewDataLogger;
  QAction* PDMenuDataLoggerExportToKML;
  QAction* PDMenuDataLoggerExportToGPX;
  QAction* PDMenuDataLoggerExportToNMEA;
  QAction* PDMenuDataLoggerExportToCSV;
  QAction* PDMenuDeleteDataLogger;
  QMenu* MainMenuWindow;
  QAction* PDMenuCascade;
  QAction* PDMenuTile;
  QAction* PDMenuCloseAll;
  // View POI, Set POI, Active Track, Roads, Trails, Import Route
  std::array<QAction*, kMapKindCount> PDWindow;
  QMenu* MainMenuHelp;
  QAction* PDMenuHelp;
  QMenu* PDMenuLanguage;
  QAction* LanguageENU;
  QAction* LanguageCHS;
  QAction* LanguageCHT;
  QAction* LanguageJPN;
  QAction* PDMenuCheckforUpdates;
  QAction* PDMenuAbout;

 public slots:
  void FormCreate();
  void Timer1Timer();
  void ComboBoxCOMportSelect(int index);

  void PDMenuConnectClick();
  void PDMenuSettingClick();
  void PDMenuDownloadAGPSClick();
  void PDMenuViewPOIClick();
  void PDMenuSetPOIClick();
  void PDMenuDeletePOIClick();
  void DeletePOI0Click();
  void PDMenuViewActiveTrackClick();
  void PDMenuActiveTrackExportToKMLClick();
  void PDMenuActiveTrackExportToGPXClick();
  void PDMenuActiveTrackExportToRawDataClick();
  void ActiveTrackExportToRawData0Click();
  void PDMenuDeleteActiveTrackClick();
  void DeleteActiveTrack0Click();
  void PlanTrackByRoadsClick();
  void PlanTrackByTrailsClick();
  // Asks for a route file and opens its window; an open one gives way to the new route.
  void PlanTrackImportRouteClick();
  void ImportToPlanTrack0Click();
  void PDMenuPlanTrackExportToRawDataClick();
  void PlanTrackExportToRawData0Click();
  void PDMenuDeletePlanTrackClick();
  void DeletePlanTrack0Click();
  void PDMenuDataLoggerExportToKMLClick();
  void PDMenuDataLoggerExportToGPXClick();
  void PDMenuDataLoggerExportToNMEAClick();
  void PDMenuDataLoggerExportToCSVClick();
  void PDMenuDeleteDataLoggerClick();
  void PDMenuCascadeClick();
  void PDMenuTileClick();
  void PDMenuCloseAllClick();
  void PDWindowViewPOIClick();
  void PDWindowSetPOIClick();
  void PDWindowViewActiveTrackClick();
  void PDWindowRoadsClick();
  void PDWindowTrailsClick();
  void PDWindowImportRouteClick();
  void PDMenuLanguageClick();
  void LanguageENUClick();
  void LanguageCHSClick();
  void LanguageCHTClick();
  void LanguageJPNClick();
  void PDMenuCheckforUpdatesClick();
  void PDMenuAboutClick();

 private:
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                   void (TFormMain::*handler)(), const QString& icon = {});
  QMenu* AddSubmenu(QMenu* menu, const char* name, const QString& caption,
                    void (TFormMain::*opening)() = nullptr);
  void UpdateConnectCommand();

  void ConnectProcedure();
  void DisconnectProcedure();
  void DriverCheck();
  void PortWatch();
  void FillComList();
  void ShowSplash();
  void ShowMapWindow(MapKind kind);
  void OpenMapWindow(MapKind kind);
  void MapWindowActivated(QMdiSubWindow* window);
  void PrepareTrackSubmenu(bool planned, const std::array<QAction*, 2>& items);
  void ChooseLanguage(QAction* item, const QString& code);
  static int Tag(QObject* sender);
  QString Text(int id) const;

  ShellOptions options_;
  DeviceState state_;
  std::unique_ptr<UserDialogs> ownDialogs_;
  UserDialogs* dialogs_ = nullptr;
  std::unique_ptr<ShellFeedback> feedback_;
  QMdiArea* mdiArea_ = nullptr;
  std::array<QLabel*, 5> statusPanels_{};
  std::array<QMdiSubWindow*, kMapKindCount> mapWindows_{};
  TFormSetting* formSetting_ = nullptr;
  TFormAbout* formAbout_ = nullptr;
  QString lastSaveName_;  // the export file chosen last
  bool splashShown_ = false;
  bool inTimer_ = false;
};

}  // namespace kv
