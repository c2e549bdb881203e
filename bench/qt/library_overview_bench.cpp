// The Library window's overview and "Show all on map" on the library of 1,000 trips and
// 5,160,960 records (bench/overview_library.h), in Qt offscreen. Measured per run:
//   window   the Library window made, its trips listed, its calendar and totals filled, shown
//            and painted (target under 2 s)
//   heat     every trip's decimated track read and counted in cells, handed to the Library
//            Map's page, drawn there and two frames painted (target under 2 s)
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>

#include "../overview_library.h"
#include "library/library_heat.h"
#include "library/library_overview.h"
#include "link/feedback.h"
#include "maps/logger_window.h"
#include "maps/tile_scheme.h"
#include "protocol/device_state.h"
#include "shell/library_window.h"
#include "shell/user_dialogs.h"

namespace {

// Runs a nested event loop for `ms` milliseconds, so the page's and the window's queued events are
// still handled while the benchmark waits.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs `script` in the logger page and returns its result as text, or an empty string when
// Evaluate gives no value; the polling loops below treat an empty answer as not ready yet.
std::string Value(kv::LoggerWindow* form, const char* script) {
  const auto value = form->Page().Evaluate(QString::fromLatin1(script));
  return value ? value->toString().toStdString() : "";
}

// The timer keeps running, so each call gives the time since start; hand-over and drawn are
// therefore found by subtracting the earlier readings.
double Ms(QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  // Offscreen only when no platform is set already; the other variables are forced.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("KVCONFIG_CONFIG", "/nonexistent/kvconfig.ini", 1);
  setenv("KVCONFIG_TILE_URL", "http://127.0.0.1:9/{z}/{x}/{y}.png", 1);
  setenv("KVCONFIG_LIBRARY", kv::bench::kOverviewLibrary.c_str(), 1);
  // The store's folder must outlive the application, since KVCONFIG_TILE_STORE names a path inside
  // it.
  QTemporaryDir tiles;
  setenv("KVCONFIG_TILE_STORE", tiles.filePath(QStringLiteral("tiles.sqlite")).toUtf8().constData(),
         1);
  // Set before QApplication is made, as Qt WebEngine needs shared OpenGL contexts from the start.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  kv::RegisterTileScheme();
  QApplication app(argc, argv);
  {
    // Scoped so this handle closes before the windows open the same file; OverviewLibrary builds
    // the library only when the file is missing or its total record count is wrong.
    kv::Library library;
    if (!kv::bench::OverviewLibrary(library)) {
      std::fprintf(stderr, "building the library failed\n");
      return 1;
    }
  }

  kv::SilentFeedback feedback;
  kv::QtUserDialogs dialogs(nullptr);
  QMdiArea area;
  area.resize(1280, 800);
  area.show();
  std::printf("%-5s %10s\n", "run", "window");
  // Each run makes a fresh window and deletes it afterwards, so no run reuses the one before.
  for (int run = 1; run <= 3; ++run) {
    QElapsedTimer timer;
    timer.start();
    auto* window = new kv::LibraryWindow(dialogs, feedback);
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->resize(1000, 700);
    sub->show();
    window->repaint();
    QCoreApplication::processEvents();
    std::printf("%-5d %7.1f ms  (%d trips)\n", run, Ms(timer),
                window->TripList->topLevelItemCount());
    delete sub;
  }

  kv::DeviceState state;
  const kv::MapHost host{&state, &feedback, nullptr, &area, QStringLiteral(KV_BINARY_DIR)};
  auto* form = new kv::LoggerWindow(host);
  area.addSubWindow(form)->showMaximized();
  form->Navigate(QStringLiteral(KV_BINARY_DIR "/html/logger.html"));
  // Up to 600 waits of 50 ms, 30 s in all, for the page's document.
  for (int i = 0; i < 600 && !form->Page().HasDocument(); ++i) Wait(50);
  if (!form->Page().HasDocument()) {
    std::fprintf(stderr, "the logger page did not load\n");
    return 1;
  }
  Wait(500);
  std::printf("%-5s %10s %10s %10s %10s\n", "run", "read", "hand-over", "drawn", "total");
  for (int run = 1; run <= 3; ++run) {
    // Clearing the trips and kvFrame first keeps the wait below from matching the previous run's
    // drawing.
    form->SetTrips({});
    Value(form, "kvFrame = 0");
    QElapsedTimer timer;
    timer.start();
    // What "Show all on map" does for the trips of the library.
    kv::Library library;
    kv::LibraryFault fault;
    std::vector<kv::LibraryTrip> trips;
    std::vector<kv::TripTrack> tracks;
    // Opened read-only each run, so read includes the library's opening and quick check.
    if (!library.Open(kv::bench::kOverviewLibrary, kv::Library::Check::Quick, &fault,
                      kv::Library::Access::Read) ||
        !kv::ListTrips(library, &trips, &fault) ||
        !kv::ReadTripTracks(library, trips, true, &tracks, &fault)) {
      std::fprintf(stderr, "reading the tracks failed\n");
      return 1;
    }
    const auto cells = kv::HeatOfTracks(tracks, 20000);
    // One entry per trip, numbered from 1: for three trips the text is [[1,"x"],[2,"x"],[3,"x"]].
    QString names = QStringLiteral("[");
    for (size_t i = 0; i < trips.size(); ++i) {
      names += QStringLiteral("%1[%2,\"x\"]").arg(i ? QStringLiteral(",") : QString()).arg(i + 1);
    }
    names += QLatin1Char(']');
    const QString heat = QString::fromStdString(kv::HeatJson(cells, 20000));
    const double read = Ms(timer);
    form->ShowHeat(heat, names);
    const double handOver = Ms(timer) - read;
    // kvFrame becomes 1 only inside the second nested animation frame, that is, after two frames.
    form->Page().RunPageScript(
        "requestAnimationFrame(function(){requestAnimationFrame(function(){kvFrame=1;});})");
    const std::string expected = std::to_string(cells.size());
    // Polls with no pause until two frames have passed and the page reports as many heat cells as
    // were sent; the 60 s limit counts from the run's start.
    while (Value(form, "kvFrame === 1 ? document.body.dataset.heatCells : ''") != expected) {
      if (timer.elapsed() > 60000) {
        std::fprintf(stderr, "the page did not draw the heat\n");
        return 1;
      }
    }
    // Drawn is what remains of total after read and hand-over.
    const double total = Ms(timer);
    std::printf("%-5d %7.1f ms %7.1f ms %7.1f ms %7.1f ms  (%zu cells)\n", run, read, handOver,
                total - read - handOver, total, cells.size());
  }
  return 0;
}
