// The data logger window on its page: opening reads the logger of the simulated unit (the demo
// walk and drive), lists its trips with their figures, hands every record to the page in one
// statement, draws the chosen trips and exports them.
#include "maps/logger_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "library/library_heat.h"
#include "maps/logger_statements.h"
#include "maps/map_test_env.h"

namespace kv::test {
namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, because
// the failed stream yields no characters.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LoggerWindowTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite. It connects to the simulated unit, insists its logger holds 300
  // records, and opens the window with a save chooser that never shows a dialog. It then waits
  // until the page reports every point; all the tests share this one form.
  static void SetUpTestSuite() {
    MapTestEnv& env = MapTestEnv::Get();
    std::filesystem::create_directories(kFolder);
    ASSERT_TRUE(env.Connect());
    ASSERT_EQ(env.State().loggerRecordCount, 300u) << "the demo logger";
    MapHost host = env.Host();
    // Builds the path from the extension the window asks for. For a "csv" export this gives
    // kFolder + "/chosen.csv", the file ExportsTheChosenTrips reads back.
    host.chooseSaveFile = [](const SaveDialogOptions& options) {
      return kFolder + "/chosen." + options.defaultExtension;
    };
    QMdiSubWindow* window = OpenLoggerWindow(host);
    form = window ? qobject_cast<kv::LoggerWindow*>(window->widget()) : nullptr;
    ASSERT_NE(form, nullptr);
    // Keeps what was shown while the window opened so the first test can require that nothing was.
    // Taking the messages also clears them.
    opened = env.TakeMessages();
    // The page records in a data attribute how many points it received. A value of 300 means every
    // logger record reached it.
    WaitUntil([] { return PageValue(form, "document.body.dataset.points") == "300"; });
  }

  // Gives each test an empty message record and stops it at once if the suite setup failed to open
  // the form.
  void SetUp() override {
    ASSERT_NE(form, nullptr);
    MapTestEnv::Get().TakeMessages();
  }

  static inline const std::string kFolder = KV_BINARY_DIR "/logger-window-test";
  // Shared by every test, so a test sees the trips and colour left by the tests before it. Each
  // test therefore chooses what it needs.
  static inline kv::LoggerWindow* form = nullptr;
  static inline std::vector<std::string> opened;
};

TEST_F(LoggerWindowTest, OpeningListsTheTripsAndDrawsTheFirst) {
  // The streamed message is evaluated only when the expectation fails, which is exactly when
  // opened has a front element.
  EXPECT_TRUE(opened.empty()) << opened.front();
  EXPECT_TRUE(MapTestEnv::Get().State().loggerRead);
  EXPECT_EQ(form->parentWidget()->windowTitle(), "View Data Logger");
  // The walk and, four hours later, the drive; shown in the unit's zone (UTC+08:00).
  ASSERT_EQ(form->tripList->topLevelItemCount(), 2);
  // Column 0 is the trip number, 1 the start, 2 the duration and 9 the record count. The walk's
  // 180 records plus the drive's 120 make the logger's 300.
  const QTreeWidgetItem* walk = form->tripList->topLevelItem(0);
  EXPECT_EQ(walk->text(0), "1");
  EXPECT_EQ(walk->text(1), "2026-11-28 09:30:00");
  EXPECT_EQ(walk->text(2), "0:14:55");
  EXPECT_EQ(walk->text(9), "180");
  EXPECT_GT(walk->text(5).toDouble(), 150);  // the climb up the mountain
  EXPECT_EQ(form->tripList->topLevelItem(1)->text(1), "2026-11-28 13:30:00");
  EXPECT_EQ(form->tripList->topLevelItem(1)->text(9), "120");
  // On opening only the first trip is chosen. The page names it by its zero-based index "0", while
  // the list numbers it "1".
  EXPECT_EQ(form->ChosenTrips(), std::vector<int>{0});
  EXPECT_EQ(PageValue(form, "document.getElementById('tripCount').textContent"), "2");
  EXPECT_EQ(PageValue(form, "document.getElementById('shownTrips').textContent"), "0");
  EXPECT_EQ(PageValue(form, "kvUnits.heightUnit"), "m");
}

TEST_F(LoggerWindowTest, ChoosingTripsAndColoursDrawsThem) {
  StatementLog log(form);
  // Each change reaches the page as one statement, in the order made. Colour index 1 becomes
  // ColourBy('altitude').
  form->ChooseTrips({0, 1});
  form->colourCombo->setCurrentIndex(1);
  EXPECT_EQ(log.statements,
            (std::vector<std::string>{"ShowTrips('[0,1]')", "ColourBy('altitude')"}));
  EXPECT_TRUE(WaitUntil([] {
    return PageValue(form, "document.getElementById('shownTrips').textContent") == "0,1";
  }));
  EXPECT_EQ(PageValue(form, "document.getElementById('legendCaption').textContent"),
            "Altitude (m)");
  // The view holds every record of both trips.
  for (const LoggerRecord& r : form->Trips().records) {
    const std::string point = "[" + std::to_string(r.latitude * kCoordScale) + "," +
                              std::to_string(r.longitude * kCoordScale) + "]";
    ASSERT_EQ(PageValue(form, "kvMap.getBounds().contains(" + point + ")"), "true") << point;
  }
  MapTestEnv::Get().Screenshot(form, "LoggerWindow", form->parentWidget());
}

TEST_F(LoggerWindowTest, MarksGeotaggedPhotos) {
  StatementLog log(form);
  // The photo is put at the first record's position, so its marker falls on the drawn trips.
  const LoggerRecord& r = form->Trips().records.front();
  form->ShowPhotos({{"IMG_0001.jpg", r.latitude * kCoordScale, r.longitude * kCoordScale}});
  // One statement per call. Calling ShowPhotos with an empty list drops the page's photo count
  // back to 0.
  ASSERT_EQ(log.statements.size(), 1u);
  EXPECT_TRUE(WaitUntil([] { return PageValue(form, "document.body.dataset.photos") == "1"; }));
  form->ShowPhotos({});
  EXPECT_TRUE(WaitUntil([] { return PageValue(form, "document.body.dataset.photos") == "0"; }));
}

TEST_F(LoggerWindowTest, ExportsTheChosenTrips) {
  // Only the drive is chosen. The suite's chooser turns the CSV export into kFolder/chosen.csv.
  form->ChooseTrips({1});
  ASSERT_TRUE(form->ExportChosen(LoggerFormat::Csv));
  EXPECT_EQ(MapTestEnv::Get().TakeMessages(), std::vector<std::string>{"Successfully saved"});
  const std::string csv = ReadFile(kFolder + "/chosen.csv");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 121) << "header and the drive's 120 rows";

  // With nothing chosen the export returns false and reports "No data." instead of "Successfully
  // saved".
  form->ChooseTrips({});
  EXPECT_FALSE(form->ExportChosen(LoggerFormat::Gpx));
  EXPECT_EQ(MapTestEnv::Get().TakeMessages(), std::vector<std::string>{"No data."});
}

// Last of the window's tests: the heat layer takes the place of the trips.
TEST_F(LoggerWindowTest, DrawsTheHeatOfManyTripsInPlaceOfTheirLines) {
  // Two tracks: every logger record as one, and a two-point track as the other. The cell size
  // 20000 goes to both HeatOfTracks and HeatJson and leads the JSON the page receives.
  const std::vector<TripTrack> tracks = {
      TrackOfRecords(form->Trips().records),
      {0, {{250331000, 1215611000, 10, 100}, {250332000, 1215612000, 10, 100}}}};
  const std::string heat = HeatJson(HeatOfTracks(tracks, 20000), 20000);
  StatementLog log(form);
  // Once the heat is shown, the trip list is emptied and the page's trip count reads 0, whatever
  // trip pairs come with it.
  form->ShowHeat(QString::fromStdString(heat), R"([[1,"2026-11-28 09:30:00"],[7,"x"]])");
  EXPECT_EQ(form->tripList->topLevelItemCount(), 0);
  ASSERT_FALSE(log.statements.empty());
  // The JSON travels inside a single-quoted script argument, so its quotes appear escaped as \" in
  // the statement.
  EXPECT_TRUE(log.statements.back().starts_with(R"(ShowHeat('{\"cell\":20000,)"))
      << log.statements.back();
  EXPECT_TRUE(WaitUntil([] { return PageValue(form, "document.body.dataset.heatCells") != "0"; }));
  EXPECT_EQ(PageValue(form, "document.getElementById('tripCount').textContent"), "0");
  MapTestEnv::Get().Screenshot(form, "LibraryHeat", form->parentWidget());
  EXPECT_TRUE(MapTestEnv::Get().TakeMessages().empty());
}

// The batch the page receives, byte for byte: one trip of two records around an erased one,
// starting at 20:00:00 UTC on 31 December 2013, shown in UTC+08:00.
TEST(LoggerStatements, PinTheBatchLayout) {
  LoggerRecord a{};
  a.time = PackDateTime({13, 12, 31, 20, 0, 0});
  a.latitude = 250000000;
  a.longitude = 1215000000;
  a.altitude = -250;
  a.speed = 1000;
  LoggerRecord erased;
  // Every byte is 0xFF, the erased record the test describes. SplitTrips leaves it out, which is
  // why the one trip counts 2 of the 3 records.
  std::memset(&erased, 0xFF, sizeof erased);
  LoggerRecord b{};
  b.time = PackDateTime({13, 12, 31, 20, 0, 5});
  b.latitude = -1;
  b.longitude = -2;
  b.altitude = 123456;
  b.speed = 65535;
  const std::vector<LoggerRecord> records = {a, erased, b};
  TripOptions options;
  options.timeZone = 16;
  // 20:00:00 UTC on the last day of 2013, shown eight hours later, crosses the year to "2014-01-01
  // 04:00:00".
  const std::vector<Trip> trips = SplitTrips(records, options);
  // The trip list is JSON with its quotes escaped for a single-quoted script string. The records
  // follow as one base64 text.
  EXPECT_EQ(LoadTripsStatement(records, trips),
            "LoadTrips('[{\\\"name\\\":\\\"1\\\",\\\"start\\\":\\\"2014-01-01 "
            "04:00:00\\\",\\\"count\\\":2}]',"
            "'gLLmDsBta0gG////6AMAAAAAAAD//////v///0DiAQD//wAABQAAAA==')");
  EXPECT_EQ(ShowTripsStatement({0, 2}), "ShowTrips('[0,2]')");
  EXPECT_EQ(ShowTripsStatement({}), "ShowTrips('[]')");
  // Coordinates are written with seven decimals, and a quote in a file name is escaped with a
  // backslash.
  EXPECT_EQ(PhotosStatement({{"a'b.jpg", -33.9, -70.6}, {"c.jpg", 52.5, 13.4}}),
            "ShowPhotos([-33.9000000,-70.6000000,52.5000000,13.4000000],['a\\'b.jpg','c.jpg'])");
  // A false first argument becomes 'imperial'. The labels follow in order, with a quote in them
  // escaped the same way.
  EXPECT_EQ(LoggerUnitStatement(false, "mi", "ft", "MPH", "Alt'", "Speed"),
            "UnitOfKV70('imperial','mi','ft','MPH','Alt\\'','Speed')");
}

}  // namespace
}  // namespace kv::test
