// The Geotag Photos window offscreen, on a library of two trips: photos listed with their
// times and results, a change of zone, offset or clock photo planning the list again at once,
// and Write and Undo leaving the photo as it was after both.
#include "shell/geotag_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "geotag/geotag_test_support.h"
#include "geotag/photo_maker.h"
#include "library/library.h"
#include "shell/clock_photo_dialog.h"
#include "shell/language.h"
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
  EXPECT_TRUE(window.PhotoTable->item(0, 4)->text().startsWith(QStringLiteral("trip 1")))
      << window.PhotoTable->item(0, 4)->text().toStdString();
  EXPECT_EQ(window.PhotoTable->item(1, 4)->text(),
            QStringLiteral("the photo does not say when it was taken"));
  EXPECT_FALSE(window.PhotoTable->item(0, 0)->icon().isNull()) << "a thumbnail";

  // The trip the photo falls in, for the Library Map.
  TripSet trips;
  ASSERT_TRUE(window.TripsOfPhotos(&trips));
  EXPECT_EQ(trips.trips.size(), 1u);

  // A zone two hours further east puts the photo before the first fix.
  ChooseZone(window, QStringLiteral("+03:00"));
  EXPECT_EQ(window.Plans()[0].outcome, PhotoPlan::Untagged);
  EXPECT_EQ(window.PhotoTable->item(0, 4)->text(),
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
  EXPECT_EQ(window.PhotoTable->item(0, 4)->text(), QStringLiteral("has a position already"));
  // The footer says what was written, and the map still shows where.
  EXPECT_EQ(window.LabelSummary->text(),
            QStringLiteral("Tagged 1 photos, 1 left untagged, 0 failed."));
  EXPECT_TRUE(window.ButtonShowOnMap->isEnabled());
  ASSERT_TRUE(window.TripsOfPhotos(&trips));
  EXPECT_EQ(trips.trips.size(), 1u);
  EXPECT_EQ(window.PhotoMarkers().size(), 1u);

  s.dialogs.answers.push_back(true);
  window.UndoLastRun();
  EXPECT_TRUE(s.dialogs.messages.last().startsWith(QStringLiteral("Put back 1 files")))
      << s.dialogs.messages.last().toStdString();
  EXPECT_EQ(Slurp(s.photo), before);
  EXPECT_EQ(window.Plans()[0].outcome, PhotoPlan::Tag);
  EXPECT_EQ(window.LabelSummary->text(),
            QStringLiteral("2 photos: 1 to tag, 1 untagged, 0 unreadable"));
}

// On a 1024x700 screen at 1.5x the main window's area leaves a child window about 660 by 290
// of the screen's units: the window fits there in every language, with every button's text
// and every column's caption whole, and the result taking the width the others leave.
TEST(GeotagWindowTest, FitsASmallScreenInEveryLanguage) {
  GeotagSession s;
  const QSize room(660, 290);
  for (const char* code : {"ENU", "CHS", "CHT", "JPN"}) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(LanguageModulePath(KV_SHELL_BINARY_DIR "/kvconfig", code)));
    QCoreApplication::installTranslator(&translator);
    InstallTextLookup();
    {
      GeotagWindow window(s.dialogs);
      ChooseZone(window, QStringLiteral("+01:00"));
      window.AddPaths({QString::fromStdString((s.root / "photos").string())});
      const QSize least = window.minimumSizeHint();
      EXPECT_LE(least.width(), room.width()) << code;
      EXPECT_LE(least.height(), room.height()) << code;
      window.resize(room);
      window.show();
      QCoreApplication::processEvents();
      for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        EXPECT_GE(button->width(), button->sizeHint().width())
            << code << " '" << button->text().toStdString() << "' is cut";
      }
      QHeaderView* header = window.PhotoTable->horizontalHeader();
      for (int column = 0; column < header->count(); ++column) {
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
            << code << " column " << column;
      }
      const int last = header->count() - 1;
      EXPECT_EQ(header->sectionPosition(last) + header->sectionSize(last),
                header->viewport()->width())
          << code << ": the result takes the free width";
    }
    QCoreApplication::removeTranslator(&translator);
  }
  InstallTextLookup();
}

// The clock photo is shown as large as the screen allows, never larger than twice its size.
TEST(GeotagWindowTest, TheClockPhotoIsShownLargeEnoughToReadTheClock) {
  struct Case {
    QSize photo, room, shown;
  };
  const Case cases[] = {
      {{4000, 3000}, {800, 400}, {533, 400}},  // a camera's photo: as high as the room
      {{3000, 4000}, {800, 400}, {300, 400}},  // upright
      {{4000, 1000}, {800, 400}, {800, 200}},  // a panorama: as wide as the room
      {{200, 150}, {800, 400}, {400, 300}},    // a small one: twice its size at most
      {{600, 450}, {800, 400}, {533, 400}},    // somewhat smaller than the room
      {{0, 0}, {800, 400}, {}},                // no picture
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClockPictureSize(c.photo, c.room), c.shown)
        << c.photo.width() << "x" << c.photo.height();
  }

  GeotagSession s;
  const std::string clock = (s.root / "clock.jpg").string();
  QImage image(2400, 1800, QImage::Format_RGB32);
  image.fill(Qt::white);
  ASSERT_TRUE(image.save(QString::fromStdString(clock), "JPG"));
  ClockPhotoDialog dialog(QString::fromStdString(clock), QStringLiteral("2024-03-31T01:30:05"));
  const QRect screen = dialog.screen()->availableGeometry();
  const QPixmap shown = dialog.Picture->pixmap();
  ASSERT_FALSE(shown.isNull());
  EXPECT_GE(shown.height() * 2, screen.height()) << "at least half the screen's height";
  EXPECT_LE(dialog.sizeHint().height(), screen.height());
  EXPECT_LE(dialog.sizeHint().width(), screen.width());
  EXPECT_EQ(dialog.Time(), QStringLiteral("2024-03-31T01:30:05"));
}

// The zone choices: the track's clock first and chosen at first, the unit's zone from the
// library, the computer's; each photo's zone shown; the last choice kept for the next window;
// and when most photos fall between trips, the offset that would place them.
TEST(GeotagWindowTest, ZoneChoicesAndTheHintWhenPhotosFallBetweenTrips) {
  GeotagSession s;
  testing::EnvironmentScope config{"KVCONFIG_CONFIG", (s.root / "kvconfig.ini").string()};
  ASSERT_TRUE(test::MakePhoto((s.root / "photos" / "c.jpg").string(),
                              {{"Exif.Photo.DateTimeOriginal", "2024:03:31 01:40:00"}}));
  {
    GeotagWindow window(s.dialogs);
    EXPECT_EQ(window.ComboZone->currentData().toString(), QStringLiteral("track"));
    EXPECT_GE(window.ComboZone->findText(QStringLiteral("The unit's zone (GMT+00:00)")), 0);
    EXPECT_GE(window.ComboZone->findData(QStringLiteral("local")), 0);
    window.AddPaths({QString::fromStdString((s.root / "photos").string())});
    ASSERT_EQ(window.Plans().size(), 3u);
    // 01:30:05 near Berlin that night was 00:30:05 UTC, before the clocks went forward.
    EXPECT_EQ(window.Plans()[0].outcome, PhotoPlan::Tag);
    EXPECT_EQ(window.PhotoTable->item(0, 2)->text(),
              QStringLiteral("2024-03-31T00:30:05Z (+01:00)"));
    EXPECT_EQ(window.PhotoTable->item(0, 3)->text(),
              QStringLiteral("Europe/Berlin, from the track"));
    EXPECT_FALSE(window.LabelZoneHint->isVisibleTo(&window));

    ChooseZone(window, QStringLiteral("+05:00"));
    EXPECT_EQ(window.Plans()[0].outcome, PhotoPlan::Untagged);
    EXPECT_EQ(window.PhotoTable->item(0, 3)->text(), QStringLiteral("+05:00"));
    EXPECT_TRUE(window.LabelZoneHint->isVisibleTo(&window));
    EXPECT_TRUE(window.LabelZoneHint->text().contains(
        QStringLiteral("At UTC+00:00, 2 of 2 photos would be placed.")))
        << window.LabelZoneHint->text().toStdString();
  }
  GeotagWindow again(s.dialogs);
  EXPECT_EQ(again.ComboZone->currentData().toString(), QStringLiteral("+05:00"));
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
  EXPECT_EQ(window.PhotoTable->item(2, 4)->text(), QStringLiteral("has a position already"));
  EXPECT_EQ(window.PhotoTable->item(0, 4)->text(), QStringLiteral("has a position already"));
}

}  // namespace
}  // namespace kv
