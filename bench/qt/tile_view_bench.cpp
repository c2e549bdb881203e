// A map window whose tiles are all in the tile store, end to end in Qt WebEngine (offscreen):
// how long until its first full view shows (target: 1 s), and how long each stored tile takes
// from the page setting its address to its picture loaded (target: 10 ms at the 95th
// percentile, timed in the page). The tiles are fetched once from a tile server on 127.0.0.1,
// which is then stopped, so every tile of the measured openings comes from the store.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "link/feedback.h"
#include "maps/map_window.h"
#include "maps/tile_scheme.h"
#include "process_figures.h"
#include "protocol/device_state.h"
#include "support/tile_server.h"

namespace {

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

std::string Value(kv::MapWindow* form, const char* script) {
  const auto value = form->Page().Evaluate(QString::fromLatin1(script));
  return value ? value->toString().toStdString() : "";
}

bool AllTilesLoaded(kv::MapWindow* form) {
  return form->Page().HasDocument() &&
         Value(form,
               "String(document.querySelectorAll('img.leaflet-tile').length > 0 && "
               "document.querySelectorAll('img.leaflet-tile:not(.leaflet-tile-loaded)').length "
               "=== 0)") == "true";
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("KVCONFIG_CONFIG", "/nonexistent/kvconfig.ini", 1);
  kv::test::TileServer server;
  server.SetMaxAge(3600);
  if (!server.Start()) return 1;
  QTemporaryDir tiles;
  setenv("KVCONFIG_TILE_STORE", tiles.filePath(QStringLiteral("tiles.sqlite")).toUtf8().constData(),
         1);
  setenv("KVCONFIG_TILE_URL", server.Template().c_str(), 1);
  setenv("KVCONFIG_PROBE_URL", (server.Url() + "/").c_str(), 1);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  kv::RegisterTileScheme();
  QApplication app(argc, argv);

  kv::DeviceState state;
  kv::SilentFeedback feedback;
  QMdiArea area;
  area.resize(1280, 800);
  area.show();
  const kv::MapHost host{&state, &feedback, nullptr, &area, QStringLiteral(KV_BINARY_DIR)};
  const QString page = QStringLiteral(KV_BINARY_DIR "/html/viewPOI.html");

  // Opens a window on the page and waits for its full view; the milliseconds it took.
  auto open = [&](kv::MapWindow** opened) {
    QElapsedTimer timer;
    timer.start();
    auto* form = new kv::MapWindow(host, nullptr);
    // Each tile picture's time from the page setting its address to the picture loaded.
    QWebEngineScript timing;
    timing.setName(QStringLiteral("bench-tile-times"));
    timing.setInjectionPoint(QWebEngineScript::DocumentCreation);
    timing.setWorldId(QWebEngineScript::MainWorld);
    timing.setSourceCode(QStringLiteral(
        "window.kvTileTimes = [];"
        "(function() {"
        "  var src = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src');"
        "  Object.defineProperty(HTMLImageElement.prototype, 'src', {"
        "    configurable: true, get: src.get, set: function(value) {"
        "      if (String(value).indexOf('kvtile:') === 0) {"
        "        var start = performance.now();"
        "        this.addEventListener('load', function() {"
        "          window.kvTileTimes.push(performance.now() - start); }, {once: true});"
        "      }"
        "      src.set.call(this, value);"
        "    }});"
        "})();"));
    form->webView->page()->scripts().insert(timing);
    QMdiSubWindow* window = area.addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showMaximized();
    form->Navigate(page);
    while (!AllTilesLoaded(form) && timer.elapsed() < 30000) Wait(2);
    *opened = form;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  };

  kv::MapWindow* form = nullptr;
  const double first = open(&form);
  const size_t fetched = server.Requests().size();
  form->parentWidget()->close();
  server.Stop();  // from here on every tile comes from the store
  std::printf("first opening, %zu tiles fetched from the local server: %.0f ms\n", fetched, first);
  std::printf("load average before: %s\n", kv::bench::LoadAverage().c_str());

  std::vector<double> opening, tileMs;
  const double cpu = kv::bench::ProcessCpuSeconds();
  QElapsedTimer wall;
  wall.start();
  for (int run = 0; run < 10; ++run) {
    opening.push_back(open(&form));
    const std::string durations =
        Value(form, "window.kvTileTimes.map(function(t) { return t.toFixed(3); }).join(' ')");
    size_t start = 0;
    while (start < durations.size()) {
      size_t end = durations.find(' ', start);
      if (end == std::string::npos) end = durations.size();
      tileMs.push_back(std::atof(durations.substr(start, end - start).c_str()));
      start = end + 1;
    }
    form->parentWidget()->close();
    Wait(50);
  }
  std::printf(
      "window with every tile stored, 10 openings: full view p50 %.0f ms, max %.0f ms "
      "(target 1000 ms); %.2f s wall, %.2f s CPU\n",
      Percentile(opening, 0.5), Percentile(opening, 1.0),
      static_cast<double>(wall.elapsed()) / 1000, kv::bench::ProcessCpuSeconds() - cpu);
  std::printf(
      "stored tile to the page (%zu tiles): p50 %.2f ms, p95 %.2f ms, "
      "max %.2f ms (target p95 10 ms)\n",
      tileMs.size(), Percentile(tileMs, 0.5), Percentile(tileMs, 0.95), Percentile(tileMs, 1.0));
  // One stored tile at a time, the page otherwise idle: the time of a single tile, without
  // the queue of a whole view's tiles asked at once.
  std::vector<double> singleMs;
  opening.push_back(open(&form));
  Value(form,
        "(function() {"
        "  window.kvSingle = [];"
        "  var next = function(i) {"
        "    if (i >= 200) return;"
        "    var img = new Image();"
        "    var start = performance.now();"
        "    img.onload = function() { window.kvSingle.push(performance.now() - start); next(i + "
        "1); };"
        "    img.onerror = function() { window.kvSingle.push(-1); next(i + 1); };"
        "    img.src = 'kvtile://base/2/' + (i % 4) + '/' + ((i >> 2) % 3) + '?single=' + i;"
        "  };"
        "  next(0);"
        "  return true;"
        "})()");
  QElapsedTimer singles;
  singles.start();
  while (Value(form, "String(window.kvSingle.length)") != "200" && singles.elapsed() < 60000) {
    Wait(20);
  }
  const std::string single =
      Value(form, "window.kvSingle.map(function(t) { return t.toFixed(3); }).join(' ')");
  for (size_t start = 0; start < single.size();) {
    size_t end = single.find(' ', start);
    if (end == std::string::npos) end = single.size();
    singleMs.push_back(std::atof(single.substr(start, end - start).c_str()));
    start = end + 1;
  }
  std::printf(
      "one stored tile at a time (%zu tiles): p50 %.2f ms, p95 %.2f ms, max %.2f ms; "
      "failed: %ld\n",
      singleMs.size(), Percentile(singleMs, 0.5), Percentile(singleMs, 0.95),
      Percentile(singleMs, 1.0), std::count(singleMs.begin(), singleMs.end(), -1.0));
  std::printf("load average after: %s\n", kv::bench::LoadAverage().c_str());
  return 0;
}
