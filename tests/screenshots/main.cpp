// kvscreenshots: the README's pictures of the desktop program, for scripts/screenshots.sh.
//
//   kvscreenshots draw-map FILE.mbtiles
//       writes the drawn map of the demo's area as an offline map (drawn_map.h);
//   kvscreenshots shoot --port PORT --program PATH --work DIR --output DIR
//       on an X server with a window manager (the script's Xvfb with openbox), runs the
//       program's main window against the simulated unit on PORT, as the demo session does, and
//       saves what the screen shows: the main window with the unit's overview, the Library with
//       its map, the logger viewer, the Geotag Photos window with its results and a map window
//       offline, in English, then the main window in Japanese. PATH is the program whose data
//       folder holds the language modules and map pages; the photos go to DIR.
//
// The map tiles come from a server on 127.0.0.1 drawing the same map, until the offline picture,
// which is taken with that server gone (the tiles then come from the offline map and the tile
// store, and the window says it is offline).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "demo_photos.h"
#include "drawn_map.h"
#include "maps/map_service_server.h"
#include "maps/map_window.h"
#include "maps/register_map_windows.h"
#include "maps/tile_scheme.h"
#include "shell/geotag_window.h"
#include "shell/language.h"
#include "shell/library_window.h"
#include "shell/main_window.h"
#include "shell/resources.h"
#include "shell/style.h"
#include "shell/unit_overview.h"
#include "shell/user_dialogs.h"

namespace kv::screenshots {
namespace {

using kv::test::HttpAnswer;
using kv::test::HttpRequest;
using kv::test::MapServiceServer;

struct ShootOptions {
  QString port, program, work, output;
};

// The program's boxes would cover the pictures: their texts go to standard error instead, and
// every question is answered No (nothing is changed or destroyed).
class QuietDialogs : public UserDialogs {
 public:
  void Show(const QString& text) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  bool Ask(const QString& text) override {
    std::fprintf(stderr, "question (answered no): %s\n", qPrintable(text));
    return false;
  }
  QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString OpenFileName(const QString&) override { return {}; }
};

void Pause(int ms) { QTest::qWait(ms); }

// The map services on 127.0.0.1: the probe answers, tiles are drawn, the rest is not there.
HttpAnswer Answer(const HttpRequest& request) {
  if (request.method == "HEAD" || request.path.rfind("/probe", 0) == 0) {
    return {200, "text/plain", "ok"};
  }
  int z = 0, x = 0, y = 0;
  if (std::sscanf(request.path.c_str(), "/tiles/%d/%d/%d.png", &z, &x, &y) == 3 && z >= 0 &&
      z <= 19) {
    static std::mutex drawing;  // one painter at a time over the fonts
    std::lock_guard lock(drawing);
    return {200, "image/png", DrawnTile(z, x, y).toStdString()};
  }
  return {404, "text/plain", "not here"};
}

class Shooter {
 public:
  explicit Shooter(ShootOptions options) : options_(std::move(options)) {}

  bool Run() {
    server_ = std::make_unique<MapServiceServer>(Answer);
    if (!server_->Start()) return Fail("the tile server on 127.0.0.1 did not start");
    const std::string url = server_->Url();
    setenv("KVCONFIG_PROBE_URL", (url + "/probe").c_str(), 1);
    setenv("KVCONFIG_TILE_URL", (url + "/tiles/{z}/{x}/{y}.png").c_str(), 1);
    setenv("KVCONFIG_ROUTING_URL", (url + "/route/v1").c_str(), 1);
    setenv("KVCONFIG_GEOCODE_URL", (url + "/search").c_str(), 1);
    setenv("KVCONFIG_ELEVATION_URL", (url + "/elevation").c_str(), 1);
    const QString photos = QDir(options_.work).filePath(QStringLiteral("photos"));
    if (!WriteDemoPhotos(photos)) return Fail("the photos could not be made");
    if (!QDir().mkpath(options_.output)) return Fail("no output folder");
    return English(photos) && Japanese();
  }

 private:
  bool Fail(const char* what) {
    std::fprintf(stderr, "kvscreenshots: %s\n", what);
    return false;
  }

  std::unique_ptr<MainWindow> OpenMainWindow() {
    ShellOptions shell;
    shell.programPath = options_.program;
    shell.userPort = options_.port.toStdString();
    const std::string port = shell.userPort;
    shell.enumeratePorts = [port] { return std::vector<std::string>{port}; };
    shell.dialogs = &dialogs_;
    shell.splashMs = 0;
    shell.driverInstalled = [] { return true; };
    shell.openPage = [](const QString&) { return false; };
    shell.openPackage = [](const QString&) { return false; };
    auto main = std::make_unique<MainWindow>(shell);
    main->showMaximized();
    if (!QTest::qWaitForWindowActive(main.get())) Fail("the main window did not show");
    return main;
  }

  // Connected, with the recorded tracks and the logger read, as an owner sees the unit.
  bool ConnectUnit(MainWindow& main) {
    main.onConnect();
    if (!QTest::qWaitFor([&] { return main.State().linked; }, 20000)) {
      return Fail("the simulated unit did not connect");
    }
    main.Overview()->readActiveButton->click();
    main.Overview()->readPlanButton->click();
    main.Overview()->readLoggerButton->click();
    return true;
  }

  // What the screen shows, saved as `name` in the output folder.
  bool Shoot(const QString& name) {
    Pause(400);
    const QString path = QDir(options_.output).filePath(name);
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path, "PNG")) {
      return Fail("a picture could not be saved");
    }
    std::printf("%s\n", qPrintable(path));
    return true;
  }

  // The page of the map window has loaded and every tile it asked for has come (or failed).
  void WaitForMap(QMdiSubWindow* child) {
    auto* form = child ? qobject_cast<MapWindow*>(child->widget()) : nullptr;
    if (!form) return;
    if (!QTest::qWaitFor([form] { return form->Page().HasDocument(); }, 20000)) {
      std::fprintf(stderr, "kvscreenshots: a map page did not load\n");
    }
    const QString tilesDone = QStringLiteral(
        "(function(){var t=document.querySelectorAll('img.leaflet-tile');"
        "return t.length>0&&Array.prototype.every.call(t,function(i){return i.complete;});})()");
    const bool tiles = QTest::qWaitFor(
        [&] {
          const auto done = form->Page().Evaluate(tilesDone);
          return done && done->toBool();
        },
        15000);
    if (!tiles) std::fprintf(stderr, "kvscreenshots: a map's tiles did not all come\n");
    Pause(700);  // tiles fade in, the profiles are drawn
  }

  static void CloseAll(MainWindow& main) {
    main.MdiArea()->closeAllSubWindows();
    Pause(200);
  }

  bool English(const QString& photos) {
    std::unique_ptr<MainWindow> main = OpenMainWindow();
    if (!main || !ConnectUnit(*main)) return false;
    if (!Shoot(QStringLiteral("main-window.png"))) return false;

    // The Library with both trips chosen, over the Library Map that draws them.
    main->onLibrary();
    QMdiSubWindow* libraryChild = main->MdiArea()->activeSubWindow();
    auto* library = libraryChild ? qobject_cast<LibraryWindow*>(libraryChild->widget()) : nullptr;
    if (!library) return Fail("the Library window did not open");
    library->TripList->selectAll();
    library->ButtonShowOnMap->click();
    QMdiSubWindow* map = main->MapWindowOf(MapKind::LibraryMap);
    if (!map) return Fail("the Library Map did not open");
    const QSize area = main->MdiArea()->viewport()->size();
    const int listHeight = 270;
    map->showNormal();
    map->setGeometry(0, listHeight, area.width(), area.height() - listHeight);
    libraryChild->setGeometry(0, 0, area.width(), listHeight);
    main->MdiArea()->setActiveSubWindow(libraryChild);
    WaitForMap(map);
    if (!Shoot(QStringLiteral("library.png"))) return false;
    CloseAll(*main);

    // The logger viewer with its track and profiles, filling the area.
    main->onViewLogger();
    QMdiSubWindow* logger = main->MapWindowOf(MapKind::Logger);
    if (!logger) return Fail("the logger viewer did not open");
    logger->showMaximized();
    WaitForMap(logger);
    if (!Shoot(QStringLiteral("logger-viewer.png"))) return false;
    CloseAll(*main);

    // The day's photos planned against the library, and where they fall on the Library Map.
    main->onGeotagPhotos();
    QMdiSubWindow* geotagChild = main->MdiArea()->activeSubWindow();
    auto* geotag = geotagChild ? qobject_cast<GeotagWindow*>(geotagChild->widget()) : nullptr;
    if (!geotag) return Fail("the Geotag Photos window did not open");
    geotag->AddPaths({photos});
    if (!QTest::qWaitFor([geotag] { return geotag->Plans().size() >= 6; }, 20000)) {
      return Fail("the photos were not read");
    }
    geotag->ButtonShowOnMap->click();
    map = main->MapWindowOf(MapKind::LibraryMap);
    if (!map) return Fail("the Library Map did not open for the photos");
    const int geotagHeight = 480;
    map->showNormal();
    map->setGeometry(0, geotagHeight, area.width(), area.height() - geotagHeight);
    geotagChild->setGeometry(0, 0, area.width(), geotagHeight);
    main->MdiArea()->setActiveSubWindow(geotagChild);
    WaitForMap(map);
    if (!Shoot(QStringLiteral("geotag-photos.png"))) return false;
    CloseAll(*main);

    // Without the network: the recorded tracks on the offline map and the saved tiles.
    server_->Stop();
    main->onViewActiveTrack();
    QMdiSubWindow* active = main->MapWindowOf(MapKind::ActiveTrack);
    if (!active) return Fail("the Active Track window did not open");
    active->showMaximized();
    WaitForMap(active);
    if (!Shoot(QStringLiteral("offline-map.png"))) return false;
    CloseAll(*main);
    return true;
  }

  bool Japanese() {
    QTranslator translator;
    if (!translator.load(LanguageModulePath(options_.program, QStringLiteral("JPN")))) {
      return Fail("the Japanese language module did not load");
    }
    QCoreApplication::installTranslator(&translator);
    InstallQtTranslations(QStringLiteral("JPN"));
    InstallTextLookup();
    bool ok = false;
    {
      std::unique_ptr<MainWindow> main = OpenMainWindow();
      ok = main && ConnectUnit(*main) && Shoot(QStringLiteral("main-window-ja.png"));
    }
    QCoreApplication::removeTranslator(&translator);
    return ok;
  }

  ShootOptions options_;
  QuietDialogs dialogs_;
  std::unique_ptr<MapServiceServer> server_;
};

int Usage() {
  std::fprintf(stderr,
               "usage: kvscreenshots draw-map FILE.mbtiles\n"
               "       kvscreenshots shoot --port PORT --program PATH --work DIR --output DIR\n");
  return 2;
}

}  // namespace
}  // namespace kv::screenshots

int main(int argc, char** argv) {
  using namespace kv::screenshots;
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "draw-map") {
    if (argc != 3) return Usage();
    QGuiApplication app(argc, argv);  // fonts for the map's names
    return WriteDrawnMbtiles(argv[2]) ? 0 : 1;
  }
  if (command != "shoot") return Usage();
  kv::PrepareApplicationGraphics();
  kv::RegisterTileScheme();
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("shoot"), QString());
  const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("PORT"));
  const QCommandLineOption program(QStringLiteral("program"), QString(), QStringLiteral("PATH"));
  const QCommandLineOption work(QStringLiteral("work"), QString(), QStringLiteral("DIR"));
  const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("DIR"));
  parser.addOptions({port, program, work, output});
  parser.process(app);
  if (!parser.isSet(port) || !parser.isSet(program) || !parser.isSet(work) ||
      !parser.isSet(output)) {
    return Usage();
  }
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "kvscreenshots: shoot needs an X server (scripts/screenshots.sh)\n");
    return 1;
  }
  kv::ApplyStyle(app);
  kv::RegisterMapWindows();
  Shooter shooter(
      {parser.value(port), parser.value(program), parser.value(work), parser.value(output)});
  return shooter.Run() ? 0 : 1;
}
