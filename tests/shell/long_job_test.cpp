// Every long job answers the ways out alike, on a unit at the real link rate: Quit (Ctrl+Q),
// the main window's close button and a close of the job's own box (Alt+F4) ask the one
// question; a stop ends the job through its cleanup, keeps what it had done, and the program
// closes, or stays and the job goes on when the answer is Cancel. A unit pulled out ends the
// job with one message.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "geotag/geotag_journal.h"
#include "geotag/geotag_test_support.h"
#include "geotag/geotag_write.h"
#include "geotag/photo_maker.h"
#include "library/library.h"
#include "library/library_fixture.h"
#include "protocol/messages.h"
#include "shell/background_work.h"
#include "shell/connect_hint.h"
#include "shell/geotag_window.h"
#include "shell/library_window.h"
#include "shell/quit_guard.h"
#include "shell/shell_feedback.h"
#include "shell/sync_progress.h"
#include "shell/unit_overview.h"
#include "shell_fixture.h"
#include "support/environment_scope.h"

namespace kv {
namespace {

using testing::ShellSession;

enum class Job { Sync, Export, BackUp, OnTheWorker };
enum class Way { QuitKey, CloseButton, CloseBox, Unplug };

struct JobCase {
  const char* name;
  Job job;
  Way way;
  bool quit = true;  // the answer: stop and quit, or go on
};

constexpr int kRecords = 8000;                         // seconds at the real link rate
constexpr int kReads = (kRecords * 16 + 4095) / 4096;  // the logger's reads, 4 KiB each
constexpr int kHeldRead = 3;                           // the read whose reply waits for the way out

sim::SimOptions RealLink() {
  sim::SimOptions options = ShellSession::ReadyUnit();
  options.linkBytesPerSecond = sim::kRealLinkBytesPerSecond;
  options.replyLatencyMs = sim::kRealReplyLatencyMs;
  return options;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int64_t LibraryRecords(const std::string& path) {
  Library library;
  LibraryFault fault;
  LibraryStats stats;
  if (!library.Open(path, Library::Check::Quick, &fault, Library::Access::Read) ||
      !library.Stats(&stats, &fault)) {
    return -1;
  }
  return stats.records;
}

// The job's own box when it shows one, else the main window: what Alt+F4 closes.
QWidget* ActiveJobWindow(MainWindow& w) {
  for (const char* name : {kSyncProgressBox, kBackgroundWorkBox}) {
    if (auto* box = w.findChild<QProgressDialog*>(name); box && box->isVisible()) return box;
  }
  return &w;
}

void TakeWayOut(Way way, MainWindow& w, ShellSession& s) {
  switch (way) {
    case Way::QuitKey:
      QTest::keyClick(ActiveJobWindow(w), Qt::Key_Q, Qt::ControlModifier);
      break;
    case Way::CloseButton:
      w.windowHandle()->close();  // as the window system closes it
      break;
    case Way::CloseBox:
      ActiveJobWindow(w)->windowHandle()->close();
      break;
    case Way::Unplug:
      s.ports.clear();
      s.sim.Stop();
      break;
  }
}

class LongJobTest : public ::testing::TestWithParam<JobCase> {};

TEST_P(LongJobTest, AsksStopsThroughItsCleanupAndKeepsWhatItDid) {
  const JobCase c = GetParam();
  testing::LibraryFolder library;
  testing::EnvironmentScope libraryPath("KVCONFIG_LIBRARY", library.path);
  ShellSession s(RealLink());
  s.sim.SetLoggerRecords(testing::RecordsFrom(testing::kMorning, kRecords));
  ASSERT_TRUE(s.ConnectUnit());
  MainWindow& w = *s.window;
  QuitGuard guard(&w, static_cast<ShellFeedback&>(w.Feedback()), s.dialogs);
  w.show();
  s.dialogs.confirmAnswers = {{c.quit ? ConfirmAnswer::Proceed : ConfirmAnswer::Cancel, -1}};
  s.sim.ClearRequests();
  s.sim.AddFault({sim::FaultAction::Hold, PID_SFM_READ, kHeldRead, 1, 0, false});

  // The job on the worker waits at a point the test lets it pass, and looks at its stop.
  std::atomic<bool> atPoint{false}, pass{false}, stopSeen{false};
  bool boxShown = false;
  QTimer way;
  way.setInterval(5);
  QObject::connect(&way, &QTimer::timeout, [&] {
    // The sync's box shows once it has run for a moment; the worker's likewise.
    const bool due = (c.job == Job::OnTheWorker ? atPoint.load() : s.sim.HeldReplies() > 0) &&
                     (c.job == Job::Export || c.job == Job::BackUp || ActiveJobWindow(w) != &w);
    if (!due) return;
    way.stop();
    boxShown = ActiveJobWindow(w) != &w;
    TakeWayOut(c.way, w, s);
    if (c.way != Way::Unplug) s.sim.ReleaseHeld();
    pass = true;
  });
  way.start();

  QTemporaryDir folder;
  const QString file = folder.filePath(c.job == Job::Export ? "logger.csv" : "unit.tar.gz");
  s.dialogs.paths = {file};
  switch (c.job) {
    case Job::Sync:
      w.Action("syncLibraryAction")->trigger();
      break;
    case Job::Export:
      w.LoggerExportAction(LoggerFormat::Csv)->trigger();
      break;
    case Job::BackUp:
      w.Action("backUpAction")->trigger();
      break;
    case Job::OnTheWorker:
      RunInBackground(&w, QStringLiteral("Working"), w.Feedback(), [&](BackgroundWork& work) {
        atPoint = true;
        while (!pass) QThread::yieldCurrentThread();
        // The worker's job ends at its next step once asked to stop.
        for (int step = 0; step < 40 && !work.stop; ++step) QThread::msleep(5);
        stopSeen = work.stop.load();
      });
      break;
  }
  way.stop();

  int reads = 0;
  for (const auto& request : s.sim.Requests()) reads += request[0] == PID_SFM_READ;
  const bool stopped = c.way != Way::Unplug && c.quit;
  if (c.job == Job::Sync) {
    EXPECT_TRUE(boxShown) << "the sync shows its box";
  }
  if (c.way != Way::Unplug) {
    EXPECT_EQ(s.dialogs.confirmations.size(), 1) << "asked once";
  } else {
    EXPECT_TRUE(s.dialogs.confirmations.isEmpty());
  }
  if (c.job == Job::OnTheWorker) {
    EXPECT_EQ(stopSeen, stopped);
  } else if (stopped) {
    EXPECT_LT(reads, kReads) << "stopped at its next step";
  } else if (c.way != Way::Unplug) {
    EXPECT_EQ(reads, kReads) << "went on to its end";
  }
  if (c.job == Job::Sync) {
    // What was read is kept, and the next sync goes on from there.
    const int64_t kept = LibraryRecords(library.path);
    EXPECT_GT(kept, 0);
    if (!stopped && c.way != Way::Unplug) {
      EXPECT_EQ(kept, kRecords);
    }
  }
  if (c.job == Job::Export || c.job == Job::BackUp) {
    EXPECT_EQ(QFile::exists(file), !stopped && c.way != Way::Unplug) << "no half-written file";
  }
  if (stopped) {
    EXPECT_TRUE(s.dialogs.messages.isEmpty()) << s.dialogs.messages.join("|").toStdString();
  }
  if (c.way == Way::Unplug) {
    // The loss is told by the job, the sync in one message; the status bar is cleared with the
    // main area, and no box comes after.
    const qsizetype told = s.dialogs.messages.size();
    EXPECT_GE(told, 1);
    if (c.job == Job::Sync) {
      ASSERT_EQ(told, 1) << s.dialogs.messages.join("|").toStdString();
      EXPECT_TRUE(
          s.dialogs.messages[0].startsWith("The KV-70 was disconnected, so the sync "
                                           "stopped."))
          << s.dialogs.messages[0].toStdString();
      EXPECT_FALSE(s.dialogs.messages[0].contains("Fail to send data"));
    }
    w.onPortWatchTick();
    EXPECT_FALSE(w.State().linked);
    EXPECT_EQ(s.dialogs.messages.size(), told) << s.dialogs.messages.join("|").toStdString();
    EXPECT_TRUE(w.StatusPanelText(0).isEmpty());
    EXPECT_TRUE(w.StatusPanelText(1).isEmpty());
    EXPECT_TRUE(w.Hint()->isVisible());
  }
  // A quit closes the program once the job has ended; otherwise it stays.
  EXPECT_TRUE(testing::WaitFor([&] { return w.isVisible() != stopped; }));
}

const JobCase kJobCases[] = {
    {"SyncQuitKey", Job::Sync, Way::QuitKey},
    {"SyncCloseButton", Job::Sync, Way::CloseButton},
    {"SyncCloseBox", Job::Sync, Way::CloseBox},
    {"SyncCloseBoxGoOn", Job::Sync, Way::CloseBox, false},
    {"SyncUnplug", Job::Sync, Way::Unplug},
    {"ExportQuitKey", Job::Export, Way::QuitKey},
    {"ExportCloseButton", Job::Export, Way::CloseButton},
    {"ExportQuitKeyGoOn", Job::Export, Way::QuitKey, false},
    {"ExportUnplug", Job::Export, Way::Unplug},
    {"BackUpQuitKey", Job::BackUp, Way::QuitKey},
    {"BackUpCloseButton", Job::BackUp, Way::CloseButton},
    {"BackUpUnplug", Job::BackUp, Way::Unplug},
    {"WorkerQuitKey", Job::OnTheWorker, Way::QuitKey},
    {"WorkerCloseButton", Job::OnTheWorker, Way::CloseButton},
    {"WorkerCloseBox", Job::OnTheWorker, Way::CloseBox},
    {"WorkerCloseBoxGoOn", Job::OnTheWorker, Way::CloseBox, false},
};

INSTANTIATE_TEST_SUITE_P(Jobs, LongJobTest, ::testing::ValuesIn(kJobCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The main area says the logger is being synced while it is, not that no unit is connected.
TEST(LongJobTest, TheMainAreaSaysItIsSyncing) {
  testing::LibraryFolder library;
  testing::EnvironmentScope libraryPath("KVCONFIG_LIBRARY", library.path);
  testing::EnvironmentScope sync("KVCONFIG_LIBRARY_SYNC", "1");
  ShellSession s(RealLink());
  s.sim.SetLoggerRecords(testing::RecordsFrom(testing::kMorning, 2000));
  s.sim.AddFault({sim::FaultAction::Hold, PID_SFM_READ, 2, 1, 0, false});
  bool hintShown = true;
  QString title;
  QTimer look;
  look.setInterval(5);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (s.sim.HeldReplies() == 0) return;
    look.stop();
    hintShown = s.window->Hint()->isVisible();
    title = s.window->Overview()->findChild<QGroupBox*>("loggerCard")->title();
    s.sim.ReleaseHeld();
  });
  look.start();
  s.window->show();
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_FALSE(hintShown);
  EXPECT_EQ(title, "Data logger: syncing with the library…");
  EXPECT_EQ(s.window->Overview()->findChild<QGroupBox*>("loggerCard")->title(), "Data logger");
  EXPECT_EQ(LibraryRecords(library.path), 2000);
}

// Data Logger > Sync Library and the Library window's Sync go on after a cancelled sync.
TEST(LongJobTest, SyncCommandsGoOnFromWhereTheLastSyncStopped) {
  testing::LibraryFolder library;
  testing::EnvironmentScope libraryPath("KVCONFIG_LIBRARY", library.path);
  ShellSession s(RealLink());
  s.sim.SetLoggerRecords(testing::RecordsFrom(testing::kMorning, 2000));
  MainWindow& w = *s.window;
  EXPECT_FALSE(w.Action("syncLibraryAction")->isEnabled());
  w.Action("libraryAction")->trigger();
  auto* content = w.findChild<LibraryWindow*>();
  ASSERT_NE(content, nullptr);
  EXPECT_FALSE(content->ButtonSync->isEnabled());
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_TRUE(w.Action("syncLibraryAction")->isEnabled());
  EXPECT_TRUE(testing::WaitFor([&] { return content->ButtonSync->isEnabled(); }));
  QTest::mouseClick(content->ButtonSync, Qt::LeftButton);
  EXPECT_EQ(LibraryRecords(library.path), 2000);
  s.sim.ClearRequests();
  w.Action("syncLibraryAction")->trigger();
  int reads = 0;
  for (const auto& request : s.sim.Requests()) reads += request[0] == PID_SFM_READ;
  EXPECT_LE(reads, 1) << "only what the library lacks is read";
  EXPECT_EQ(LibraryRecords(library.path), 2000);
}

// A window a command opens comes in front of a maximized one.
TEST(LongJobTest, AWindowACommandOpensComesToTheFront) {
  ShellSession s;
  MainWindow& w = *s.window;
  w.show();
  w.Action("libraryAction")->trigger();
  QMdiSubWindow* libraryWindow = w.MdiArea()->activeSubWindow();
  ASSERT_NE(libraryWindow, nullptr);
  w.Action("geotagAction")->trigger();
  QMdiSubWindow* geotagWindow = w.MdiArea()->activeSubWindow();
  ASSERT_NE(geotagWindow, libraryWindow);
  geotagWindow->showMaximized();
  w.Action("libraryAction")->trigger();
  EXPECT_EQ(w.MdiArea()->activeSubWindow(), libraryWindow);
  EXPECT_EQ(w.MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), libraryWindow);
  w.Action("geotagAction")->trigger();
  EXPECT_EQ(w.MdiArea()->activeSubWindow(), geotagWindow);
  EXPECT_EQ(w.MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), geotagWindow);
}

// ----- The geotag write on the background worker ---------------------------------------------

// The writer's test point raises SIGINT on the worker's thread: it waits there until let pass.
std::atomic<bool> geotagAtPoint{false};
std::atomic<bool> geotagPass{false};
extern "C" void HoldGeotagWriter(int) {
  geotagAtPoint = true;
  while (!geotagPass) {
  }
}

class GeotagQuitTest : public ::testing::TestWithParam<Way> {};

// Quit while photos are written: asked, the current batch finishes, the program closes, and
// the journal names exactly the photos written (undo puts back just those).
TEST_P(GeotagQuitTest, WaitsForTheCurrentPhotosAndCloses) {
  namespace fs = std::filesystem;
  const fs::path root =
      fs::temp_directory_path() / ("kvtest-geotag-quit-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "photos");
  test::MakeTripLibrary((root / "library.sqlite").string());
  testing::EnvironmentScope libraryPath("KVCONFIG_LIBRARY", (root / "library.sqlite").string());
  testing::EnvironmentScope state("XDG_STATE_HOME", (root / "state").string());
  // The first batch stops at its first step, the second is never begun.
  testing::EnvironmentScope stopPoint("KVCONFIG_TEST_GEOTAG_STOP", "written:1");
  const std::string first = (root / "photos" / "p000.jpg").string();
  ASSERT_TRUE(test::MakePhoto(first, {{"Exif.Photo.DateTimeOriginal", "2024:03:31 01:30:05"}}));
  const size_t photos = GeotagWriter::kBatchPhotos + 6;
  for (size_t i = 1; i < photos; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "p%03zu.jpg", i);
    fs::copy_file(first, root / "photos" / name);
  }
  const std::string original = Slurp(first);

  ShellSession s(ShellSession::ReadyUnit(), false);
  MainWindow& w = *s.window;
  QuitGuard guard(&w, static_cast<ShellFeedback&>(w.Feedback()), s.dialogs);
  struct sigaction hold {
  }, before{};
  hold.sa_handler = HoldGeotagWriter;
  sigemptyset(&hold.sa_mask);
  ::sigaction(SIGINT, &hold, &before);
  w.show();
  w.Action("geotagAction")->trigger();
  auto* window = w.findChild<GeotagWindow*>();
  ASSERT_NE(window, nullptr);
  window->AddPaths({QString::fromStdString((root / "photos").string())});
  s.dialogs.confirmAnswers = {{ConfirmAnswer::Proceed, -1}};
  geotagAtPoint = false;
  geotagPass = false;
  QTimer way;
  way.setInterval(5);
  QObject::connect(&way, &QTimer::timeout, [&] {
    if (!geotagAtPoint) return;
    way.stop();
    TakeWayOut(GetParam(), w, s);
    // The worker goes on once the stop is asked for.
    EXPECT_TRUE(testing::WaitFor([&] { return w.Feedback().Cancelled(); }));
    geotagPass = true;
  });
  way.start();
  window->WritePhotos();
  ::sigaction(SIGINT, &before, nullptr);

  EXPECT_EQ(s.dialogs.confirmations.size(), 1);
  EXPECT_TRUE(s.dialogs.messages.isEmpty()) << s.dialogs.messages.join("|").toStdString();
  EXPECT_TRUE(testing::WaitFor([&] { return !w.isVisible(); }));
  size_t written = 0;
  for (const auto& entry : fs::directory_iterator(root / "photos")) {
    written += Slurp(entry.path().string()) != original;
  }
  EXPECT_EQ(written, GeotagWriter::kBatchPhotos) << "the batch begun, and no photo more";
  const UndoOutcome undone = UndoJournalRun("");
  EXPECT_EQ(undone.status, UndoOutcome::Undone);
  EXPECT_EQ(undone.restored + undone.removed, GeotagWriter::kBatchPhotos);
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Ways, GeotagQuitTest, ::testing::Values(Way::QuitKey, Way::CloseButton),
                         [](const auto& info) {
                           return std::string(info.param == Way::QuitKey ? "QuitKey"
                                                                         : "CloseButton");
                         });

}  // namespace
}  // namespace kv
