/*
 * Sets up the main window and keeps track of its child windows. The constructor builds the
 * multiple-document area, menus, tool bar and status bar, then the feedback and the port watch
 * timer, and calls StartUp before the dialogs and hint that take the window. Each map window of a
 * kind sits in the slot `mapWindows_` holds for it, and its Window menu item follows it:
 * AdoptMapWindow fills the slot, its destroyed handler or CloseWindows empties it, and
 * MapWindowActivated moves the check mark. Every command's message ends in NoteUnitChangedSoon,
 * which merges the notes of one command into one unitChanged signal.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "link/string_table.h"
#include "shell/about_dialog.h"
#include "shell/connect_hint.h"
#include "shell/resources.h"
#include "shell/settings_dialog.h"
#include "shell/shell_feedback.h"
#include "shell/unit_overview.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

// Period of portWatchTimer: onPortWatchTick runs twice a second.
constexpr int kTimerIntervalMs = 500;

}  // namespace

MainWindow::MainWindow(ShellOptions options) : options_(std::move(options)) {
  InitShellResources();
  setObjectName("MainWindow");
  setWindowTitle(QStringLiteral("KVconfig"));
  setWindowIcon(ShellIcon("kvconfig"));
  if (options_.programPath.isEmpty()) options_.programPath = QApplication::applicationFilePath();
  // Without dialogs from the caller the window makes its own and keeps them in ownDialogs_, so
  // dialogs_ is never null after this.
  if (!options_.dialogs) {
    ownDialogs_ = std::make_unique<QtUserDialogs>(this);
    options_.dialogs = ownDialogs_.get();
  }
  dialogs_ = options_.dialogs;
  // Only the size the window returns to: StartUp maximizes it.
  resize(784, 480 + 140);

  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName("MdiArea");
  mdiArea_->setBackground(QColor(0x0f, 0x1f, 0x38));
  setCentralWidget(mdiArea_);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainWindow::MapWindowActivated);

  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  // Needs `progressBar`, so it comes after BuildStatusBar, and it needs dialogs_ set above.
  feedback_ = std::make_unique<ShellFeedback>(*dialogs_, progressBar);

  // Made before StartUp, which starts it.
  portWatchTimer = new QTimer(this);
  portWatchTimer->setObjectName("portWatchTimer");
  portWatchTimer->setInterval(kTimerIntervalMs);
  connect(portWatchTimer, &QTimer::timeout, this, &MainWindow::onPortWatchTick);

  StartUp();
  settingsDialog_ = new SettingsDialog(*this);
  aboutDialog_ = new AboutDialog(this, &state_.programVersion);
  overview_ = new UnitOverview(*this);
  connectHint_ = new ConnectHint(*this);
  // Every command ends in its message: whatever it changed or read is known by then.
  feedback_->SetAfterMessage([this] { NoteUnitChangedSoon(); });
  // If the link hung up before the message, lossTold_ notes that this message came after the unit
  // had gone, so UnitLost need not tell the user again.
  feedback_->SetBeforeMessage([this] {
    if (connecting_) statusBar()->clearMessage();  // the connect has ended
    if (state_.linked && state_.Comm() && state_.Comm()->HungUp()) lossTold_ = true;
  });
}

MainWindow::~MainWindow() {
  // The timer stops first, so no tick reaches a window that is being torn down.
  portWatchTimer->stop();
  // The child windows go after this window's own members (the commands by name): what they
  // tell on their way out (a window activated, one destroyed) is no longer heard.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
  // Quitting sends nothing to the unit; the link is stopped with DeviceState.
}

Feedback& MainWindow::Feedback() { return *feedback_; }

QString MainWindow::Text(int id) const { return QString::fromStdString(LoadText(id)); }

// The slot or index a menu item carries in its data; a sender that is not an action gives 0, which
// is also the first slot.
int MainWindow::Tag(QObject* sender) {
  auto* action = qobject_cast<QAction*>(sender);
  return action ? action->data().toInt() : 0;
}

// `panel` must be 0 to 4: statusPanels_ has five labels and the index is not checked.
QString MainWindow::StatusPanelText(int panel) const { return statusPanels_[panel]->text(); }

void MainWindow::SetStatusPanel(int panel, const QString& text) {
  statusPanels_[panel]->setText(text);
}

void MainWindow::NoteUnitChanged() {
  EnableSlotItems();
  connectHint_->Refresh();
  emit unitChanged();
}

// The flag lets one pending call stand for all: three messages in one command queue one zero-delay
// call and emit unitChanged once, after the command has returned.
void MainWindow::NoteUnitChangedSoon() {
  if (unitChangePending_) return;
  unitChangePending_ = true;
  QTimer::singleShot(0, this, [this] {
    unitChangePending_ = false;
    NoteUnitChanged();
  });
}

// Compares the three read flags before and after. For example, activeTracksRead going from false
// to true makes NoteUnitChanged run at once, even if the command showed no message.
void MainWindow::NotingReads(const std::function<void()>& command) {
  const auto readParts = [this] {
    return std::array<bool, 3>{state_.activeTracksRead, state_.planTracksRead, state_.loggerRead};
  };
  const std::array<bool, 3> before = readParts();
  command();
  if (readParts() != before) NoteUnitChanged();
}

void MainWindow::StartUp() {
  // Maximized before the first show, so the window never opens at the size set in the constructor.
  setWindowState(windowState() | Qt::WindowMaximized);
  mapWindows_.fill(nullptr);
  DriverCheck();
  RefreshPortList();
  if (!state_.portNames.empty()) {
    state_.selectedPort = 0;
    portCombo->setCurrentIndex(0);
  }
  state_.linked = false;
  state_.activeTracksRead = state_.planTracksRead = state_.loggerRead = false;
  EnableDeviceCommands(false);
  UpdateConnectCommand();
  Action("settingsToolAction")->setToolTip(Text(kTextSetting));
  Action("agpsToolAction")->setToolTip(Text(kTextDownloadAgps));
  portWatchTimer->start();
  if (options_.connectAtStart) {
    // Deferred until the event loop runs, so the window is up first. It checks the state again
    // because the user may already have connected, or no port may be listed.
    QTimer::singleShot(0, this, [this] {
      if (!state_.linked && state_.selectedPort >= 0) onConnect();
    });
  }
}

// Caption of the connect command and picture and hint of its tool button.
void MainWindow::UpdateConnectCommand() {
  const QString caption = Text(state_.linked ? kTextDisconnect : kTextConnect);
  Action("connectAction")->setText(caption);
  Action("connectAction")->setIcon(ShellIcon(state_.linked ? "disconnect" : "connect"));
  Action("connectToolAction")->setIcon(ShellIcon(state_.linked ? "disconnect" : "connect"));
  Action("connectToolAction")->setText(caption);
  Action("connectToolAction")->setToolTip(caption);
}

// ----- Window menu and the map windows --------------------------------------------------

void MainWindow::onCascade() { mdiArea_->cascadeSubWindows(); }

void MainWindow::onTile() { mdiArea_->tileSubWindows(); }

void MainWindow::onCloseAll() { CloseWindows(false); }

// Goes newest first. A child whose close() refuses stays open and keeps its slot and menu item. A
// kept library or route window is skipped before close() is called.
void MainWindow::CloseWindows(bool keepLibrary, bool keepRoutes) {
  const QList<QMdiSubWindow*> children = mdiArea_->subWindowList(QMdiArea::CreationOrder);
  const auto is = [this](QMdiSubWindow* child, MapKind kind) {
    return child == mapWindows_[static_cast<int>(kind)];
  };
  for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) {
    QMdiSubWindow* child = children[i];
    const bool library = child == libraryWindow_ || is(child, MapKind::LibraryMap);
    const bool route =
        is(child, MapKind::ImportRoute) || is(child, MapKind::Roads) || is(child, MapKind::Trails);
    // The slot is cleared here too, since the window may outlive this loop and its destroyed
    // handler would come later.
    if ((keepLibrary && library) || (keepRoutes && route) || !child->close()) continue;
    for (int kind = 0; kind < kMapKindCount; ++kind) {
      if (mapWindows_[kind] == child) {
        mapWindows_[kind] = nullptr;
        WindowAction(static_cast<MapKind>(kind))->setChecked(false);
        WindowAction(static_cast<MapKind>(kind))->setVisible(false);
      }
    }
  }
}

void MainWindow::AdoptMapWindow(MapKind kind, QMdiSubWindow* window) {
  const int index = static_cast<int>(kind);
  mapWindows_[index] = window;
  // Closing the window deletes it, and that fires the handler below.
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &QObject::destroyed, this, [this, index, window] {
    // The slot is cleared only while it still holds this window. A window that CloseWindows
    // already cleared, or one a newer window has replaced, leaves the slot as it is.
    if (mapWindows_[index] != window) return;
    mapWindows_[index] = nullptr;
    WindowAction(static_cast<MapKind>(index))->setChecked(false);
    WindowAction(static_cast<MapKind>(index))->setVisible(false);
  });
  WindowAction(static_cast<MapKind>(index))->setVisible(true);
  // The item is checked only if this window is already the active one. ShowMapWindow checks it
  // when it brings the window forward.
  WindowAction(static_cast<MapKind>(index))->setChecked(mdiArea_->activeSubWindow() == window);
}

// Called with null when no child is active, which unchecks every item. A map window that becomes
// active gets its item shown again.
void MainWindow::MapWindowActivated(QMdiSubWindow* window) {
  Action("showLibraryWindowAction")->setChecked(window && window == libraryWindow_);
  Action("showGeotagWindowAction")->setChecked(window && window == geotagWindow_);
  for (int kind = 0; kind < kMapKindCount; ++kind) {
    if (!mapWindows_[kind]) continue;
    const bool active = mapWindows_[kind] == window;
    if (active) WindowAction(static_cast<MapKind>(kind))->setVisible(true);
    WindowAction(static_cast<MapKind>(kind))->setChecked(active);
  }
}

void MainWindow::ShowMapWindow(MapKind kind) {
  QMdiSubWindow* window = MapWindowOf(kind);
  // Does nothing for a kind with no open window.
  if (!window) return;
  BringToFront(window);
  WindowAction(kind)->setChecked(true);
}

// A window a command opens is never left behind another, a maximized one included, nor the
// program behind another program's window.
void MainWindow::BringToFront(QMdiSubWindow* window) {
  // Raises the child inside the area, then raises and activates the main window itself among the
  // program's windows.
  window->show();
  window->raise();
  mdiArea_->setActiveSubWindow(window);
  raise();
  activateWindow();
}

void MainWindow::OpenMapWindow(MapKind kind) {
  if (MapWindowOf(kind)) {
    ShowMapWindow(kind);
    return;
  }
  const MapWindowOpener& opener = MapWindowOpenerFor(kind);
  // There is no opener for a kind this build does not support, so the command does nothing.
  if (!opener) return;
  // A window that shows the tracks or the logger reads them as it opens.
  NotingReads([&] {
    // The opener returns null when nothing was opened, for example when it was cancelled. Then no
    // slot is taken.
    if (QMdiSubWindow* window = opener(*this)) {
      AdoptMapWindow(kind, window);
      ShowMapWindow(kind);
    }
  });
}

void MainWindow::ReapplyMapPages() {
  for (MapKind kind : {MapKind::ActiveTrack, MapKind::Trails, MapKind::Roads, MapKind::Logger,
                       MapKind::ImportRoute}) {
    QMdiSubWindow* window = MapWindowOf(kind);
    if (!window) continue;
    // Windows whose widget has no page set-up are skipped.
    if (auto* page = dynamic_cast<MapPageSetup*>(window->widget())) page->ReapplyPageSetup();
  }
}

void MainWindow::onShowViewPoiWindow() { ShowMapWindow(MapKind::ViewPoi); }
void MainWindow::onShowSetPoiWindow() { ShowMapWindow(MapKind::SetPoi); }
void MainWindow::onShowActiveTrackWindow() { ShowMapWindow(MapKind::ActiveTrack); }
void MainWindow::onShowRoadsWindow() { ShowMapWindow(MapKind::Roads); }
void MainWindow::onShowTrailsWindow() { ShowMapWindow(MapKind::Trails); }
void MainWindow::onShowLoggerWindow() { ShowMapWindow(MapKind::Logger); }
void MainWindow::onShowImportRouteWindow() { ShowMapWindow(MapKind::ImportRoute); }
void MainWindow::onShowLibraryMapWindow() { ShowMapWindow(MapKind::LibraryMap); }

void MainWindow::onViewPoi() { OpenMapWindow(MapKind::ViewPoi); }
void MainWindow::onSetPoi() { OpenMapWindow(MapKind::SetPoi); }
void MainWindow::onViewActiveTrack() { OpenMapWindow(MapKind::ActiveTrack); }
void MainWindow::onPlanByRoads() { OpenMapWindow(MapKind::Roads); }
void MainWindow::onPlanByTrails() { OpenMapWindow(MapKind::Trails); }
void MainWindow::onViewLogger() { OpenMapWindow(MapKind::Logger); }

void MainWindow::onImportRoute() {
  // One imported route at a time: the window of the previous one closes once the next opens,
  // so that a cancelled or refused import leaves it as it was.
  const MapWindowOpener& opener = MapWindowOpenerFor(MapKind::ImportRoute);
  if (!opener) return;
  // Held by QPointer, so that if the old window goes away while the opener runs, data() is null
  // and the delete below does nothing.
  const QPointer<QMdiSubWindow> previous = MapWindowOf(MapKind::ImportRoute);
  if (QMdiSubWindow* window = opener(*this)) {
    // Deleting it runs its destroyed handler, which clears the slot before the new window takes
    // it.
    delete previous.data();
    AdoptMapWindow(MapKind::ImportRoute, window);
    ShowMapWindow(MapKind::ImportRoute);
  }
}

}  // namespace kv
