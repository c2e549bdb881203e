// kv::Feedback for the desktop program: message boxes through UserDialogs, the main window's
// progress bar, the override cursor, and a pump that keeps the window painted (and the port
// watch running) while a procedure waits, without taking user input.
#pragma once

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
  void SetBusyCursor(bool busy) override;
  void Pump() override;

 private:
  UserDialogs& dialogs_;
  QProgressBar* progressBar_;
  int busyDepth_ = 0;  // override cursors pushed by this feedback
};

}  // namespace kv
