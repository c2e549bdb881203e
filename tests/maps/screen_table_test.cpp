// Nothing cut or out of reach, as a table: (English, Japanese) x (the scale this process runs
// at: 1 or 1.5, QT_SCALE_FACTOR) x (the screen it runs on: 1600x1000 or 1024x700), on an X
// server with a window manager that places and decorates the windows (with_window_manager.sh;
// ctest runs one process per scale and screen). Over every window: the main window with the
// no-unit hint and with the unit's overview and its status bar, the settings dialog with its
// name-limit note, the sync's progress box, the Library and Geotag Photos windows and every
// map window with the offline note. In each: the window inside the screen, every button's text
// and icon inside it, no label over another control or over another status panel, one-line
// texts at their width and wrapped texts at their height; every map window keeps at least 70%
// of its height for the map. The pictures go to screenshots/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QWebEngineView>
#include <filesystem>

#include "library/library.h"
#include "library/library_sync.h"
#include "maps/import_route_window.h"
#include "maps/logger_window.h"
#include "maps/map_test_env.h"
#include "maps/register_map_windows.h"
#include "protocol/connection.h"
#include "shell/confirmation.h"
#include "shell/connect_hint.h"
#include "shell/geotag_window.h"
#include "shell/language.h"
#include "shell/library_window.h"
#include "shell/main_window.h"
#include "shell/offline_maps_window.h"
#include "shell/settings_dialog.h"
#include "shell/shell_feedback.h"
#include "shell/style.h"
#include "shell/sync_progress.h"
#include "shell/unit_overview.h"
#include "shell/user_dialogs.h"
#include "support/environment_scope.h"

namespace kv::test {
namespace {

class Dialogs : public UserDialogs {
 public:
  void Show(const QString& text) override { messages.push_back(text.toStdString()); }
  bool Ask(const QString&) override { return false; }
  QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString OpenFileName(const QString&) override {
    return QStringLiteral(KV_TEST_DATA "/import/line_string.kml");
  }
  std::vector<std::string> messages;
};

QString ScaleName() {
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  return scale.isEmpty() ? QStringLiteral("1") : QString::fromLatin1(scale);
}

QRect InWindow(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The part of `widget` that shows, in its window: a control half scrolled out of its area
// shows only above the area's edge.
QRect ShownInWindow(const QWidget* widget) {
  const QRect shown = widget->visibleRegion().boundingRect();
  return QRect(widget->mapTo(widget->window(), shown.topLeft()), shown.size());
}

bool IsControl(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget);
}

bool Related(const QWidget* a, const QWidget* b) {
  return a->isAncestorOf(b) || b->isAncestorOf(a);
}

// The widgets of `root` a user sees: shown, of some size, inside the part of their parents
// that shows (an item scrolled out of sight is not cut).
std::vector<QWidget*> Shown(QWidget* root) {
  std::vector<QWidget*> shown;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(root) || widget->width() <= 0 || widget->height() <= 0) continue;
    if (widget->visibleRegion().isEmpty() && widget->isVisible()) continue;
    bool minimized = false;
    for (QWidget* up = widget; up && up != root; up = up->parentWidget()) {
      auto* child = qobject_cast<QMdiSubWindow*>(up);
      if (child && child->isMinimized()) minimized = true;
    }
    if (!minimized) shown.push_back(widget);
  }
  return shown;
}

// What the table checks in one view; each failure names the view and the widget.
void ExpectNothingCut(QWidget* root, const std::string& view) {
  const std::vector<QWidget*> shown = Shown(root);
  for (QWidget* widget : shown) {
    const std::string name =
        view + " " + widget->metaObject()->className() + " " + widget->objectName().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().isEmpty() && button->icon().isNull()) continue;
      if (qobject_cast<QMdiSubWindow*>(button->parentWidget())) continue;  // title bar buttons
      const QSize wanted = button->sizeHint();
      EXPECT_GE(button->width(), wanted.width())
          << name << " '" << button->text().toStdString() << "' is cut at the sides";
      EXPECT_GE(button->height(), wanted.height() * 3 / 4) << name << " is cut at the bottom";
    }
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || label->text().isEmpty()) continue;
    if (!label->wordWrap() && label->pixmap().isNull()) {
      EXPECT_GE(label->width(), label->minimumSizeHint().width())
          << name << " '" << label->text().toStdString() << "' is cut";
    }
    if (label->wordWrap()) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width()))
          << name << " '" << label->text().toStdString() << "' loses its last lines";
    }
    const QRect area = InWindow(label);
    for (QWidget* other : shown) {
      if (other == label || !IsControl(other) || Related(label, other)) continue;
      if (other->window() != label->window()) continue;
      EXPECT_FALSE(area.intersects(ShownInWindow(other)))
          << name << " '" << label->text().toStdString() << "' lies over "
          << other->objectName().toStdString();
    }
  }
}

// Every top-level menu title inside the menu bar, none moved to its overflow button.
void ExpectMenusReachable(MainWindow& main, const std::string& view) {
  QMenuBar* bar = main.menuBar();
  for (QAction* action : bar->actions()) {
    if (!action->isVisible()) continue;
    const QRect title = bar->actionGeometry(action);
    EXPECT_FALSE(title.isEmpty()) << view << " menu '" << action->text().toStdString() << "'";
    EXPECT_TRUE(bar->rect().contains(title))
        << view << " menu '" << action->text().toStdString() << "' drops off the menu bar";
    // Nor under what the bar holds at its right (a maximized window's buttons).
    for (Qt::Corner corner : {Qt::TopRightCorner, Qt::TopLeftCorner}) {
      QWidget* held = bar->cornerWidget(corner);
      if (held && held->isVisible()) {
        EXPECT_FALSE(held->geometry().intersects(title))
            << view << " menu '" << action->text().toStdString() << "' lies under "
            << held->metaObject()->className();
      }
    }
  }
}

// A child window's frame, title bar and buttons included, inside the area it lies in.
void ExpectInside(QMdiSubWindow* child, QMdiArea* area, const std::string& view) {
  EXPECT_TRUE(area->viewport()->rect().contains(child->geometry()))
      << view << " '" << child->windowTitle().toStdString() << "' lies out of the area";
}

void Save(QWidget& widget, const QString& name) {
  QDir().mkpath(KV_BINARY_DIR "/screenshots");
  widget.grab().save(QStringLiteral(KV_BINARY_DIR "/screenshots/table_") + name + ".png");
}

void Settle() {
  WaitUntil([] { return false; }, 150);
}

// The page is loaded. (MapTestEnv::WaitForPage also waits for a slot selector, which the
// logger viewer does not have: it would wait out its whole time-out on every view.)
void WaitForDocument(QMdiSubWindow* child) {
  auto* form = qobject_cast<MapWindow*>(child->widget());
  ASSERT_NE(form, nullptr);
  WaitUntil([form] { return form->Page().HasDocument(); });
}

// A top-level window, frame and title bar included, inside the screen's work area.
void ExpectOnScreen(QWidget* window, const std::string& view) {
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window->frameGeometry()))
      << view << " '" << window->windowTitle().toStdString() << "' at "
      << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
      << window->frameGeometry().width() << "x" << window->frameGeometry().height()
      << " lies out of the screen " << screen.width() << "x" << screen.height();
}

// The status bar's panels side by side, none over another.
void ExpectPanelsApart(MainWindow& main, const std::string& view) {
  std::vector<QLabel*> panels;
  for (QLabel* panel : main.statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (panel->isVisible() && !panel->text().isEmpty()) panels.push_back(panel);
  }
  for (QLabel* a : panels) {
    for (QLabel* b : panels) {
      if (a == b) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << view << " status '" << a->text().toStdString() << "' lies over '"
          << b->text().toStdString() << "'";
    }
    EXPECT_TRUE(main.statusBar()->rect().contains(a->geometry()))
        << view << " status '" << a->text().toStdString() << "' drops off the status bar";
  }
}

// A map window maximized in front: nothing cut, the offline note on one line, the map at least
// 70% of the window's height.
void ExpectMapWindow(MainWindow& main, MapKind kind, const std::string& view) {
  QMdiSubWindow* child = main.MapWindowOf(kind);
  ASSERT_NE(child, nullptr) << view;
  auto* form = qobject_cast<MapWindow*>(child->widget());
  ASSERT_NE(form, nullptr);
  child->showMaximized();
  main.MdiArea()->setActiveSubWindow(child);
  WaitForDocument(child);
  Settle();
  const QString name = child->windowTitle();
  Save(main, QStringLiteral("%1_map%2").arg(QString::fromStdString(view)).arg(int(kind)));
  ExpectInside(child, main.MdiArea(), view);
  ExpectNothingCut(child, view + " " + name.toStdString());
  auto* note = form->findChild<QLabel*>(QStringLiteral("offlineNote"));
  ASSERT_NE(note, nullptr) << view << " " << name.toStdString();
  // Shown once the first tile has failed.
  EXPECT_TRUE(WaitUntil([&] { return note->isVisible(); })) << view << " " << name.toStdString();
  EXPECT_GE(form->webView->height() * 10, form->height() * 7)
      << view << " " << name.toStdString() << ": the map gets " << form->webView->height() << " of "
      << form->height();
}

class ScreenTable : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    ApplyStyle(*qApp);
    RegisterMapWindows();
    setenv("KVCONFIG_DRIVER_CHECK", "0", 1);
    const QSize screen = QGuiApplication::primaryScreen()->size() *
                         QGuiApplication::primaryScreen()->devicePixelRatio();
    const std::string folder = KV_BINARY_DIR "/screen-table-library-" + ScaleName().toStdString() +
                               "-" + std::to_string(screen.width());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("KVCONFIG_LIBRARY", (folder + "/library.sqlite").c_str(), 1);
  }
};

TEST_P(ScreenTable, NothingIsCutCoveredOrOutOfReach) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    FAIL() << "needs an X server with a window manager (with_window_manager.sh)";
  }
  const QString code = GetParam();
  MapTestEnv& env = MapTestEnv::Get();
  if (env.State().linked) Disconnect(env.State());
  // No network: every map window shows its offline note, as an owner in the field sees it.
  // Nothing listens on port 9 of the loopback, and an empty store of its own holds no tile, so
  // every tile is asked of the server that is not there.
  testing::EnvironmentScope probe("KVCONFIG_PROBE_URL", "http://127.0.0.1:9/");
  testing::EnvironmentScope tiles("KVCONFIG_TILE_URL", "http://127.0.0.1:9/{z}/{x}/{y}.png");
  const QSize pixels = QGuiApplication::primaryScreen()->size();
  const std::string tileFolder = KV_BINARY_DIR "/screen-table-tiles-" + ScaleName().toStdString() +
                                 "-" + std::to_string(pixels.width()) + "-" + code.toStdString();
  std::filesystem::remove_all(tileFolder);
  std::filesystem::create_directories(tileFolder);
  testing::EnvironmentScope store("KVCONFIG_TILE_STORE", tileFolder + "/tiles.sqlite");
  setenv("KVCONFIG_LIBRARY_SYNC", "1", 1);
  QTranslator translator;
  if (code != "ENU") {
    ASSERT_TRUE(translator.load(LanguageModulePath(KV_BINARY_DIR "/src/shell/kvconfig", code)));
    QCoreApplication::installTranslator(&translator);
  }
  InstallQtTranslations(code);
  InstallTextLookup();
  {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    const QString shot = code + "_" + ScaleName() + "_" + QString::number(pixels.width()) + "x" +
                         QString::number(pixels.height());
    const std::string view = shot.toStdString();
    Dialogs dialogs;
    ShellOptions options;
    const std::string port = env.Sim().PortPath();
    bool plugged = false;  // the unit is plugged in after the hint is looked at
    options.enumeratePorts = [port, &plugged] {
      return plugged ? std::vector<std::string>{port} : std::vector<std::string>{};
    };
    options.dialogs = &dialogs;
    options.splashMs = 0;
    options.programPath = QStringLiteral(KV_BINARY_DIR "/kvconfig");
    MainWindow main(options);
    main.portWatchTimer->stop();
    main.showMaximized();
    // The window manager maximizes it: as wide as the screen's work area.
    const QRect work = screen->availableGeometry();
    ASSERT_TRUE(WaitUntil(
        [&] { return main.isActiveWindow() && main.frameGeometry().width() >= work.width() - 8; },
        5000));
    Settle();

    // No unit yet: the hint, every line of it.
    main.RefreshPortList();
    main.Hint()->Refresh();
    Settle();
    Save(main, shot + "_hint");
    ExpectOnScreen(&main, view);
    ExpectNothingCut(main.Hint(), view + " hint");
    plugged = true;
    main.RefreshPortList();
    main.onPortChosen(0);

    // The unit connected and synced: the overview, the menus and the status bar.
    main.onConnect();
    ASSERT_TRUE(main.State().linked);
    main.Overview()->readActiveButton->click();
    Settle();
    ExpectMenusReachable(main, view);
    Save(main, shot + "_overview");
    ExpectNothingCut(&main, view + " overview");
    ExpectPanelsApart(main, view);

    // The sync's progress box, as a long sync shows it.
    {
      auto* shell = dynamic_cast<ShellFeedback*>(&main.Feedback());
      ASSERT_NE(shell, nullptr);
      SyncProgress progress(&main, *shell, MainWindow::tr("Bringing the trip library up to date…"));
      QProgressDialog* box = nullptr;
      ASSERT_TRUE(WaitUntil([&] {
        progress.SetProgress(40);
        box = main.findChild<QProgressDialog*>(kSyncProgressBox);
        return box && box->isVisible();
      }));
      // Placed and framed by the window manager, which takes its own moment.
      EXPECT_TRUE(WaitUntil([&] { return !box->frameGeometry().isEmpty(); })) << view;
      Settle();
      Save(*box, shot + "_sync");
      ExpectOnScreen(box, view + " sync");
      ExpectNothingCut(box, view + " sync");
    }

    // The Library and Geotag Photos windows as they open.
    main.onLibrary();
    QMdiSubWindow* library = main.MdiArea()->activeSubWindow();
    ASSERT_NE(library, nullptr);
    Settle();
    Save(main, shot + "_library");
    ExpectInside(library, main.MdiArea(), view);
    ExpectNothingCut(library, view + " library");
    library->close();
    main.onGeotagPhotos();
    QMdiSubWindow* geotag = main.MdiArea()->activeSubWindow();
    ASSERT_TRUE(geotag && qobject_cast<GeotagWindow*>(geotag->widget()));
    Settle();
    Save(main, shot + "_geotag");
    ExpectInside(geotag, main.MdiArea(), view);
    ExpectNothingCut(geotag, view + " geotag");
    geotag->close();
    // The Offline Maps window, a window of its own beside the main window.
    main.onOfflineMaps();
    auto* offline = main.findChild<OfflineMapsWindow*>();
    ASSERT_NE(offline, nullptr);
    Settle();
    Save(*offline, shot + "_offline_maps");
    ExpectOnScreen(offline, view + " offline maps");
    ExpectNothingCut(offline, view + " offline maps");
    offline->close();

    // Every map window, one at a time.
    const std::vector<std::pair<MapKind, void (MainWindow::*)()>> maps = {
        {MapKind::ViewPoi, &MainWindow::onViewPoi},
        {MapKind::SetPoi, &MainWindow::onSetPoi},
        {MapKind::ActiveTrack, &MainWindow::onViewActiveTrack},
        {MapKind::Roads, &MainWindow::onPlanByRoads},
        {MapKind::Trails, &MainWindow::onPlanByTrails},
        {MapKind::Logger, &MainWindow::onViewLogger},
        {MapKind::ImportRoute, &MainWindow::onImportRoute}};
    for (const auto& [kind, command] : maps) {
      (main.*command)();
      ExpectMapWindow(main, kind, view);
      if (QMdiSubWindow* child = main.MapWindowOf(kind)) child->close();
      Settle();
    }
    main.onLibrary();
    auto* trips = qobject_cast<LibraryWindow*>(main.MdiArea()->activeSubWindow()->widget());
    ASSERT_NE(trips, nullptr);
    trips->TripList->selectAll();
    trips->ButtonShowOnMap->click();
    ExpectMapWindow(main, MapKind::LibraryMap, view);

    // The settings dialog with the note that the name is full.
    QTimer::singleShot(0, &main, [&] {
      SettingsDialog& d = *main.SettingsWindow();
      d.userNameEdit->setText(QStringLiteral("KV70MEI"));
      Settle();
      Save(d, shot + "_settings");
      EXPECT_TRUE(d.userNameLimitLabel->isVisible()) << view;
      ExpectOnScreen(&d, view + " settings");
      ExpectNothingCut(&d, view + " settings");
      d.reject();
    });
    main.onSettings();
    main.MdiArea()->closeAllSubWindows();
    main.onConnect();
  }
  QCoreApplication::removeTranslator(&translator);
  InstallQtTranslations("ENU");
  InstallTextLookup();
  setenv("KVCONFIG_LIBRARY_SYNC", "0", 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTable, ::testing::Values("ENU", "JPN"));

}  // namespace
}  // namespace kv::test
