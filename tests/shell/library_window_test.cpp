// The Library window on a library file, without a unit: its list of trips, the exports of the
// chosen ones, a trip deleted only after a Yes, and files that are no library.
#include "shell/library_window.h"

#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "library/library_fixture.h"
#include "library/library_trips.h"
#include "link/recording_feedback.h"
#include "shell/confirmation.h"
#include "shell/quit_guard.h"
#include "shell/shell_feedback.h"
#include "shell/sync_progress.h"
#include "shell/trip_calendar.h"
#include "shell_fixture.h"
#include "support/environment_scope.h"

namespace kv {
namespace {

using testing::Join;
using testing::kMorning;
using testing::LibraryFolder;
using testing::RecordsFrom;

// Three trips of one unit in a library that $KVCONFIG_LIBRARY names.
struct LibraryWindowSession {
  LibraryWindowSession() {
    Library library;
    LibraryFault fault;
    EXPECT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
    const auto records = Join(Join(RecordsFrom(kMorning, 120), RecordsFrom(kMorning + 3600, 200)),
                              RecordsFrom(kMorning + 7200, 80));
    SyncCounts counts;
    EXPECT_TRUE(library.AddRecords(testing::UnitWithSerial(12345), records, &counts, &fault));
  }
  LibraryFolder folder;
  testing::EnvironmentScope path{"KVCONFIG_LIBRARY", folder.path};
  testing::RecordingDialogs dialogs;
  RecordingFeedback feedback;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Choose(LibraryWindow& window, int row) {
  window.TripList->clearSelection();
  window.TripList->topLevelItem(row)->setSelected(true);
}

TEST(LibraryWindowTest, ListsEveryTripWithItsFiguresWithoutAUnit) {
  LibraryWindowSession s;
  LibraryWindow window(s.dialogs, s.feedback);
  ASSERT_EQ(window.TripList->topLevelItemCount(), 3);
  const QTreeWidgetItem* second = window.TripList->topLevelItem(1);
  EXPECT_EQ(second->text(0), "2");
  // 09:00 UTC in the unit's zone of +8 hours.
  EXPECT_EQ(second->text(1), "2026-12-01 17:00:00");
  EXPECT_EQ(second->text(9), "200");
  EXPECT_EQ(second->text(10), "000012345");
  EXPECT_EQ(window.LabelSummary->text(), "3 trips, 400 records");
  EXPECT_FALSE(window.ButtonDeleteTrip->isEnabled());
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
}

// The overview: the calendar's day cells for the three trips of 1 December 2026, a click that
// chooses the day's trips in the list, a drag over days, and the list's choice framed back.
TEST(LibraryWindowTest, TheCalendarShowsAndChoosesTheDaysTrips) {
  LibraryWindowSession s;
  LibraryWindow window(s.dialogs, s.feedback);
  window.SetToday({2026, 12, 15});
  window.resize(900, 600);
  window.show();
  TripCalendar& calendar = *window.Calendar;
  const auto& days = calendar.Days();
  ASSERT_EQ(days.size(), 365u);  // 1 January to 31 December 2026
  EXPECT_EQ(days.front().date, (LocalDate{2026, 1, 1}));
  size_t withTrips = 0;
  for (const CalendarDay& day : days) withTrips += day.trips > 0;
  EXPECT_EQ(withTrips, 1u);
  const size_t december1 = 334;
  ASSERT_EQ(days[december1].date, (LocalDate{2026, 12, 1}));
  EXPECT_EQ(days[december1].trips, 3);
  EXPECT_EQ(days[december1].shade, 4);
  EXPECT_EQ(days[december1 + 1].shade, 0);
  EXPECT_TRUE(window.LabelYearTotals->text().startsWith("2026: 3 trips\n"))
      << window.LabelYearTotals->text().toStdString();
  EXPECT_TRUE(window.LabelLastYearTotals->text().startsWith("2025: 0 trips\n"));
  EXPECT_TRUE(window.LabelNoTrips->isHidden());

  // Each cell lies where a click finds it, within the calendar and apart from the others.
  const QRect cell = calendar.CellOf(december1);
  ASSERT_TRUE(calendar.rect().contains(cell)) << cell.x() << "," << cell.y();
  EXPECT_EQ(calendar.DayAt(cell.center()), december1);
  EXPECT_FALSE(cell.intersects(calendar.CellOf(december1 + 1)));
  EXPECT_FALSE(cell.intersects(calendar.CellOf(december1 - 1)));
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, cell.center());
  int chosen = 0;
  for (int row = 0; row < window.TripList->topLevelItemCount(); ++row) {
    chosen += window.TripList->topLevelItem(row)->isSelected();
  }
  EXPECT_EQ(chosen, 3);
  // A drag over days without trips chooses none.
  QTest::mousePress(&calendar, Qt::LeftButton, {}, calendar.CellOf(10).center());
  QTest::mouseMove(&calendar, calendar.CellOf(40).center());
  QTest::mouseRelease(&calendar, Qt::LeftButton, {}, calendar.CellOf(40).center());
  EXPECT_TRUE(window.TripList->selectedItems().isEmpty());

  // The years: the last twelve months, then 2026 (the trips' and today's).
  ASSERT_EQ(window.ComboYear->count(), 2);
  window.ComboYear->setCurrentIndex(1);
  EXPECT_EQ(calendar.Days().size(), 365u);
}

TEST(LibraryWindowTest, AnEmptyLibraryShowsAnEmptyCalendarAndHowTripsGetThere) {
  LibraryFolder folder;
  testing::EnvironmentScope path{"KVCONFIG_LIBRARY", folder.path};
  testing::RecordingDialogs dialogs;
  RecordingFeedback feedback;
  LibraryWindow window(dialogs, feedback);
  window.SetToday({2026, 3, 2});
  window.show();
  EXPECT_EQ(window.TripList->topLevelItemCount(), 0);
  ASSERT_EQ(window.Calendar->Days().size(), 365u);  // April 2025 to March 2026
  EXPECT_EQ(window.Calendar->Days().front().date, (LocalDate{2025, 4, 1}));
  for (const CalendarDay& day : window.Calendar->Days()) EXPECT_EQ(day.shade, 0);
  EXPECT_TRUE(window.LabelNoTrips->isVisible());
  EXPECT_TRUE(window.LabelNoTrips->text().contains("Connect the unit and sync"));
  EXPECT_FALSE(window.ButtonShowAll->isEnabled());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// "Show all on map" with a few trips hands their records over as lines.
TEST(LibraryWindowTest, ShowAllOnMapDrawsAFewTripsAsLines) {
  LibraryWindowSession s;
  LibraryWindow window(s.dialogs, s.feedback);
  window.SetToday({2026, 12, 15});
  std::vector<size_t> lines;
  QObject::connect(&window, &LibraryWindow::ShowOnMapRequested,
                   [&](const TripSet& set) { lines.push_back(set.trips.size()); });
  QSignalSpy heat(&window, &LibraryWindow::ShowHeatRequested);
  window.ButtonShowAll->click();
  EXPECT_EQ(lines, std::vector<size_t>{3});
  EXPECT_EQ(heat.count(), 0);
}

TEST(LibraryWindowTest, DeletesATripOnlyAfterYes) {
  LibraryWindowSession s;
  LibraryWindow window(s.dialogs, s.feedback);
  Choose(window, 1);
  ASSERT_TRUE(window.ButtonDeleteTrip->isEnabled());
  s.dialogs.confirmAnswers = {ConfirmAnswer{ConfirmAnswer::Cancel, -1}};
  window.ButtonDeleteTrip->click();
  ASSERT_EQ(s.dialogs.confirmations.size(), 1);
  EXPECT_TRUE(
      s.dialogs.confirmations[0].startsWith("Delete trip 2 of 2026-12-01 17:00:00 (200 "
                                            "records) from the library?"))
      << s.dialogs.confirmations[0].toStdString();
  // The same answers as every question before data is lost.
  EXPECT_EQ(s.dialogs.lastConfirmation.proceedCaption, "Delete");
  EXPECT_EQ(window.TripList->topLevelItemCount(), 3);

  s.dialogs.confirmAnswers = {ConfirmAnswer{ConfirmAnswer::Proceed, -1}};
  window.ButtonDeleteTrip->click();
  EXPECT_EQ(window.TripList->topLevelItemCount(), 2);
  EXPECT_EQ(window.LabelSummary->text(), "2 trips, 200 records");
}

// The window shows the last trip at 80 records; a sync then grows it. A delete names the trip
// as shown: it asks again with the figures the library holds now, and deletes only after a Yes
// to those.
TEST(LibraryWindowTest, ATripGrownSinceItWasShownIsAskedAboutAgain) {
  LibraryWindowSession s;
  LibraryWindow window(s.dialogs, s.feedback);
  Choose(window, 2);
  {
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(s.folder.path, Library::Check::Full, &fault));
    const auto grown =
        Join(Join(Join(RecordsFrom(kMorning, 120), RecordsFrom(kMorning + 3600, 200)),
                  RecordsFrom(kMorning + 7200, 80)),
             RecordsFrom(kMorning + 7200 + 400, 50));
    SyncCounts counts;
    ASSERT_TRUE(library.AddRecords(testing::UnitWithSerial(12345), grown, &counts, &fault));
    ASSERT_EQ(counts.newRecords, 50);
  }
  s.dialogs.confirmAnswers = {ConfirmAnswer{ConfirmAnswer::Proceed, -1},
                              ConfirmAnswer{ConfirmAnswer::Cancel, -1}};
  window.ButtonDeleteTrip->click();
  ASSERT_EQ(s.dialogs.confirmations.size(), 2);
  EXPECT_TRUE(s.dialogs.confirmations[0].contains("(80 records)"));
  EXPECT_TRUE(s.dialogs.confirmations[1].contains("(130 records)"))
      << s.dialogs.confirmations[1].toStdString();
  EXPECT_TRUE(s.dialogs.confirmations[1].contains("The trip has changed since it was shown"));
  EXPECT_EQ(window.LabelSummary->text(), "3 trips, 450 records");

  s.dialogs.confirmAnswers = {ConfirmAnswer{ConfirmAnswer::Proceed, -1}};
  Choose(window, 2);
  window.ButtonDeleteTrip->click();
  EXPECT_EQ(window.LabelSummary->text(), "2 trips, 320 records");
}

TEST(LibraryWindowTest, ExportsTheChosenTrips) {
  LibraryWindowSession s;
  LibraryWindow window(s.dialogs, s.feedback);
  window.TripList->topLevelItem(0)->setSelected(true);
  window.TripList->topLevelItem(2)->setSelected(true);
  const QString path = QString::fromStdString(s.folder.dir + "/chosen.csv");
  s.dialogs.paths = {path};
  window.ExportButton(LoggerFormat::Csv)->click();
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Successfully saved"});
  const std::string csv = ReadFile(path.toStdString());
  // The header and one row per record of trips 1 and 3.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 120 + 80);
}

// The window offers every format of the export table, NMEA among them, as the main window's
// Data Logger menu does.
TEST(LibraryWindowTest, OffersEveryExportFormat) {
  LibraryWindowSession s;
  LibraryWindow window(s.dialogs, s.feedback);
  window.TripList->topLevelItem(1)->setSelected(true);
  for (const ExportFormat& format : ExportFormats()) {
    QPushButton* button = window.ExportButton(format.id);
    ASSERT_NE(button, nullptr) << format.name;
    EXPECT_EQ(button->text(), QString("Export to %1...").arg(format.name));
    EXPECT_TRUE(button->isEnabled()) << format.name;
  }
  const QString path = QString::fromStdString(s.folder.dir + "/chosen.txt");
  s.dialogs.paths = {path};
  window.ExportButton(LoggerFormat::Nmea)->click();
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Successfully saved"});
  const std::string nmea = ReadFile(path.toStdString());
  // A GGA and an RMC sentence per record of trip 2.
  EXPECT_EQ(std::count(nmea.begin(), nmea.end(), '\n'), 2 * 200);
}

TEST(LibraryWindowTest, AFileThatIsNotALibraryIsToldAndLeftAlone) {
  LibraryFolder folder;
  std::ofstream(folder.path) << "not a library\n";
  testing::EnvironmentScope path("KVCONFIG_LIBRARY", folder.path);
  testing::RecordingDialogs dialogs;
  RecordingFeedback feedback;
  LibraryWindow window(dialogs, feedback);
  EXPECT_EQ(window.TripList->topLevelItemCount(), 0);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0].toStdString(), "This file is not a trip library: " + folder.path +
                                                   "\nthe file is not an SQLite database");
  EXPECT_EQ(ReadFile(folder.path), "not a library\n");
}

TEST(LibraryWindowTest, AFifoAsTheLibraryIsToldAtOnce) {
  LibraryFolder folder;
  ASSERT_EQ(::mkfifo(folder.path.c_str(), 0600), 0);
  testing::EnvironmentScope path("KVCONFIG_LIBRARY", folder.path);
  testing::RecordingDialogs dialogs;
  RecordingFeedback feedback;
  LibraryWindow window(dialogs, feedback);
  EXPECT_EQ(window.TripList->topLevelItemCount(), 0);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0].toStdString(),
            "This file is not a trip library: " + folder.path + "\nnot a regular file");
}

// The main window's part: the Library command needs no unit, and a connect syncs the logger
// when the setting allows it.

TEST(LibraryMainWindowTest, LibraryOpensWithoutAUnit) {
  LibraryWindowSession library;
  testing::ShellSession s(testing::ShellSession::ReadyUnit(), false);
  ASSERT_TRUE(s.window->Action("libraryAction")->isEnabled());
  s.window->Action("libraryAction")->trigger();
  const auto children = s.window->MdiArea()->subWindowList();
  ASSERT_EQ(children.size(), 1);
  auto* content = qobject_cast<LibraryWindow*>(children[0]->widget());
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->TripList->topLevelItemCount(), 3);
  // Chosen again, the same window comes forward.
  s.window->Action("libraryAction")->trigger();
  EXPECT_EQ(s.window->MdiArea()->subWindowList().size(), 1);
}

TEST(LibraryMainWindowTest, ConnectSyncsTheLoggerIntoTheLibrary) {
  LibraryFolder folder;
  testing::EnvironmentScope path("KVCONFIG_LIBRARY", folder.path);
  testing::EnvironmentScope sync("KVCONFIG_LIBRARY_SYNC", "1");
  testing::ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_EQ(s.window->libraryStatus->text(), "Library: 300 new records, 2 trips");
  EXPECT_TRUE(s.window->State().loggerRead);
  EXPECT_TRUE(s.dialogs.messages.isEmpty()) << s.dialogs.messages.join("|").toStdString();

  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
  LibraryStats stats;
  ASSERT_TRUE(library.Stats(&stats, &fault));
  EXPECT_EQ(stats.records, 300);
  EXPECT_EQ(stats.trips, 2);
}

// The next unit connected does not report its information: nothing of the unit connected
// before is taken for it, and the sync after the connect says so and writes nothing.
TEST(LibraryMainWindowTest, AUnitThatDoesNotSayWhichItIsIsNotSynced) {
  LibraryFolder folder;
  testing::EnvironmentScope path("KVCONFIG_LIBRARY", folder.path);
  testing::EnvironmentScope sync("KVCONFIG_LIBRARY_SYNC", "1");
  testing::ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  s.window->onConnect();  // disconnects
  ASSERT_FALSE(s.window->State().linked);
  DeviceInfo info = s.sim.Info();
  info.serialNumber = 777;
  s.sim.SetInfo(info);
  s.sim.SetLoggerRecords(RecordsFrom(kMorning + 86400, 50));
  s.sim.AddFault(sim::Fault{sim::FaultAction::Drop, PID_DEVICE_CMD, 2, 1});
  s.dialogs.messages.clear();
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_EQ(s.window->State().serialNumber, 0u);
  EXPECT_EQ(s.window->State().loggerRecordCount, 0u);
  EXPECT_EQ(s.dialogs.messages,
            QStringList{"Fail to connect KV-70.\nPlease unplug and plug KV-70."});

  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
  LibraryStats stats;
  ASSERT_TRUE(library.Stats(&stats, &fault));
  EXPECT_EQ(stats.units, 1);
  EXPECT_EQ(stats.records, 300);
}

// A long first sync at a real unit's speed: its box's Cancel keeps what was read, the unit stays
// connected, and the next connect syncs the rest.
TEST(LibraryMainWindowTest, CancelledSyncKeepsWhatWasReadAndTheNextGoesOn) {
  LibraryFolder folder;
  testing::EnvironmentScope path("KVCONFIG_LIBRARY", folder.path);
  testing::EnvironmentScope sync("KVCONFIG_LIBRARY_SYNC", "1");
  sim::SimOptions options = testing::ShellSession::ReadyUnit();
  options.linkBytesPerSecond = sim::kRealLinkBytesPerSecond;
  testing::ShellSession s(options);
  s.sim.SetLoggerRecords(RecordsFrom(kMorning, 5000));  // 160,000 bytes: about 2.5 s
  QString shown;
  QTimer press;
  QObject::connect(&press, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QProgressDialog*>(widget);
      if (box && box->objectName() == kSyncProgressBox && box->isVisible() && shown.isEmpty()) {
        shown = box->labelText();
        if (auto* cancel = box->findChild<QPushButton*>()) cancel->click();
      }
    }
  });
  press.start(20);
  ASSERT_TRUE(s.ConnectUnit());
  press.stop();
  EXPECT_EQ(shown, QString::fromUtf8("Bringing the trip library up to date…"));
  EXPECT_TRUE(s.window->State().linked);
  EXPECT_FALSE(s.window->State().loggerRead);
  ASSERT_EQ(s.dialogs.messages.size(), 1) << s.dialogs.messages.join("|").toStdString();
  int64_t kept = 0;
  {
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
    LibraryStats stats;
    ASSERT_TRUE(library.Stats(&stats, &fault));
    kept = stats.records;
  }
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, 5000);
  EXPECT_EQ(s.dialogs.messages[0].toStdString(),
            "The sync stopped. " + GroupedNumber(kept) +
                " new records are in the library; the next sync goes on from there.");

  s.window->onConnect();  // disconnects
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_EQ(s.window->libraryStatus->text().toStdString(),
            "Library: " + GroupedNumber(5000 - kept) + " new records, 1 trips");
}

// Closing the window during that sync, stopping it when asked, stops it at its next chunk: what
// was read is kept, nothing more is said, and the window closes.
TEST(LibraryMainWindowTest, ClosingTheWindowStopsTheSyncAndKeepsWhatWasRead) {
  LibraryFolder folder;
  testing::EnvironmentScope path("KVCONFIG_LIBRARY", folder.path);
  testing::EnvironmentScope sync("KVCONFIG_LIBRARY_SYNC", "1");
  sim::SimOptions options = testing::ShellSession::ReadyUnit();
  options.linkBytesPerSecond = sim::kRealLinkBytesPerSecond;
  testing::ShellSession s(options);
  s.sim.SetLoggerRecords(RecordsFrom(kMorning, 5000));
  QuitGuard guard(s.window.get(), static_cast<ShellFeedback&>(s.window->Feedback()), s.dialogs);
  s.dialogs.confirmAnswers = {{ConfirmAnswer::Proceed, -1}};  // stop it and quit
  s.window->show();
  bool closed = false;
  QTimer close;
  QObject::connect(&close, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QProgressDialog*>(widget);
      if (box && box->objectName() == kSyncProgressBox && box->isVisible() && !closed) {
        closed = true;
        s.window->close();
      }
    }
  });
  close.start(20);
  s.window->onConnect();
  close.stop();
  ASSERT_TRUE(closed);
  EXPECT_TRUE(s.dialogs.messages.isEmpty()) << s.dialogs.messages.join("|").toStdString();
  EXPECT_TRUE(testing::WaitFor([&] { return !s.window->isVisible(); }));
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(folder.path, Library::Check::Full, &fault));
  LibraryStats stats;
  ASSERT_TRUE(library.Stats(&stats, &fault));
  EXPECT_GT(stats.records, 0);
  EXPECT_LT(stats.records, 5000);
}

TEST(LibraryMainWindowTest, SyncTurnedOffLeavesTheLoggerUnread) {
  testing::ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_FALSE(s.window->State().loggerRead);
  EXPECT_EQ(s.window->libraryStatus->text(), "");
}

}  // namespace
}  // namespace kv
