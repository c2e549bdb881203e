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
#include "shell/user_dialogs.h"
#include "sim/kv70_sim.h"

namespace kv::testing {

// Records every box in order; questions take the queued answers (No when none is queued), the
// file dialogs answer the queued paths (cancel when none).
class RecordingDialogs : public UserDialogs {
 public:
  void Show(const QString& text) override {
    messages << text;
    if (onShow) onShow(text);
  }
  bool Ask(const QString& text) override {
    questions << text;
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  QString SaveFileName(const QString& filter, const QString& suffix,
                       const QString& proposed) override {
    saveRequests << (filter + "|" + suffix + "|" + proposed);
    return NextPath();
  }
  QString OpenFileName(const QString& filter) override {
    openRequests << filter;
    return NextPath();
  }

  QStringList messages;
  QStringList questions;
  QStringList saveRequests;
  QStringList openRequests;
  std::deque<bool> answers;
  std::deque<QString> paths;
  std::function<void(const QString&)> onShow;

 private:
  QString NextPath() {
    if (paths.empty()) return {};
    QString path = paths.front();
    paths.pop_front();
    return path;
  }
};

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
  explicit ShellSession(sim::SimOptions simOptions = ReadyUnit(), bool startUnit = true)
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
