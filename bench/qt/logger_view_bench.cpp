// The data logger viewer end to end, in Qt WebEngine offscreen: from a full logger just
// downloaded (129,024 records in 24 trips in the logger image) to the window showing every
// trip on the map and answering the user. Measured per run:
//   trips    the records cut into trips with their figures (TripSetOfLogger)
//   hand-over the list filled and the one LoadTrips statement built and sent (SetTrips)
//   drawn    the page has decoded every record, drawn every trip and the chosen one, fitted
//            the view and painted two frames
//   zoom     one zoom step of the map, answered
// Target: the sum up to "drawn" within 2 s.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../full_logger.h"
#include "link/feedback.h"
#include "maps/logger_statements.h"
#include "maps/logger_window.h"
#include "maps/tile_scheme.h"
#include "protocol/device_state.h"

namespace {

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

std::string Value(kv::LoggerWindow* form, const char* script) {
  const auto value = form->Page().Evaluate(QString::fromLatin1(script));
  return value ? value->toString().toStdString() : "";
}

double Ms(QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("KVCONFIG_CONFIG", "/nonexistent/kvconfig.ini", 1);
  // No tiles: the network is not part of the measurement (a closed local port fails at once).
  setenv("KVCONFIG_TILE_URL", "http://127.0.0.1:9/{z}/{x}/{y}.png", 1);
  QTemporaryDir tiles;  // and no tile store of the user's
  setenv("KVCONFIG_TILE_STORE", tiles.filePath(QStringLiteral("tiles.sqlite")).toUtf8().constData(),
         1);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  kv::RegisterTileScheme();
  QApplication app(argc, argv);

  kv::DeviceState state;
  const auto records = kv::bench::FullLogger(kv::bench::FullLoggerStart(), 5376, 3600);
  std::memcpy(state.loggerImage.data(), records.data(), records.size() * sizeof records[0]);
  state.loggerRecordCount = static_cast<uint32_t>(records.size());
  state.loggerRead = true;
  state.settings.timeZone = 16;
  state.settings.logMinSpeed = 3;

  kv::SilentFeedback feedback;
  QMdiArea area;
  area.resize(1280, 800);
  area.show();
  const kv::MapHost host{&state, &feedback, nullptr, &area, QStringLiteral(KV_BINARY_DIR)};
  auto* form = new kv::LoggerWindow(host);
  area.addSubWindow(form)->showMaximized();
  form->Navigate(QStringLiteral(KV_BINARY_DIR "/html/logger.html"));
  for (int i = 0; i < 600 && !form->Page().HasDocument(); ++i) Wait(50);
  if (!form->Page().HasDocument()) {
    std::fprintf(stderr, "the logger page did not load\n");
    return 1;
  }
  Wait(500);

  {
    const kv::TripSet set = kv::TripSetOfLogger(state);
    QElapsedTimer build;
    build.start();
    const std::string statement = kv::LoadTripsStatement(set.records, set.trips);
    std::printf("LoadTrips statement: %.1f MB, built in %.1f ms (part of the hand-over)\n",
                static_cast<double>(statement.size()) / 1e6, Ms(build));
  }
  std::printf("%-5s %10s %10s %10s %10s %10s\n", "run", "trips", "hand-over", "drawn", "total",
              "zoom");
  for (int run = 1; run <= 5; ++run) {
    form->SetTrips({});
    Value(form, "kvFrame = 0");
    QElapsedTimer timer;
    timer.start();
    kv::TripSet set = kv::TripSetOfLogger(state);
    const double trips = Ms(timer);
    form->SetTrips(std::move(set));
    const double handOver = Ms(timer) - trips;
    form->Page().RunPageScript(
        "requestAnimationFrame(function(){requestAnimationFrame(function(){kvFrame=1;});})");
    while (Value(form, "kvFrame === 1 ? document.body.dataset.points : ''") != "129024") {
      if (timer.elapsed() > 60000) {
        std::fprintf(stderr, "the page did not draw the logger\n");
        return 1;
      }
    }
    const double total = Ms(timer);
    QElapsedTimer zoom;
    zoom.start();
    Value(form, "kvMap.setZoom(kvMap.getZoom() + 1, {animate: false}); kvMap.getZoom()");
    std::printf("%-5d %8.1f ms %7.1f ms %7.1f ms %7.1f ms %7.1f ms\n", run, trips, handOver,
                total - trips - handOver, total, Ms(zoom));
  }
  return 0;
}
