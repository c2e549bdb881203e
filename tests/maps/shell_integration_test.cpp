// The map windows inside the desktop program's main window: its map commands open them, the
// Window menu follows them, a settings save sets up their pages again in the order active
// track, trails, roads, and Close All ends them. The Library window's trips go to the Library
// Map, which needs no unit.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "geotag/photo_maker.h"
#include "geotag/photo_time.h"
#include "library/library_sync.h"
#include "maps/active_track_window.h"
#include "maps/logger_window.h"
#include "maps/map_test_env.h"
#include "maps/page_labels.h"
#include "maps/plan_track_windows.h"
#include "maps/register_map_windows.h"
#include "protocol/connection.h"
#include "shell/confirmation.h"
#include "shell/geotag_window.h"
#include "shell/library_window.h"
#include "shell/main_window.h"
#include "shell/offline_maps_window.h"
#include "shell/user_dialogs.h"
#include "tiles/tile_fixture.h"

namespace kv::test {
namespace {

// Stands in for the user. It records every message shown and declines every yes/no question, and
// it answers the open-file and confirmation prompts from the two fields a test sets.
class Dialogs : public UserDialogs {
 public:
  void Show(const QString& text) override { messages.push_back(text.toStdString()); }
  bool Ask(const QString&) override { return false; }
  QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString OpenFileName(const QString&) override { return QString::fromStdString(file); }
  ConfirmAnswer Confirm(const Confirmation&) override {
    return {proceed ? ConfirmAnswer::Proceed : ConfirmAnswer::Cancel};
  }
  std::vector<std::string> messages;
  bool proceed = false;  // the answer to the questions before data goes
  std::string file;      // the file chosen to open; none: the dialog is cancelled
};

class MapWindowsInMainWindow : public ::testing::Test {
 protected:
  // Each test gets a new main window already connected to the simulated unit, which is the only
  // port it lists.
  void SetUp() override {
    MapTestEnv& env = MapTestEnv::Get();
    if (env.State().linked) Disconnect(env.State());  // the main window takes the unit
    // The driver check is turned off and the map windows registered before the main window is
    // built from these options.
    setenv("KVCONFIG_DRIVER_CHECK", "0", 1);
    RegisterMapWindows();
    ShellOptions options;
    const std::string port = env.Sim().PortPath();
    options.enumeratePorts = [port] { return std::vector<std::string>{port}; };
    options.dialogs = &dialogs;
    options.splashMs = 0;
    options.programPath = QStringLiteral(KV_BINARY_DIR "/kvconfig");
    main = std::make_unique<MainWindow>(options);
    // Stopped at once so that only the test's own calls drive the window.
    main->portWatchTimer->stop();
    main->show();
    main->onConnect();
    ASSERT_TRUE(main->State().linked);
    // Messages from connecting are cleared so each test sees only what it causes.
    dialogs.messages.clear();
  }

  // Destroys the window and the children it owns before the next test builds its own.
  void TearDown() override { main.reset(); }

  // Null when no window of that kind is open or when its widget is not a Form.
  template <typename Form>
  Form* FormOf(MapKind kind) {
    QMdiSubWindow* window = main->MapWindowOf(kind);
    return window ? qobject_cast<Form*>(window->widget()) : nullptr;
  }

  QAction* WindowItem(MapKind kind) { return main->WindowAction(kind); }

  Dialogs dialogs;
  std::unique_ptr<MainWindow> main;
};

// An open map window names an offline map added or removed in Window > Offline Maps… at once.
TEST_F(MapWindowsInMainWindow, AnOpenMapTakesAnOfflineMapsAttributionAtOnce) {
  MapTestEnv& env = MapTestEnv::Get();
  kv::testing::TileFolder folder;
  // The store is pointed at an empty folder of the test's own, so no offline map is listed at the
  // start; it is restored at the end.
  const std::string before = getenv("KVCONFIG_TILE_STORE");
  setenv("KVCONFIG_TILE_STORE", folder.File("tiles.sqlite").c_str(), 1);
  main->onViewPoi();
  auto* form = FormOf<MapWindow>(MapKind::ViewPoi);
  ASSERT_NE(form, nullptr);
  env.WaitForPage(form);
  auto attribution = [&] {
    return PageValue(form, "document.querySelector('.leaflet-control-attribution').textContent");
  };
  EXPECT_EQ(attribution().find("Test Survey"), std::string::npos) << attribution();

  kv::testing::WriteSoundMbtiles(folder.File("island.mbtiles"));
  main->Action("offlineMapsAction")->trigger();
  auto* window = main->findChild<OfflineMapsWindow*>();
  ASSERT_NE(window, nullptr);
  // The Add button asks for a file through the dialogs, which answer with this path.
  dialogs.file = folder.File("island.mbtiles");
  window->findChild<QPushButton*>(QStringLiteral("addOfflineMapButton"))->click();
  // Polled, since the open map takes up the new attribution without being reopened.
  EXPECT_TRUE(WaitUntil([&] { return attribution().find("Test Survey") != std::string::npos; }))
      << attribution();

  auto* table = window->findChild<QTableWidget*>(QStringLiteral("offlineMapsTable"));
  ASSERT_EQ(table->rowCount(), 1);
  table->selectRow(0);
  // Removing goes through the confirmation, which is answered here with Proceed.
  dialogs.proceed = true;
  window->findChild<QPushButton*>(QStringLiteral("removeOfflineMapButton"))->click();
  EXPECT_EQ(table->rowCount(), 0);
  EXPECT_TRUE(WaitUntil([&] { return attribution().find("Test Survey") == std::string::npos; }))
      << attribution();
  setenv("KVCONFIG_TILE_STORE", before.c_str(), 1);
}

// One imported route at a time: the next replaces it, a cancelled import leaves it open.
TEST_F(MapWindowsInMainWindow, ACancelledImportLeavesThePreviousRouteOpen) {
  dialogs.file = KV_TEST_DATA "/import/line_string.kml";
  main->onImportRoute();
  // A QPointer becomes null once its window is deleted, which is how the replacement is seen
  // below.
  const QPointer<QMdiSubWindow> first = main->MapWindowOf(MapKind::ImportRoute);
  ASSERT_NE(first, nullptr);
  // An empty file name is the cancelled dialog: the first route stays open and no message appears.
  dialogs.file.clear();
  main->onImportRoute();
  EXPECT_EQ(main->MapWindowOf(MapKind::ImportRoute), first.data());
  dialogs.file = KV_TEST_DATA "/import/gx_track.kml";
  main->onImportRoute();
  EXPECT_TRUE(first.isNull());
  ASSERT_NE(main->MapWindowOf(MapKind::ImportRoute), nullptr);
  EXPECT_TRUE(WindowItem(MapKind::ImportRoute)->isVisible());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MapWindowsInMainWindow, OpenedFromTheMenuFollowedByTheWindowMenuAndSetUpAgainInOrder) {
  MapTestEnv& env = MapTestEnv::Get();
  main->onViewActiveTrack();
  main->onPlanByRoads();
  main->onPlanByTrails();
  auto* activeTrack = FormOf<ActiveTrackWindow>(MapKind::ActiveTrack);
  auto* roads = FormOf<PlanTrackWindow>(MapKind::Roads);
  auto* trails = FormOf<PlanTrackWindow>(MapKind::Trails);
  ASSERT_TRUE(activeTrack && roads && trails);
  // All three pages must finish loading before any check is made.
  for (MapWindow* form : std::initializer_list<MapWindow*>{activeTrack, roads, trails}) {
    env.WaitForPage(form);
  }
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{});
  EXPECT_TRUE(main->State().activeTracksRead);
  EXPECT_EQ(main->MdiArea()->subWindowList().size(), 3);
  for (MapKind kind : {MapKind::ActiveTrack, MapKind::Roads, MapKind::Trails}) {
    EXPECT_TRUE(WindowItem(kind)->isVisible()) << static_cast<int>(kind);
  }
  // Trails, opened last, is the active window, and only the active window is checked in the Window
  // menu.
  EXPECT_TRUE(WindowItem(MapKind::Trails)->isChecked());
  EXPECT_FALSE(WindowItem(MapKind::Roads)->isChecked());

  // Opening again only brings the window to the front.
  main->onPlanByRoads();
  EXPECT_EQ(main->MdiArea()->subWindowList().size(), 3);
  EXPECT_EQ(main->MdiArea()->activeSubWindow(), main->MapWindowOf(MapKind::Roads));
  EXPECT_TRUE(WindowItem(MapKind::Roads)->isChecked());
  EXPECT_FALSE(WindowItem(MapKind::Trails)->isChecked());

  std::vector<std::string> order;
  // Records each statement a page runs, prefixed with its window name, so that the order across
  // the three pages can be compared as one list.
  auto observe = [&order](MapWindow* form, const std::string& name) {
    form->Page().SetStatementObserver(
        [&order, name](const std::string& statement) { order.push_back(name + ": " + statement); });
  };
  observe(activeTrack, "active track");
  observe(roads, "roads");
  observe(trails, "trails");
  // Distance unit 1 gives imperial units. Each page gets the labels statement first, then its
  // captions where it has them, then its units. The pages go in the order active track, trails,
  // roads, whatever order they were opened in.
  main->State().settings.distanceUnit = 1;
  main->ReapplyMapPages();
  const std::string labels = CurrentPageLabelsStatement();
  EXPECT_EQ(order, (std::vector<std::string>{
                       "active track: " + labels,
                       "active track: UnitOfKV70('imperial','ft','Altitude')",
                       "trails: " + labels,
                       "trails: SetCaption('Clear markers','Altitude')",
                       "trails: UnitOfKV70('imperial','MILE','ft')",
                       "roads: " + labels,
                       "roads: SetCaption('From:','To:','GET DIRECTIONS')",
                       "roads: UnitOfKV70('imperial')",
                   }));
  env.Screenshot(trails, "main_window_three_maps", main.get());

  main->onCloseAll();
  // Closed windows are deleted later, so delivering the pending deferred deletes here lets the
  // checks see them gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(main->MdiArea()->subWindowList().isEmpty());
  for (MapKind kind : {MapKind::ActiveTrack, MapKind::Roads, MapKind::Trails}) {
    EXPECT_EQ(main->MapWindowOf(kind), nullptr);
    EXPECT_FALSE(WindowItem(kind)->isVisible());
  }
}

TEST_F(MapWindowsInMainWindow, ViewDataLoggerShowsTheTripsOfTheUnit) {
  EXPECT_TRUE(main->Action("viewLoggerAction")->isVisible());
  EXPECT_TRUE(main->Action("viewLoggerAction")->isEnabled());
  main->Action("viewLoggerAction")->trigger();
  auto* logger = FormOf<LoggerWindow>(MapKind::Logger);
  ASSERT_NE(logger, nullptr);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{});
  EXPECT_TRUE(main->State().loggerRead);
  // Two trips on the unit, whose records draw 300 points on the page.
  EXPECT_EQ(logger->tripList->topLevelItemCount(), 2);
  EXPECT_TRUE(WindowItem(MapKind::Logger)->isVisible());
  // Polled, because the points appear on the page some time after the window opens.
  EXPECT_TRUE(
      WaitUntil([&] { return PageValue(logger, "document.body.dataset.points") == "300"; }));

  std::vector<std::string> statements;
  logger->Page().SetStatementObserver(
      [&statements](const std::string& statement) { statements.push_back(statement); });
  main->State().settings.distanceUnit = 1;
  main->ReapplyMapPages();
  // The logger page takes a single statement with all its units, and the header of the trip list's
  // column 3 switches to miles.
  EXPECT_EQ(statements,
            std::vector<std::string>{"UnitOfKV70('imperial','mi','ft','MPH','Altitude','Speed')"});
  EXPECT_TRUE(logger->tripList->headerItem()->text(3).endsWith("(MILE)"));
  // The observer holds a reference to the local vector, so it is removed before that vector goes
  // away.
  logger->Page().SetStatementObserver(nullptr);
}

// The unit's logger synced into a library of the test's own, then its trips chosen in the
// Library window: the Library Map lists them with the figures the unit's logger viewer shows,
// draws every record, and stays open when the unit is unplugged.
TEST_F(MapWindowsInMainWindow, LibraryTripsAreDrawnOnTheLibraryMapWithoutTheUnit) {
  // A fresh library file for this test alone, named through the environment and unset at the end.
  const std::string folder = KV_BINARY_DIR "/maps-library-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  setenv("KVCONFIG_LIBRARY", (folder + "/library.sqlite").c_str(), 1);
  {
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(LibraryPath(), Library::Check::Full, &fault));
    const SyncResult result = SyncLibrary(main->State(), library, main->Feedback());
    ASSERT_EQ(result.outcome, SyncOutcome::Synced);
    // All 300 records the unit holds become new records, the same 300 points the map must draw.
    ASSERT_EQ(result.counts.newRecords, 300u);
  }
  main->Action("viewLoggerAction")->trigger();
  auto* unitLogger = FormOf<LoggerWindow>(MapKind::Logger);
  ASSERT_NE(unitLogger, nullptr);

  main->onLibrary();
  QMdiSubWindow* libraryChild = main->MdiArea()->activeSubWindow();
  auto* library = libraryChild ? qobject_cast<LibraryWindow*>(libraryChild->widget()) : nullptr;
  ASSERT_NE(library, nullptr);
  ASSERT_EQ(library->TripList->topLevelItemCount(), 2);
  library->TripList->selectAll();
  library->ButtonShowOnMap->click();

  auto* map = FormOf<LoggerWindow>(MapKind::LibraryMap);
  ASSERT_NE(map, nullptr);
  // Library trips open under their own kind and title, not as the unit's Logger window.
  EXPECT_EQ(map->parentWidget()->windowTitle(), "Library Map");
  EXPECT_TRUE(WindowItem(MapKind::LibraryMap)->isVisible());
  ASSERT_EQ(map->tripList->topLevelItemCount(), 2);
  // Each trip row must read, column for column, as the unit's logger viewer reads it.
  for (int trip = 0; trip < 2; ++trip) {
    for (int column = 0; column < map->tripList->columnCount(); ++column) {
      EXPECT_EQ(map->tripList->topLevelItem(trip)->text(column),
                unitLogger->tripList->topLevelItem(trip)->text(column))
          << "trip " << trip << " column " << column;
    }
  }
  // Both selected trips, by their index in the map's list.
  EXPECT_EQ(map->ChosenTrips(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(WaitUntil([&] {
    return PageValue(map, "document.body.dataset.points") == "300" &&
           PageValue(map, "document.getElementById('shownTrips').textContent") == "0,1";
  }));
  MapTestEnv::Get().Screenshot(map, "library_map", map->parentWidget());

  // Choosing one trip in the list redraws the open map with that trip alone.
  library->TripList->clearSelection();
  library->TripList->topLevelItem(1)->setSelected(true);
  EXPECT_EQ(map->tripList->topLevelItemCount(), 1);
  // Column 9 of the one remaining row holds 120, the same count the page then draws.
  EXPECT_EQ(map->tripList->topLevelItem(0)->text(9), "120");
  // Trip 2 of the Library is trip 2 on the map: one trip, one number in every list.
  EXPECT_EQ(map->tripList->topLevelItem(0)->text(0), "2");
  EXPECT_EQ(library->TripList->topLevelItem(1)->text(0), "2");
  EXPECT_TRUE(WaitUntil([&] { return PageValue(map, "document.body.dataset.points") == "120"; }));

  // onConnect on a linked unit disconnects it. The unit's Logger window closes, while the Library
  // Map and the Library window stay open.
  main->onConnect();  // disconnects
  ASSERT_FALSE(main->State().linked);
  EXPECT_EQ(main->MapWindowOf(MapKind::Logger), nullptr);
  EXPECT_EQ(FormOf<LoggerWindow>(MapKind::LibraryMap), map);
  EXPECT_TRUE(main->MdiArea()->subWindowList().contains(libraryChild));
  unsetenv("KVCONFIG_LIBRARY");
}

// Geotag Photos from the Library window's button: a photo taken during the demo walk is
// marked on the Library Map with the trip it falls in.
TEST_F(MapWindowsInMainWindow, GeotaggedPhotosAreMarkedOnTheLibraryMapWithTheirTrip) {
  const std::string folder = KV_BINARY_DIR "/maps-geotag-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder + "/photos");
  setenv("KVCONFIG_LIBRARY", (folder + "/library.sqlite").c_str(), 1);
  // Unix seconds of the first trip's start, read from the library after the sync.
  int64_t firstFix = 0;
  {
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(LibraryPath(), Library::Check::Full, &fault));
    ASSERT_EQ(SyncLibrary(main->State(), library, main->Feedback()).outcome, SyncOutcome::Synced);
    std::vector<LibraryTrip> trips;
    ASSERT_TRUE(ListTrips(library, &trips, &fault));
    ASSERT_FALSE(trips.empty());
    firstFix = ToUnixTime(DecodeDateTime(trips.front().startTime));
  }
  // WallTimeOf takes milliseconds, so the photo is dated 20 seconds after the first trip begins.
  const WallTime taken = WallTimeOf((firstFix + 20) * 1000);
  char text[32];
  // The date in EXIF's colon-separated layout, with an offset of +00:00 stored beside it.
  std::snprintf(text, sizeof text, "%04d:%02d:%02d %02d:%02d:%02d", taken.year, taken.month,
                taken.day, taken.hour, taken.minute, taken.second);
  ASSERT_TRUE(MakePhoto(
      folder + "/photos/walk.jpg",
      {{"Exif.Photo.DateTimeOriginal", text}, {"Exif.Photo.OffsetTimeOriginal", "+00:00"}}));

  main->onLibrary();
  auto* library = qobject_cast<LibraryWindow*>(main->MdiArea()->activeSubWindow()->widget());
  ASSERT_NE(library, nullptr);
  library->ButtonGeotag->click();
  auto* geotag = qobject_cast<GeotagWindow*>(main->MdiArea()->activeSubWindow()->widget());
  ASSERT_NE(geotag, nullptr);
  // Adding the folder yields one plan, for the one photo, marked to be tagged.
  geotag->AddPaths({QString::fromStdString(folder + "/photos")});
  ASSERT_EQ(geotag->Plans().size(), 1u);
  ASSERT_EQ(geotag->Plans()[0].outcome, PhotoPlan::Tag);
  // Show on Map in the Geotag window opens the same Library Map kind used for library trips.
  geotag->ButtonShowOnMap->click();

  auto* map = FormOf<LoggerWindow>(MapKind::LibraryMap);
  ASSERT_NE(map, nullptr);
  // The map lists only the trip the photo falls in, numbered as the plan names it and shown as
  // index 0.
  ASSERT_EQ(map->tripList->topLevelItemCount(), 1);
  EXPECT_EQ(map->tripList->topLevelItem(0)->text(0).toStdString(), geotag->Plans()[0].match.trip);
  EXPECT_TRUE(WaitUntil([&] {
    return PageValue(map, "document.body.dataset.photos") == "1" &&
           PageValue(map, "document.getElementById('shownTrips').textContent") == "0";
  }));
  unsetenv("KVCONFIG_LIBRARY");
  // Removes the test's folder along with its photo and library.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kv::test
