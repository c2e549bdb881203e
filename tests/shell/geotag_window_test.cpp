// The Geotag Photos window offscreen, on a library of two trips: photos listed with their
// times and results, a change of zone, offset or clock photo planning the list again at once,
// and Write and Undo leaving the photo as it was after both.
#include "shell/geotag_window.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "geotag/geotag_test_support.h"
#include "geotag/photo_maker.h"
#include "library/library.h"
#include "shell_fixture.h"
#include "support/environment_scope.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GeotagSession {
  GeotagSession() {
    fs::remove_all(root);
    fs::create_directories(root / "photos");
    test::MakeTripLibrary((root / "library.sqlite").string());
    EXPECT_TRUE(test::MakePhoto(photo, {{"Exif.Photo.DateTimeOriginal", "2024:03:31 01:30:05"}}));
    EXPECT_TRUE(test::MakePhoto((root / "photos" / "b.jpg").string(), {}));
  }
  ~GeotagSession() { fs::remove_all(root); }
  fs::path root =
      fs::temp_directory_path() / ("kvtest-geotag-window-" + std::to_string(::getpid()));
  std::string photo = (root / "photos" / "a.jpg").string();
  testing::EnvironmentScope library{"KVCONFIG_LIBRARY", (root / "library.sqlite").string()};
  testing::EnvironmentScope state{"XDG_STATE_HOME", (root / "state").string()};
  testing::RecordingDialogs dialogs;
};

void ChooseZone(GeotagWindow& window, const QString& zone) {
  const int index = window.ComboZone->findData(zone);
  ASSERT_GE(index, 0) << zone.toStdString();
  window.ComboZone->setCurrentIndex(index);
}

TEST(GeotagWindowTest, PlansAgainAtOnceAndWritesAndUndoes) {
  GeotagSession s;
  GeotagWindow window(s.dialogs);
  ChooseZone(window, QStringLiteral("+01:00"));
  window.AddPaths({QString::fromStdString((s.root / "photos").string())});
  ASSERT_EQ(window.PhotoTable->rowCount(), 2);
  ASSERT_EQ(window.Plans().size(), 2u);
  EXPECT_EQ(window.Plans()[0].outcome, PhotoPlan::Tag);
  EXPECT_EQ(window.PhotoTable->item(0, 1)->text(), QStringLiteral("2024-03-31 01:30:05"));
  EXPECT_EQ(window.PhotoTable->item(0, 2)->text(), QStringLiteral("2024-03-31T00:30:05Z (+01:00)"));
  EXPECT_TRUE(window.PhotoTable->item(0, 3)->text().startsWith(QStringLiteral("trip 1")))
      << window.PhotoTable->item(0, 3)->text().toStdString();
  EXPECT_EQ(window.PhotoTable->item(1, 3)->text(),
            QStringLiteral("the photo does not say when it was taken"));
  EXPECT_FALSE(window.PhotoTable->item(0, 0)->icon().isNull()) << "a thumbnail";

  // The trip the photo falls in, for the Library Map.
  TripSet trips;
  ASSERT_TRUE(window.TripsOfPhotos(&trips));
  EXPECT_EQ(trips.trips.size(), 1u);

  // A zone two hours further east puts the photo before the first fix.
  ChooseZone(window, QStringLiteral("+03:00"));
  EXPECT_EQ(window.Plans()[0].outcome, PhotoPlan::Untagged);
  EXPECT_EQ(window.PhotoTable->item(0, 3)->text(),
            QStringLiteral("1 h 29 min before the first fix"));
  window.SpinOffset->setValue(7200);
  EXPECT_EQ(window.Plans()[0].outcome, PhotoPlan::Tag);
  window.SpinOffset->setValue(0);
  ChooseZone(window, QStringLiteral("+01:00"));
  ASSERT_TRUE(window.SetClockFromPhoto(QString::fromStdString(s.photo),
                                       QStringLiteral("2024-03-31T01:31:05")));
  EXPECT_EQ(window.SpinOffset->value(), 60);
  EXPECT_EQ(window.PhotoTable->item(0, 2)->text(), QStringLiteral("2024-03-31T00:31:05Z (+01:00)"));

  const std::string before = Slurp(s.photo);
  ASSERT_TRUE(window.ButtonWrite->isEnabled());
  window.WritePhotos();
  ASSERT_FALSE(s.dialogs.messages.isEmpty());
  EXPECT_TRUE(s.dialogs.messages.last().startsWith(
      QStringLiteral("Tagged 1 photos, 1 left untagged, 0 failed.")))
      << s.dialogs.messages.last().toStdString();
  EXPECT_NE(Slurp(s.photo), before);
  EXPECT_EQ(window.PhotoTable->item(0, 3)->text(), QStringLiteral("has a position already"));

  s.dialogs.answers.push_back(true);
  window.UndoLastRun();
  EXPECT_TRUE(s.dialogs.messages.last().startsWith(QStringLiteral("Put back 1 files")))
      << s.dialogs.messages.last().toStdString();
  EXPECT_EQ(Slurp(s.photo), before);
  EXPECT_EQ(window.Plans()[0].outcome, PhotoPlan::Tag);
}

// A sync between the list and Write: another unit's older trip comes first in the library, so
// every trip's number shifts, and it holds a photo the list showed untagged. The map still
// shows the trip the photo falls in, and Write plans again against the library as it is then.
TEST(GeotagWindowTest, WritePlansAgainstTheLibraryAsItIsThen) {
  GeotagSession s;
  const std::string early = (s.root / "photos" / "c.jpg").string();
  // 2024-01-01 00:05:00 UTC in +01:00, before every trip the library holds now.
  ASSERT_TRUE(test::MakePhoto(early, {{"Exif.Photo.DateTimeOriginal", "2024:01:01 01:05:00"}}));
  GeotagWindow window(s.dialogs);
  ChooseZone(window, QStringLiteral("+01:00"));
  window.AddPaths({QString::fromStdString((s.root / "photos").string())});
  ASSERT_EQ(window.Plans().size(), 3u);
  ASSERT_EQ(window.Plans()[0].outcome, PhotoPlan::Tag);
  EXPECT_EQ(window.Plans()[0].match.trip, "1");
  EXPECT_EQ(window.Plans()[2].outcome, PhotoPlan::Untagged);

  {
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open((s.root / "library.sqlite").string(), Library::Check::Quick, &fault))
        << fault.reason;
    LibraryUnit unit;
    unit.serial = 7002;
    unit.userName = "OTHER";
    const test::TripShape newYear{1704067200, 61, 48.0, 11.0, 500.0, 1e-5, 1e-5, 0.1};
    SyncCounts counts;
    ASSERT_TRUE(library.AddRecords(unit, test::RecordsOf(newYear), &counts, &fault))
        << fault.reason;
  }

  // The photo's trip by who it is: the night near Berlin, now trip 2.
  TripSet trips;
  ASSERT_TRUE(window.TripsOfPhotos(&trips));
  ASSERT_EQ(trips.trips.size(), 1u);
  EXPECT_EQ(trips.trips[0].startUtc, test::kNightStart);

  const std::string before = Slurp(early);
  window.WritePhotos();
  EXPECT_TRUE(s.dialogs.messages.last().startsWith(
      QStringLiteral("Tagged 2 photos, 1 left untagged, 0 failed.")))
      << s.dialogs.messages.last().toStdString();
  EXPECT_NE(Slurp(early), before);
  EXPECT_EQ(window.PhotoTable->item(2, 3)->text(), QStringLiteral("has a position already"));
  EXPECT_EQ(window.PhotoTable->item(0, 3)->text(), QStringLiteral("has a position already"));
}

}  // namespace
}  // namespace kv
