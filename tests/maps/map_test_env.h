// What the map window tests share in one process: the simulated unit with an open connection,
// the map services on 127.0.0.1, a main window with an MDI area to host the map windows, and
// helpers to open a window and wait for its page. Page loads are slow: each suite opens its
// window once and its tests share it.
#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "link/recording_feedback.h"
#include "maps/map_service_server.h"
#include "maps/map_window.h"
#include "maps/map_window_kinds.h"
#include "protocol/device_state.h"
#include "shell/recording_dialogs.h"
#include "sim/kv70_sim.h"

class QMdiArea;

namespace kv::test {

class MapTestEnv {
 public:
  // Created by main() after the application object; lives for the whole run.
  static MapTestEnv& Get();
  static void Create();
  static void Destroy();

  sim::Kv70Sim& Sim() { return *sim_; }
  MapServiceServer& Server() { return *server_; }
  DeviceState& State() { return state_; }
  RecordingFeedback& Feedback() { return feedback_; }
  // The questions asked before a track is replaced; answered "replace" unless a test queues
  // another answer.
  kv::testing::RecordingDialogs& Dialogs() { return dialogs_; }
  QMdiArea* MdiArea() { return mdiArea_; }
  QMainWindow* Window() { return window_.get(); }
  MapHost Host();

  // Connects to the simulated unit (again); true when linked.
  bool Connect();

  // Heights the elevation service answers, by latitude in 1e-7 degrees (others: 0).
  void SetHeights(std::map<int32_t, int> heights);
  // The routing service's answer (a JSON text).
  void SetRouteAnswer(std::string json);

  // Opens a map window with one of the window openers and waits until its page has loaded
  // and its controls show; null when it did not open.
  template <typename Form>
  Form* Open(QMdiSubWindow* (*open)(const MapHost&)) {
    QMdiSubWindow* window = open(Host());
    Form* form = window ? qobject_cast<Form*>(window->widget()) : nullptr;
    if (form) WaitForPage(form);
    return form;
  }
  void WaitForPage(MapWindow* form);

  // Waits for the page's tiles, then saves `window` (default: the test's main window) as PNG
  // in the screenshots folder.
  void Screenshot(MapWindow* form, const QString& name, QWidget* window = nullptr);

  // The recorded messages, then cleared.
  std::vector<std::string> TakeMessages();

 private:
  MapTestEnv();
  HttpAnswer Answer(const HttpRequest& request);

  std::unique_ptr<MapServiceServer> server_;
  std::unique_ptr<sim::Kv70Sim> sim_;
  std::unique_ptr<QMainWindow> window_;
  QMdiArea* mdiArea_ = nullptr;
  DeviceState state_;
  RecordingFeedback feedback_;
  kv::testing::RecordingDialogs dialogs_;
  std::mutex mutex_;
  std::map<int32_t, int> heights_;
  std::string routeAnswer_;
  std::string tilePng_;
};

// Runs `expression` in the page and returns its value as text.
std::string PageValue(MapWindow* form, const std::string& expression);

// Waits (processing events) until `condition` holds; false after `timeoutMs`.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);

// Records the statements a form runs.
struct StatementLog {
  explicit StatementLog(MapWindow* form);
  ~StatementLog();
  std::vector<std::string> statements;
  MapWindow* form;
};

// The fixture text in tests/data/maps.
std::string Fixture(const std::string& name);

}  // namespace kv::test
