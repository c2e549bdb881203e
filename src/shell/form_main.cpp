/*
 * Builds the main window: an MDI area for the map windows, the menus, a tool bar with the port
 * list and the Connect, Setting and AGPS buttons, and a status bar of five panels with a progress
 * bar over the fourth. The constructor builds these before ShellFeedback, which takes the progress
 * bar; FormCreate then fills the port list and starts the half-second timer. Map windows are kept
 * one per MapKind in mapWindows_, and the Window menu's checkable items follow them through
 * AdoptMapWindow, the destroyed signal, Close All and activation. Numbered slot items carry their
 * 0-based index as the action's data, which Tag reads back for the shared handlers.
 */
#include "shell/form_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "link/string_table.h"
#include "shell/form_about.h"
#include "shell/form_setting.h"
#include "shell/resources.h"
#include "shell/shell_feedback.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

constexpr int kTimerIntervalMs = 500;
// User name, serial number, firmware version, progress, spare: wide enough for their texts.
constexpr int kPanelWidths[5] = {110, 150, 110, 300, 50};
constexpr int kProgressPanel = 3;

// "connect" becomes ":/icons/connect.svg" in the program's resources.
QIcon Icon(const QString& name) { return QIcon(QStringLiteral(":/icons/") + name + ".svg"); }

// The COM list re-enumerates the ports each time it opens.
class PortComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> onDropDown;
  void showPopup() override {
    // The list is refilled before the popup opens, so a unit plugged in since the last look
    // already appears.
    if (onDropDown) onDropDown();
    QComboBox::showPopup();
  }
};

}  // namespace

TFormMain::TFormMain(ShellOptions options) : options_(std::move(options)) {
  // Comes first, ahead of setWindowIcon and the menus, which load their icons from the :/icons/
  // resources.
  InitShellResources();
  setObjectName("FormMain");
  setWindowTitle(QStringLiteral("KVconfig"));
  setWindowIcon(Icon("kvconfig"));
  QApplication::setApplicationDisplayName(QStringLiteral("KVconfig"));
  // An empty programPath falls back to the path of the running executable.
  if (options_.programPath.isEmpty()) options_.programPath = QApplication::applicationFilePath();
  // Dialogs passed in through the options are used as given; otherwise Qt dialogs are made and
  // owned here, and dialogs_ points at whichever is in use.
  if (!options_.dialogs) {
    ownDialogs_ = std::make_unique<QtUserDialogs>(this);
    options_.dialogs = ownDialogs_.get();
  }
  dialogs_ = options_.dialogs;
  // 784 × 620 pixels; FormCreate maximizes the window anyway.
  resize(784, 480 + 140);

  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName("MdiArea");
  mdiArea_->setBackground(QColor(0x0f, 0x1f, 0x38));
  setCentralWidget(mdiArea_);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TFormMain::MapWindowActivated);

  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  // ShellFeedback takes ProgressBarBottom, so it can only be made after BuildStatusBar.
  feedback_ = std::make_unique<ShellFeedback>(*dialogs_, ProgressBarBottom);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(kTimerIntervalMs);
  connect(Timer1, &QTimer::timeout, this, &TFormMain::Timer1Timer);

  // FormCreate starts Timer1 and needs the menus, tool bar and combo box, so it runs last among
  // them; the setting and about forms are made after it.
  FormCreate();
  formSetting_ = new TFormSetting(*this);
  formAbout_ = new TFormAbout(this, &state_.programVersion);
}

TFormMain::~TFormMain() {
  // Stopping the timer first keeps a tick from reaching a window that is being torn down.
  Timer1->stop();
  // Quitting sends nothing to the unit; the link is stopped with DeviceState.
}

Feedback& TFormMain::Feedback() { return *feedback_; }

QString TFormMain::Text(int id) const { return QString::fromStdString(LoadText(id)); }

int TFormMain::Tag(QObject* sender) {
  auto* action = qobject_cast<QAction*>(sender);
  // A sender that is not an action gives 0, the same as the first slot's index.
  return action ? action->data().toInt() : 0;
}

QAction* TFormMain::AddItem(QMenu* menu, const char* name, const QString& caption,
                            void (TFormMain::*handler)(), const QString& icon) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (!icon.isEmpty()) action->setIcon(Icon(icon));
  // Items with no handler stay unconnected; the two such items here are also hidden.
  if (handler) connect(action, &QAction::triggered, this, handler);
  return action;
}

QMenu* TFormMain::AddSubmenu(QMenu* menu, const char* name, const QString& caption,
                             void (TFormMain::*opening)()) {
  QMenu* submenu = menu->addMenu(caption);
  submenu->setObjectName(name);
  // The submenu and its menu-bar action share the name, so either can be found under it.
  submenu->menuAction()->setObjectName(name);
  // The opening handler runs each time the submenu is about to show.
  if (opening) connect(submenu, &QMenu::aboutToShow, this, opening);
  return submenu;
}

void TFormMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");

  MainMenuAction = bar->addMenu(tr("&Action"));
  MainMenuAction->setObjectName("MainMenuAction");
  PDMenuConnect = AddItem(MainMenuAction, "PDMenuConnect", tr("Connect"),
                          &TFormMain::PDMenuConnectClick, "connect");
  PDMenuSetting = AddItem(MainMenuAction, "PDMenuSetting", tr("Setting"),
                          &TFormMain::PDMenuSettingClick, "settings");
  PDMenuDownloadAGPS = AddItem(MainMenuAction, "PDMenuDownloadAGPS", tr("Download AGPS"),
                               &TFormMain::PDMenuDownloadAGPSClick, "agps");

  MainMenuPOI = bar->addMenu(tr("&POI"));
  MainMenuPOI->setObjectName("MainMenuPOI");
  PDMenuViewPOI =
      AddItem(MainMenuPOI, "PDMenuViewPOI", tr("View POI"), &TFormMain::PDMenuViewPOIClick, "map");
  PDMenuSetPOI =
      AddItem(MainMenuPOI, "PDMenuSetPOI", tr("Set POI"), &TFormMain::PDMenuSetPOIClick, "pin");
  PDMenuDeletePOI =
      AddSubmenu(MainMenuPOI, "PDMenuDeletePOI", tr("Delete"), &TFormMain::PDMenuDeletePOIClick);
  PDMenuDeletePOI->setIcon(Icon("delete"));
  // Four POI items, DeletePOI0 to DeletePOI3 with data 0 to 3, all call DeletePOI0Click, which
  // tells them apart by Tag.
  for (int i = 0; i < 4; ++i) {
    QByteArray name = "DeletePOI" + QByteArray::number(i);
    DeletePOI[i] = AddItem(PDMenuDeletePOI, name.constData(), QString::number(i + 1),
                           &TFormMain::DeletePOI0Click, QStringLiteral("poi%1").arg(i + 1));
    DeletePOI[i]->setData(i);
  }

  MainMenuActiveTrack = bar->addMenu(tr("Active &Track"));
  MainMenuActiveTrack->setObjectName("MainMenuActiveTrack");
  PDMenuViewActiveTrack =
      AddItem(MainMenuActiveTrack, "PDMenuViewActiveTrack", tr("View Active Track"),
              &TFormMain::PDMenuViewActiveTrackClick, "map");
  PDMenuActiveTrackExportToKML =
      AddItem(MainMenuActiveTrack, "PDMenuActiveTrackExportToKML", tr("Export to KML"),
              &TFormMain::PDMenuActiveTrackExportToKMLClick, "export");
  PDMenuActiveTrackExportToGPX =
      AddItem(MainMenuActiveTrack, "PDMenuActiveTrackExportToGPX", tr("Export to GPX"),
              &TFormMain::PDMenuActiveTrackExportToGPXClick, "export");
  PDMenuActiveTrackExportToRawData =
      AddSubmenu(MainMenuActiveTrack, "PDMenuActiveTrackExportToRawData", tr("Export to Raw Data"),
                 &TFormMain::PDMenuActiveTrackExportToRawDataClick);
  PDMenuActiveTrackExportToRawData->setIcon(Icon("export"));
  PDMenuDeleteActiveTrack = AddSubmenu(MainMenuActiveTrack, "PDMenuDeleteActiveTrack", tr("Delete"),
                                       &TFormMain::PDMenuDeleteActiveTrackClick);
  PDMenuDeleteActiveTrack->setIcon(Icon("delete"));
  // Each of the two active-track slots gets an export item and a delete item, both with that
  // slot's icon and index.
  for (int i = 0; i < 2; ++i) {
    QString icon = QStringLiteral("active%1").arg(i + 1);
    QByteArray exportName = "ActiveTrackExportToRawData" + QByteArray::number(i);
    ActiveTrackExportToRawData[i] =
        AddItem(PDMenuActiveTrackExportToRawData, exportName.constData(), tr("Export"),
                &TFormMain::ActiveTrackExportToRawData0Click, icon);
    ActiveTrackExportToRawData[i]->setData(i);
    QByteArray deleteName = "DeleteActiveTrack" + QByteArray::number(i);
    DeleteActiveTrack[i] =
        AddItem(PDMenuDeleteActiveTrack, deleteName.constData(), QString::number(i + 1),
                &TFormMain::DeleteActiveTrack0Click, icon);
    DeleteActiveTrack[i]->setData(i);
  }

  MainMenuPlanTrack = bar->addMenu(tr("P&lan Track"));
  MainMenuPlanTrack->setObjectName("MainMenuPlanTrack");
  // "Plan by" has no opening handler; its two items open the Roads and Trails map windows.
  PDMenuPlanTrack = AddSubmenu(MainMenuPlanTrack, "PDMenuPlanTrack", tr("Plan by ..."));
  PDMenuPlanTrack->setIcon(Icon("route"));
  PlanTrackByRoads = AddItem(PDMenuPlanTrack, "PlanTrackByRoads", tr("Roads"),
                             &TFormMain::PlanTrackByRoadsClick, "roads");
  PlanTrackByTrails = AddItem(PDMenuPlanTrack, "PlanTrackByTrails", tr("Trails"),
                              &TFormMain::PlanTrackByTrailsClick, "trails");
  PlanTrackImportRoute =
      AddItem(MainMenuPlanTrack, "PlanTrackImportRoute", tr("Import Route (GPX, KML…)"),
              &TFormMain::PlanTrackImportRouteClick, "import");
  PDMenuImportToPlanTrack =
      AddSubmenu(MainMenuPlanTrack, "PDMenuImportToPlanTrack", tr("Import from Raw Data"));
  PDMenuImportToPlanTrack->setIcon(Icon("import"));
  PDMenuPlanTrackExportToRawData =
      AddSubmenu(MainMenuPlanTrack, "PDMenuPlanTrackExportToRawData", tr("Export to Raw Data"),
                 &TFormMain::PDMenuPlanTrackExportToRawDataClick);
  PDMenuPlanTrackExportToRawData->setIcon(Icon("export"));
  PDMenuDeletePlanTrack = AddSubmenu(MainMenuPlanTrack, "PDMenuDeletePlanTrack", tr("Delete"),
                                     &TFormMain::PDMenuDeletePlanTrackClick);
  PDMenuDeletePlanTrack->setIcon(Icon("delete"));
  // Each plan slot gets three items (import, export, delete), all sharing that slot's index as
  // data.
  for (int i = 0; i < 2; ++i) {
    QString icon = QStringLiteral("plan%1").arg(i + 1);
    QByteArray importName = "ImportToPlanTrack" + QByteArray::number(i);
    ImportToPlanTrack[i] = AddItem(PDMenuImportToPlanTrack, importName.constData(), tr("Import"),
                                   &TFormMain::ImportToPlanTrack0Click, icon);
    ImportToPlanTrack[i]->setData(i);
    QByteArray exportName = "PlanTrackExportToRawData" + QByteArray::number(i);
    PlanTrackExportToRawData[i] =
        AddItem(PDMenuPlanTrackExportToRawData, exportName.constData(), tr("Export"),
                &TFormMain::PlanTrackExportToRawData0Click, icon);
    PlanTrackExportToRawData[i]->setData(i);
    QByteArray deleteName = "DeletePlanTrack" + QByteArray::number(i);
    DeletePlanTrack[i] = AddItem(PDMenuDeletePlanTrack, deleteName.constData(),
                                 QString::number(i + 1), &TFormMain::DeletePlanTrack0Click, icon);
    DeletePlanTrack[i]->setData(i);
  }

  MainMenuDataLogger = bar->addMenu(tr("&Data Logger"));
  MainMenuDataLogger->setObjectName("MainMenuDataLogger");
  PDMenuViewDataLogger =
      AddItem(MainMenuDataLogger, "PDMenuViewDataLogger", tr("View Data Logger"), nullptr);
  // Hidden and unconnected, so the Data Logger menu starts with the exports.
  PDMenuViewDataLogger->setVisible(false);
  PDMenuDataLoggerExportToKML =
      AddItem(MainMenuDataLogger, "PDMenuDataLoggerExportToKML", tr("Export to KML"),
              &TFormMain::PDMenuDataLoggerExportToKMLClick, "export");
  PDMenuDataLoggerExportToGPX =
      AddItem(MainMenuDataLogger, "PDMenuDataLoggerExportToGPX", tr("Export to GPX"),
              &TFormMain::PDMenuDataLoggerExportToGPXClick, "export");
  PDMenuDataLoggerExportToNMEA =
      AddItem(MainMenuDataLogger, "PDMenuDataLoggerExportToNMEA", tr("Export to NMEA"),
              &TFormMain::PDMenuDataLoggerExportToNMEAClick, "export");
  PDMenuDataLoggerExportToCSV =
      AddItem(MainMenuDataLogger, "PDMenuDataLoggerExportToCSV", tr("Export to CSV"),
              &TFormMain::PDMenuDataLoggerExportToCSVClick, "export");
  PDMenuDeleteDataLogger = AddItem(MainMenuDataLogger, "PDMenuDeleteDataLogger", tr("Delete"),
                                   &TFormMain::PDMenuDeleteDataLoggerClick, "delete");

  MainMenuWindow = bar->addMenu(tr("&Window"));
  MainMenuWindow->setObjectName("MainMenuWindow");
  PDMenuCascade = AddItem(MainMenuWindow, "PDMenuCascade", tr("Cascade"),
                          &TFormMain::PDMenuCascadeClick, "cascade");
  PDMenuTile =
      AddItem(MainMenuWindow, "PDMenuTile", tr("Tile"), &TFormMain::PDMenuTileClick, "tile");
  MainMenuWindow->addSeparator();
  PDMenuCloseAll = AddItem(MainMenuWindow, "PDMenuCloseAll", tr("Close All"),
                           &TFormMain::PDMenuCloseAllClick, "close_all");
  MainMenuWindow->addSeparator();
  // The three arrays are read with the same index as mapWindows_ and PDWindow, so their order has
  // to follow MapKind's values, ViewPoi first.
  const char* windowNames[kMapKindCount] = {"PDWindowViewPOI",         "PDWindowSetPOI",
                                            "PDWindowViewActiveTrack", "PDWindowRoads",
                                            "PDWindowTrails",          "PDWindowImportRoute"};
  const QString windowCaptions[kMapKindCount] = {
      tr("View POI"), tr("Set POI"), tr("View Active Track"),
      tr("Roads"),    tr("Trails"),  tr("Import Route")};
  void (TFormMain::*windowHandlers[kMapKindCount])() = {
      &TFormMain::PDWindowViewPOIClick,         &TFormMain::PDWindowSetPOIClick,
      &TFormMain::PDWindowViewActiveTrackClick, &TFormMain::PDWindowRoadsClick,
      &TFormMain::PDWindowTrailsClick,          &TFormMain::PDWindowImportRouteClick};
  for (int i = 0; i < kMapKindCount; ++i) {
    PDWindow[i] = AddItem(MainMenuWindow, windowNames[i], windowCaptions[i], windowHandlers[i]);
    // Each Window item stays hidden until a window of its kind is adopted.
    PDWindow[i]->setCheckable(true);
    PDWindow[i]->setVisible(false);
  }

  MainMenuHelp = bar->addMenu(tr("&Help"));
  MainMenuHelp->setObjectName("MainMenuHelp");
  PDMenuHelp = AddItem(MainMenuHelp, "PDMenuHelp", tr("Help"), nullptr);
  PDMenuHelp->setVisible(false);
  PDMenuLanguage =
      AddSubmenu(MainMenuHelp, "PDMenuLanguage", tr("Language"), &TFormMain::PDMenuLanguageClick);
  PDMenuLanguage->setIcon(Icon("language"));
  // The language names are always written in their own language.
  LanguageENU = AddItem(PDMenuLanguage, "LanguageENU", QStringLiteral("English"),
                        &TFormMain::LanguageENUClick);
  LanguageENU->setData(1033);
  LanguageCHS = AddItem(PDMenuLanguage, "LanguageCHS", QStringLiteral("中文(简体)"),
                        &TFormMain::LanguageCHSClick);
  LanguageCHS->setData(2052);
  LanguageCHT = AddItem(PDMenuLanguage, "LanguageCHT", QStringLiteral("中文(台灣)"),
                        &TFormMain::LanguageCHTClick);
  LanguageCHT->setData(1028);
  LanguageJPN = AddItem(PDMenuLanguage, "LanguageJPN", QStringLiteral("日本語"),
                        &TFormMain::LanguageJPNClick);
  // The four languages become checkable items; the handlers connected above are the only other
  // thing done with them here.
  for (QAction* item : {LanguageENU, LanguageCHS, LanguageCHT, LanguageJPN}) {
    item->setCheckable(true);
  }
  MainMenuHelp->addSeparator();
  PDMenuCheckforUpdates = AddItem(MainMenuHelp, "PDMenuCheckforUpdates", tr("Check for updates"),
                                  &TFormMain::PDMenuCheckforUpdatesClick, "update");
  MainMenuHelp->addSeparator();
  PDMenuAbout =
      AddItem(MainMenuHelp, "PDMenuAbout", tr("About"), &TFormMain::PDMenuAboutClick, "about");
}

void TFormMain::BuildToolBar() {
  ToolBar1 = addToolBar(tr("Tool bar"));
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setMovable(false);
  ToolBar1->setIconSize(QSize(48, 48));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);

  auto* panel = new QWidget(ToolBar1);
  panel->setObjectName("Panel1");
  // Fixed-size panel with the combo box placed by pixel position, not by a layout.
  panel->setFixedSize(136, 54);
  auto* combo = new PortComboBox(panel);
  combo->setObjectName("ComboBoxCOMport");
  combo->setGeometry(8, 11, 120, 31);
  QFont comboFont = combo->font();
  comboFont.setPixelSize(19);
  combo->setFont(comboFont);
  combo->onDropDown = [this] { ComboBoxCOMportDropDown(); };
  ComboBoxCOMport = combo;
  // activated fires only on the user's choice, not on the setCurrentIndex in FormCreate.
  connect(ComboBoxCOMport, &QComboBox::activated, this, &TFormMain::ComboBoxCOMportSelect);
  ToolBar1->addWidget(panel);
  ToolBar1->addSeparator()->setObjectName("ToolButton1");

  ToolButtonConnect = ToolBar1->addAction(Icon("connect"), tr("Connect"));
  ToolButtonConnect->setObjectName("ToolButtonConnect");
  connect(ToolButtonConnect, &QAction::triggered, this, &TFormMain::PDMenuConnectClick);
  ToolBar1->addSeparator()->setObjectName("ToolButton2");
  ToolButtonSetting = ToolBar1->addAction(Icon("settings"), tr("Setting"));
  ToolButtonSetting->setObjectName("ToolButtonSetting");
  connect(ToolButtonSetting, &QAction::triggered, this, &TFormMain::PDMenuSettingClick);
  ToolButtonDownloadAGPS = ToolBar1->addAction(Icon("agps"), tr("Download AGPS"));
  ToolButtonDownloadAGPS->setObjectName("ToolButtonDownloadAGPS");
  connect(ToolButtonDownloadAGPS, &QAction::triggered, this, &TFormMain::PDMenuDownloadAGPSClick);
}

void TFormMain::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBarBottom");
  bar->setSizeGripEnabled(false);
  for (int i = 0; i < 5; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFixedWidth(kPanelWidths[i]);
    panel->setFrameShape(QFrame::StyledPanel);
    bar->addWidget(panel);
    statusPanels_[i] = panel;
  }
  // The progress bar lies over panel 3, 2 pixels inside it.
  ProgressBarBottom = new QProgressBar(statusPanels_[kProgressPanel]);
  ProgressBarBottom->setObjectName("ProgressBarBottom");
  ProgressBarBottom->setRange(0, 100);
  ProgressBarBottom->setTextVisible(false);
  auto* layout = new QHBoxLayout(statusPanels_[kProgressPanel]);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(ProgressBarBottom);
  // Starts hidden; the panel under it then shows only its own text.
  ProgressBarBottom->hide();
}

// panel must be 0 to 4; the index is not checked.
QString TFormMain::StatusPanelText(int panel) const { return statusPanels_[panel]->text(); }

void TFormMain::SetStatusPanel(int panel, const QString& text) {
  statusPanels_[panel]->setText(text);
}

void TFormMain::FormCreate() {
  setWindowState(windowState() | Qt::WindowMaximized);
  // Every map kind starts with no window.
  mapWindows_.fill(nullptr);
  DriverCheck();
  // Fills the port list; when any port is found, the first one is selected in both the state and
  // the combo box.
  ComboBoxCOMportDropDown();
  if (!state_.portNames.empty()) {
    state_.selectedPort = 0;
    ComboBoxCOMport->setCurrentIndex(0);
  }
  // Starts unlinked with nothing read from the unit, and the device commands disabled until a link
  // exists.
  state_.linked = false;
  state_.activeTracksRead = state_.planTracksRead = state_.loggerRead = false;
  EnableDeviceCommands(false);
  UpdateConnectCommand();
  // The tooltips come from the string table by id, like the connect caption.
  ToolButtonSetting->setToolTip(Text(2008));
  ToolButtonDownloadAGPS->setToolTip(Text(2009));
  Timer1->start();
}

// Caption of the connect command and picture and hint of its tool button.
void TFormMain::UpdateConnectCommand() {
  // While linked, the command reads as disconnect and its picture changes to match.
  const QString caption = Text(state_.linked ? kTextDisconnect : kTextConnect);
  PDMenuConnect->setText(caption);
  PDMenuConnect->setIcon(Icon(state_.linked ? "disconnect" : "connect"));
  ToolButtonConnect->setIcon(Icon(state_.linked ? "disconnect" : "connect"));
  ToolButtonConnect->setText(caption);
  ToolButtonConnect->setToolTip(caption);
}

// ----- Window menu and the map windows --------------------------------------------------

void TFormMain::PDMenuCascadeClick() { mdiArea_->cascadeSubWindows(); }

void TFormMain::PDMenuTileClick() { mdiArea_->tileSubWindows(); }

void TFormMain::PDMenuCloseAllClick() {
  const QList<QMdiSubWindow*> children = mdiArea_->subWindowList(QMdiArea::CreationOrder);
  // Goes backwards over creation order, so the newest window closes first; a window that refuses
  // to close keeps its entry and its Window item.
  for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) {
    QMdiSubWindow* child = children[i];
    if (!child->close()) continue;
    for (int kind = 0; kind < kMapKindCount; ++kind) {
      // The entry is cleared here, before the window is destroyed; the destroyed handler then
      // finds a mismatch and returns.
      if (mapWindows_[kind] == child) {
        mapWindows_[kind] = nullptr;
        PDWindow[kind]->setChecked(false);
        PDWindow[kind]->setVisible(false);
      }
    }
  }
}

void TFormMain::AdoptMapWindow(MapKind kind, QMdiSubWindow* window) {
  const int index = static_cast<int>(kind);
  mapWindows_[index] = window;
  // Closing now deletes the window, which emits destroyed and clears its slot.
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The comparison keeps a late signal from a replaced window from clearing the window that now
  // holds the slot.
  connect(window, &QObject::destroyed, this, [this, index, window] {
    if (mapWindows_[index] != window) return;
    mapWindows_[index] = nullptr;
    PDWindow[index]->setChecked(false);
    PDWindow[index]->setVisible(false);
  });
  PDWindow[index]->setVisible(true);
  // The item is checked only if the new window is already the active one; MapWindowActivated
  // updates it later.
  PDWindow[index]->setChecked(mdiArea_->activeSubWindow() == window);
}

void TFormMain::MapWindowActivated(QMdiSubWindow* window) {
  for (int kind = 0; kind < kMapKindCount; ++kind) {
    // Kinds with no window are skipped, so their hidden items stay hidden; activating a window
    // that is not a map window, or none, unchecks them all.
    if (!mapWindows_[kind]) continue;
    const bool active = mapWindows_[kind] == window;
    if (active) PDWindow[kind]->setVisible(true);
    PDWindow[kind]->setChecked(active);
  }
}

void TFormMain::ShowMapWindow(MapKind kind) {
  QMdiSubWindow* window = MapWindow(kind);
  // With no window of that kind, the Window item does nothing.
  if (!window) return;
  window->show();
  mdiArea_->setActiveSubWindow(window);
  PDWindow[static_cast<int>(kind)]->setChecked(true);
}

void TFormMain::OpenMapWindow(MapKind kind) {
  // An open window of that kind is brought forward instead of opening a second one.
  if (MapWindow(kind)) {
    ShowMapWindow(kind);
    return;
  }
  const MapWindowOpener& opener = MapWindowOpenerFor(kind);
  // The opener may be empty or return no window; then nothing is adopted or shown.
  if (!opener) return;
  if (QMdiSubWindow* window = opener(*this)) {
    AdoptMapWindow(kind, window);
    ShowMapWindow(kind);
  }
}

void TFormMain::ReapplyMapPages() {
  for (MapKind kind :
       {MapKind::ActiveTrack, MapKind::Trails, MapKind::Roads, MapKind::ImportRoute}) {
    QMdiSubWindow* window = MapWindow(kind);
    if (!window) continue;
    // Only these four kinds are visited, and a page that is not a MapPageSetup is skipped.
    if (auto* page = dynamic_cast<MapPageSetup*>(window->widget())) page->ReapplyPageSetup();
  }
}

void TFormMain::PDWindowViewPOIClick() { ShowMapWindow(MapKind::ViewPoi); }
void TFormMain::PDWindowSetPOIClick() { ShowMapWindow(MapKind::SetPoi); }
void TFormMain::PDWindowViewActiveTrackClick() { ShowMapWindow(MapKind::ActiveTrack); }
void TFormMain::PDWindowRoadsClick() { ShowMapWindow(MapKind::Roads); }
void TFormMain::PDWindowTrailsClick() { ShowMapWindow(MapKind::Trails); }
void TFormMain::PDWindowImportRouteClick() { ShowMapWindow(MapKind::ImportRoute); }

void TFormMain::PDMenuViewPOIClick() { OpenMapWindow(MapKind::ViewPoi); }
void TFormMain::PDMenuSetPOIClick() { OpenMapWindow(MapKind::SetPoi); }
void TFormMain::PDMenuViewActiveTrackClick() { OpenMapWindow(MapKind::ActiveTrack); }
void TFormMain::PlanTrackByRoadsClick() { OpenMapWindow(MapKind::Roads); }
void TFormMain::PlanTrackByTrailsClick() { OpenMapWindow(MapKind::Trails); }

void TFormMain::PlanTrackImportRouteClick() {
  // One imported route at a time: the window of the previous one closes.
  delete MapWindow(MapKind::ImportRoute);
  OpenMapWindow(MapKind::ImportRoute);
}

}  // namespace kv
