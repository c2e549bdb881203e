// kv::Feedback for the desktop program: message boxes through UserDialogs, the main window's
// progress bar, the override cursor, and a pump that keeps the window painted (and the port
// watch running) while a procedure waits, holding the user's input as a long job does (the ways
// out ask whether to stop it). On the way out of the
// program (the window closed, the session ending, a signal) it asks the running procedure to
// stop through Cancelled() and shows no more messages.
#pragma once

#include <atomic>
#include <functional>

#include "link/feedback.h"

class QProgressBar;

namespace kv {

class UserDialogs;

class ShellFeedback : public Feedback {
 public:
  ShellFeedback(UserDialogs& dialogs, QProgressBar* progressBar)
      : dialogs_(dialogs), progressBar_(progressBar) {}
  ~ShellFeedback() override;

  void ShowMessage(const std::string& text) override;
  void ShowProgress(bool visible) override;
  void SetProgress(int percent) override;
  void SetProgressText(const std::string& text) override;
  void SetBusyCursor(bool busy) override;
  void Pump() override;
  bool Cancelled() const override { return stopRequested_; }

  // Asks the running procedure to end at its next step, through its cleanup.
  void RequestStop() { stopRequested_ = true; }
  // True while a procedure waits and lets the window's events through (inside Pump).
  bool Pumping() const { return pumpDepth_ > 0; }
  // True while a procedure's message box is open.
  bool ShowingMessage() const { return messageDepth_ > 0; }
  // The message boxes shown so far.
  int MessageCount() const { return messageCount_; }
  // Runs after each message box: a command, or a step of it, has ended.
  void SetAfterMessage(std::function<void()> hook) { afterMessage_ = std::move(hook); }
  // Runs before each message box: what the status bar says of a running step ends with it.
  void SetBeforeMessage(std::function<void()> hook) { beforeMessage_ = std::move(hook); }

 private:
  UserDialogs& dialogs_;
  QProgressBar* progressBar_;
  int busyDepth_ = 0;  // override cursors pushed by this feedback
  int pumpDepth_ = 0;
  int messageDepth_ = 0;
  int messageCount_ = 0;
  // Set on the window's thread; a job on the background worker may read it.
  std::atomic<bool> stopRequested_{false};
  std::function<void()> afterMessage_;
  std::function<void()> beforeMessage_;
};

}  // namespace kv
