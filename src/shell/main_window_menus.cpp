// Building the main window's menus, tool bar and status bar: every command with its caption,
// picture and handler.
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <cctype>
#include <string>

#include "link/string_table.h"
#include "shell/common_texts.h"
#include "shell/library_window.h"
#include "shell/main_window.h"
#include "shell/offline_map_command.h"
#include "shell/resources.h"
#include "shell/save_dialog.h"

namespace kv {
namespace {

// User name, serial number, firmware version, progress, spare: wide enough for their texts.
// The least width of each panel; the progress bar's panel also takes what is left.
constexpr int kPanelWidths[5] = {110, 150, 110, 160, 40};
constexpr int kProgressPanel = 3;

// The COM list re-enumerates the ports each time it opens.
class PortComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> onDropDown;
  void showPopup() override {
    if (onDropDown) onDropDown();
    QComboBox::showPopup();
  }
};

}  // namespace

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const QString& caption,
                             void (MainWindow::*handler)(), const QString& icon) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (!icon.isEmpty()) action->setIcon(ShellIcon(icon));
  if (handler) connect(action, &QAction::triggered, this, handler);
  return action;
}

QMenu* MainWindow::AddSubmenu(QMenu* menu, const char* name, const QString& caption,
                              void (MainWindow::*opening)()) {
  QMenu* submenu = menu->addMenu(caption);
  submenu->setObjectName(name);
  submenu->menuAction()->setObjectName(name);
  if (opening) connect(submenu, &QMenu::aboutToShow, this, opening);
  return submenu;
}

QAction* MainWindow::LoggerExportAction(LoggerFormat id) const {
  const std::span<const ExportFormat> formats = ExportFormats();
  for (size_t i = 0; i < formats.size() && i < loggerExportActions.size(); ++i) {
    if (formats[i].id == id) return loggerExportActions[i];
  }
  return nullptr;
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MenuBar");

  actionMenu = bar->addMenu(tr("&Action"));
  actionMenu->setObjectName("actionMenu");
  connectAction =
      AddItem(actionMenu, "connectAction", Text(kTextConnect), &MainWindow::onConnect, "connect");
  settingsAction = AddItem(actionMenu, "settingsAction", Text(kTextSetting),
                           &MainWindow::onSettings, "settings");
  downloadAgpsAction = AddItem(actionMenu, "downloadAgpsAction", Text(kTextDownloadAgps),
                               &MainWindow::onDownloadAgps, "agps");
  actionMenu->addSeparator();
  backUpAction = AddItem(actionMenu, "backUpAction", tr("Back Up KV-70…"), &MainWindow::onBackUp);
  restoreAction = AddItem(actionMenu, "restoreAction", tr("Restore…"), &MainWindow::onRestore);
  actionMenu->addSeparator();
  quitAction = AddItem(actionMenu, "quitAction", tr("Quit"), &MainWindow::onQuit);
  quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  poiMenu = bar->addMenu(tr("&POI"));
  poiMenu->setObjectName("poiMenu");
  viewPoiAction =
      AddItem(poiMenu, "viewPoiAction", Text(kTextViewPoi), &MainWindow::onViewPoi, "map");
  setPoiAction = AddItem(poiMenu, "setPoiAction", Text(kTextSetPoi), &MainWindow::onSetPoi, "pin");
  deletePoiMenu =
      AddSubmenu(poiMenu, "deletePoiMenu", tr("Delete"), &MainWindow::onDeletePoiMenuShown);
  deletePoiMenu->setIcon(ShellIcon("delete"));
  for (int i = 0; i < 4; ++i) {
    QByteArray name = "deletePoi" + QByteArray::number(i);
    deletePoiActions[i] = AddItem(deletePoiMenu, name.constData(), QString::number(i + 1),
                                  &MainWindow::onDeletePoi, QStringLiteral("poi%1").arg(i + 1));
    deletePoiActions[i]->setData(i);
  }

  activeTrackMenu = bar->addMenu(tr("Active &Track"));
  activeTrackMenu->setObjectName("activeTrackMenu");
  viewActiveTrackAction =
      AddItem(activeTrackMenu, "viewActiveTrackAction", Text(kTextViewActiveTrack),
              &MainWindow::onViewActiveTrack, "map");
  activeTrackKmlAction = AddItem(activeTrackMenu, "activeTrackKmlAction", tr("Export to KML"),
                                 &MainWindow::onExportActiveTracksKml, "export");
  activeTrackGpxAction = AddItem(activeTrackMenu, "activeTrackGpxAction", tr("Export to GPX"),
                                 &MainWindow::onExportActiveTracksGpx, "export");
  activeTrackRawMenu = AddSubmenu(activeTrackMenu, "activeTrackRawMenu", tr("Export to Raw Data"),
                                  &MainWindow::onActiveTrackRawMenuShown);
  activeTrackRawMenu->setIcon(ShellIcon("export"));
  deleteActiveTrackMenu = AddSubmenu(activeTrackMenu, "deleteActiveTrackMenu", tr("Delete"),
                                     &MainWindow::onDeleteActiveTrackMenuShown);
  deleteActiveTrackMenu->setIcon(ShellIcon("delete"));
  for (int i = 0; i < 2; ++i) {
    QString icon = QStringLiteral("active%1").arg(i + 1);
    QByteArray exportName = "activeTrackRaw" + QByteArray::number(i);
    activeTrackRawActions[i] =
        AddItem(activeTrackRawMenu, exportName.constData(), tr("Track %1").arg(i + 1),
                &MainWindow::onExportActiveTrackRaw, icon);
    activeTrackRawActions[i]->setData(i);
    QByteArray deleteName = "deleteActiveTrack" + QByteArray::number(i);
    deleteActiveTrackActions[i] =
        AddItem(deleteActiveTrackMenu, deleteName.constData(), QString::number(i + 1),
                &MainWindow::onDeleteActiveTrack, icon);
    deleteActiveTrackActions[i]->setData(i);
  }

  planTrackMenu = bar->addMenu(tr("P&lan Track"));
  planTrackMenu->setObjectName("planTrackMenu");
  planByMenu = AddSubmenu(planTrackMenu, "planByMenu", tr("Plan by ..."));
  planByMenu->setIcon(ShellIcon("route"));
  planByRoadsAction = AddItem(planByMenu, "planByRoadsAction", Text(kTextRoads),
                              &MainWindow::onPlanByRoads, "roads");
  planByTrailsAction = AddItem(planByMenu, "planByTrailsAction", Text(kTextTrails),
                               &MainWindow::onPlanByTrails, "trails");
  importRouteAction = AddItem(planTrackMenu, "importRouteAction", tr("Import Route (GPX, KML…)"),
                              &MainWindow::onImportRoute, "import");
  importPlanTrackMenu =
      AddSubmenu(planTrackMenu, "importPlanTrackMenu", tr("Import from Raw Data"));
  importPlanTrackMenu->setIcon(ShellIcon("import"));
  planTrackRawMenu = AddSubmenu(planTrackMenu, "planTrackRawMenu", tr("Export to Raw Data"),
                                &MainWindow::onPlanTrackRawMenuShown);
  planTrackRawMenu->setIcon(ShellIcon("export"));
  deletePlanTrackMenu = AddSubmenu(planTrackMenu, "deletePlanTrackMenu", tr("Delete"),
                                   &MainWindow::onDeletePlanTrackMenuShown);
  deletePlanTrackMenu->setIcon(ShellIcon("delete"));
  for (int i = 0; i < 2; ++i) {
    QString icon = QStringLiteral("plan%1").arg(i + 1);
    QByteArray importName = "importPlanTrack" + QByteArray::number(i);
    importPlanTrackActions[i] =
        AddItem(importPlanTrackMenu, importName.constData(), tr("Track %1").arg(i + 1),
                &MainWindow::onImportPlanTrack, icon);
    importPlanTrackActions[i]->setData(i);
    QByteArray exportName = "planTrackRaw" + QByteArray::number(i);
    planTrackRawActions[i] =
        AddItem(planTrackRawMenu, exportName.constData(), tr("Track %1").arg(i + 1),
                &MainWindow::onExportPlanTrackRaw, icon);
    planTrackRawActions[i]->setData(i);
    QByteArray deleteName = "deletePlanTrack" + QByteArray::number(i);
    deletePlanTrackActions[i] =
        AddItem(deletePlanTrackMenu, deleteName.constData(), QString::number(i + 1),
                &MainWindow::onDeletePlanTrack, icon);
    deletePlanTrackActions[i]->setData(i);
  }

  loggerMenu = bar->addMenu(tr("&Data Logger"));
  loggerMenu->setObjectName("loggerMenu");
  viewLoggerAction = AddItem(loggerMenu, "viewLoggerAction", CommonText::tr("View Data Logger"),
                             &MainWindow::onViewLogger, "map");
  for (const ExportFormat& format : ExportFormats()) {
    // loggerKmlAction, loggerGpxAction, ...
    std::string key = format.key;
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    const std::string name = "logger" + key + "Action";
    QAction* action = AddItem(loggerMenu, name.c_str(), ExportCaption(format), nullptr, "export");
    connect(action, &QAction::triggered, this, [this, id = format.id] { ExportLoggerAs(id); });
    loggerExportActions.push_back(action);
  }
  loggerKmlAction = LoggerExportAction(LoggerFormat::Kml);
  loggerGpxAction = LoggerExportAction(LoggerFormat::Gpx);
  loggerNmeaAction = LoggerExportAction(LoggerFormat::Nmea);
  loggerCsvAction = LoggerExportAction(LoggerFormat::Csv);
  deleteLoggerAction = AddItem(loggerMenu, "deleteLoggerAction", tr("Delete"),
                               &MainWindow::onDeleteLogger, "delete");
  loggerMenu->addSeparator();
  libraryAction = AddItem(loggerMenu, "libraryAction", tr("Library..."), &MainWindow::onLibrary);
  geotagAction =
      AddItem(loggerMenu, "geotagAction", tr("Geotag Photos..."), &MainWindow::onGeotagPhotos);

  windowMenu = bar->addMenu(tr("&Window"));
  windowMenu->setObjectName("windowMenu");
  cascadeAction =
      AddItem(windowMenu, "cascadeAction", tr("Cascade"), &MainWindow::onCascade, "cascade");
  tileAction = AddItem(windowMenu, "tileAction", tr("Tile"), &MainWindow::onTile, "tile");
  windowMenu->addSeparator();
  closeAllAction =
      AddItem(windowMenu, "closeAllAction", tr("Close All"), &MainWindow::onCloseAll, "close_all");
  QAction* addOfflineMap = windowMenu->addAction(tr("Add Offline Map..."));
  addOfflineMap->setObjectName("addOfflineMapAction");
  connect(addOfflineMap, &QAction::triggered, this,
          [this] { AddOfflineMap(this, Dialogs(), Feedback()); });
  windowMenu->addSeparator();
  const char* windowNames[kMapKindCount] = {
      "showViewPoiWindowAction",     "showSetPoiWindowAction",    "showActiveTrackWindowAction",
      "showRoadsWindowAction",       "showTrailsWindowAction",    "showLoggerWindowAction",
      "showImportRouteWindowAction", "showLibraryMapWindowAction"};
  const QString windowCaptions[kMapKindCount] = {Text(kTextViewPoi),
                                                 Text(kTextSetPoi),
                                                 Text(kTextViewActiveTrack),
                                                 Text(kTextRoads),
                                                 Text(kTextTrails),
                                                 CommonText::tr("View Data Logger"),
                                                 CommonText::tr("Import Route"),
                                                 CommonText::tr("Library Map")};
  void (MainWindow::*windowHandlers[kMapKindCount])() = {
      &MainWindow::onShowViewPoiWindow,     &MainWindow::onShowSetPoiWindow,
      &MainWindow::onShowActiveTrackWindow, &MainWindow::onShowRoadsWindow,
      &MainWindow::onShowTrailsWindow,      &MainWindow::onShowLoggerWindow,
      &MainWindow::onShowImportRouteWindow, &MainWindow::onShowLibraryMapWindow};
  for (int i = 0; i < kMapKindCount; ++i) {
    windowActions[i] = AddItem(windowMenu, windowNames[i], windowCaptions[i], windowHandlers[i]);
    windowActions[i]->setCheckable(true);
    windowActions[i]->setVisible(false);
  }
  // The Library window, listed while it is open as the map windows are.
  showLibraryWindowAction = AddItem(windowMenu, "showLibraryWindowAction",
                                    LibraryWindow::tr("Library"), &MainWindow::onLibrary);
  showLibraryWindowAction->setCheckable(true);
  showLibraryWindowAction->setVisible(false);

  helpMenu = bar->addMenu(tr("&Help"));
  helpMenu->setObjectName("helpMenu");
  helpAction = AddItem(helpMenu, "helpAction", tr("Help"), nullptr);
  helpAction->setVisible(false);
  languageMenu = AddSubmenu(helpMenu, "languageMenu", Text(kTextLabelLanguage),
                            &MainWindow::onLanguageMenuShown);
  languageMenu->setIcon(ShellIcon("language"));
  // The language names are always written in their own language, as the settings dialog's
  // list of the unit's languages writes them.
  englishAction = AddItem(languageMenu, "englishAction", QStringLiteral("English"),
                          &MainWindow::onChooseEnglish);
  englishAction->setData(1033);
  simplifiedChineseAction =
      AddItem(languageMenu, "simplifiedChineseAction", QStringLiteral("简体中文"),
              &MainWindow::onChooseSimplifiedChinese);
  simplifiedChineseAction->setData(2052);
  traditionalChineseAction =
      AddItem(languageMenu, "traditionalChineseAction", QStringLiteral("繁體中文"),
              &MainWindow::onChooseTraditionalChinese);
  traditionalChineseAction->setData(1028);
  japaneseAction = AddItem(languageMenu, "japaneseAction", QStringLiteral("日本語"),
                           &MainWindow::onChooseJapanese);
  for (QAction* item :
       {englishAction, simplifiedChineseAction, traditionalChineseAction, japaneseAction}) {
    item->setCheckable(true);
  }
  helpMenu->addSeparator();
  checkUpdatesAction = AddItem(helpMenu, "checkUpdatesAction", tr("Check for updates"),
                               &MainWindow::onCheckForUpdates, "update");
  helpMenu->addSeparator();
  aboutAction = AddItem(helpMenu, "aboutAction", Text(kTextAbout), &MainWindow::onAbout, "about");
}

void MainWindow::BuildToolBar() {
  toolBar = addToolBar(tr("Tool bar"));
  toolBar->setObjectName("toolBar");
  toolBar->setMovable(false);
  toolBar->setIconSize(QSize(48, 48));
  toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

  auto* panel = new QWidget(toolBar);
  panel->setObjectName("PortPanel");
  panel->setFixedSize(136, 54);
  auto* combo = new PortComboBox(panel);
  combo->setObjectName("portCombo");
  combo->setGeometry(8, 11, 120, 31);
  QFont comboFont = combo->font();
  comboFont.setPixelSize(19);
  combo->setFont(comboFont);
  combo->onDropDown = [this] { RefreshPortList(); };
  portCombo = combo;
  connect(portCombo, &QComboBox::activated, this, &MainWindow::onPortChosen);
  toolBar->addWidget(panel);
  toolBar->addSeparator();

  connectToolAction = toolBar->addAction(ShellIcon("connect"), Text(kTextConnect));
  connectToolAction->setObjectName("connectToolAction");
  connect(connectToolAction, &QAction::triggered, this, &MainWindow::onConnect);
  toolBar->addSeparator();
  settingsToolAction = toolBar->addAction(ShellIcon("settings"), Text(kTextSetting));
  settingsToolAction->setObjectName("settingsToolAction");
  connect(settingsToolAction, &QAction::triggered, this, &MainWindow::onSettings);
  agpsToolAction = toolBar->addAction(ShellIcon("agps"), Text(kTextDownloadAgps));
  agpsToolAction->setObjectName("agpsToolAction");
  connect(agpsToolAction, &QAction::triggered, this, &MainWindow::onDownloadAgps);
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar");
  bar->setSizeGripEnabled(false);
  for (int i = 0; i < 5; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    // At least the panel's width; a longer text (a larger font, another language) widens it
    // rather than being cut.
    panel->setMinimumWidth(kPanelWidths[i]);
    panel->setFrameShape(QFrame::StyledPanel);
    bar->addWidget(panel, i == kProgressPanel ? 1 : 0);
    statusPanels_[i] = panel;
  }
  // The progress bar lies over panel 3, 2 pixels inside it.
  progressBar = new QProgressBar(statusPanels_[kProgressPanel]);
  progressBar->setObjectName("progressBar");
  progressBar->setRange(0, 100);
  progressBar->setTextVisible(false);
  auto* layout = new QHBoxLayout(statusPanels_[kProgressPanel]);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(progressBar);
  progressBar->hide();
  agpsCancelButton = new QToolButton(statusPanels_[kProgressPanel]);
  agpsCancelButton->setObjectName("agpsCancelButton");
  agpsCancelButton->setText(tr("Cancel"));
  agpsCancelButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(agpsCancelButton);
  agpsCancelButton->hide();
  libraryStatus = new QLabel(bar);
  libraryStatus->setObjectName("libraryStatus");
  bar->addPermanentWidget(libraryStatus);
}

}  // namespace kv
