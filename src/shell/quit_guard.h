// The desktop program's ways out while a long job runs (LongJob): the main window closed by
// Quit, its close button, the window system or a close of the job's box (the user is asked
// first whether to stop it), the session ending, or SIGINT, SIGTERM or SIGHUP. Each
// asks the running procedure to stop (it ends its current exchange and runs its cleanup: the AGPS
// update leaves pass-through, a started planned-track upload is finished) and closes the window
// once it has returned.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace kv {

class ShellFeedback;
class UserDialogs;

class QuitGuard : public QObject {
  Q_OBJECT

 public:
  QuitGuard(QWidget* window, ShellFeedback& feedback, UserDialogs& dialogs);
  ~QuitGuard() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StopAndClose();
  void OnSignal();
  // A procedure waits on the unit, or another long job runs.
  bool Busy() const;
  // Whether the user wants the running command stopped to quit.
  bool AskStop();

  QWidget* window_;
  ShellFeedback& feedback_;
  UserDialogs& dialogs_;
  QSocketNotifier* signalNotifier_ = nullptr;
  bool stopping_ = false;
  bool asking_ = false;
};

}  // namespace kv
