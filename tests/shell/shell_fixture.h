// What the shell tests share: dialogs that record instead of asking, and a main window on a
// simulated unit whose port list the test controls.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/main_window.h"
#include "shell/recording_dialogs.h"
#include "sim/kv70_sim.h"

namespace kv::testing {

// Processes events until `done` or about `ms` have passed.
inline bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Windows closed with deleteLater go now: the tests run no event loop of their own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

// A main window whose COM list sees `ports`, with a simulated unit that answers the
// handshake at once.
struct ShellSession {
  explicit ShellSession(sim::SimOptions simOptions = ReadyUnit(), bool startUnit = true,
                        const std::function<void(ShellOptions&)>& adjust = {})
      : sim(std::move(simOptions)) {
    if (startUnit) {
      EXPECT_TRUE(sim.Start());
      ports = {sim.PortPath()};
    }
    ShellOptions options;
    options.enumeratePorts = [this] { return ports; };
    options.dialogs = &dialogs;
    options.splashMs = 0;
    options.programPath = QStringLiteral(KV_SHELL_BINARY_DIR "/kvconfig");
    if (adjust) adjust(options);
    window = std::make_unique<MainWindow>(options);
    window->portWatchTimer->stop();  // tests run the timer's tick themselves
  }

  static sim::SimOptions ReadyUnit() {
    sim::SimOptions options;
    options.answerReady = true;
    return options;
  }

  bool ConnectUnit() {
    window->onConnect();
    return window->State().linked;
  }

  sim::Kv70Sim sim;
  std::vector<std::string> ports;
  RecordingDialogs dialogs;
  std::unique_ptr<MainWindow> window;
};

}  // namespace kv::testing
