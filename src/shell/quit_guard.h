// The desktop program's ways out while a long operation runs: the main window closed (the
// user is asked first whether to stop it), the session ending, or SIGINT, SIGTERM or SIGHUP. Each
// asks the running procedure to stop (it ends its current exchange and runs its cleanup: the AGPS
// update leaves pass-through, a started planned-track upload is finished) and closes the window
// once it has returned.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace kv {

class ShellFeedback;

class QuitGuard : public QObject {
  Q_OBJECT

 public:
  QuitGuard(QWidget* window, ShellFeedback& feedback);
  ~QuitGuard() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StopAndClose();
  void OnSignal();
  // Whether the user wants the running command stopped to quit.
  bool AskStop();

  QWidget* window_;
  ShellFeedback& feedback_;
  QSocketNotifier* signalNotifier_ = nullptr;
  bool stopping_ = false;
};

}  // namespace kv
