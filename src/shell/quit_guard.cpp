#include "shell/quit_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>

#include "shell/confirmation.h"
#include "shell/long_job.h"
#include "shell/shell_feedback.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

constexpr int kCloseRetryMs = 50;

// A signal only writes a byte here; the window's thread reads it through a socket notifier.
int signalPipe[2] = {-1, -1};

extern "C" void OnQuitSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

QuitGuard::QuitGuard(QWidget* window, ShellFeedback& feedback, UserDialogs& dialogs)
    : window_(window), feedback_(feedback), dialogs_(dialogs) {
  window_->installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { StopAndClose(); });
  if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signalNotifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(signalNotifier_, &QSocketNotifier::activated, this, &QuitGuard::OnSignal);
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signo : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signo, &action, nullptr);
}

QuitGuard::~QuitGuard() {
  for (int signo : {SIGINT, SIGTERM, SIGHUP}) ::signal(signo, SIG_DFL);
}

bool QuitGuard::Busy() const { return feedback_.Pumping() || LongJob::Running(); }

bool QuitGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Close && Busy()) {
    event->ignore();
    // Quit, the close button or Alt+F4 asks first whether to stop what runs; once stopping
    // (a signal, the session ending, an answered question) the close goes ahead.
    if (asking_) return true;  // the question is open already
    if (!stopping_ && !AskStop()) return true;
    // The job below us is still running: it stops first, then the window closes.
    StopAndClose();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

bool QuitGuard::AskStop() {
  Confirmation question;
  if (feedback_.Pumping()) {
    question.question = tr("KVconfig is still working with the KV-70. Stop it and quit?");
    question.AddLine(
        tr("The KV-70 is left as after an interrupted command: an update of its GPS data ends "
           "and the receiver is switched off."));
  } else {
    question.question = tr("KVconfig is still working. Stop it and quit?");
    question.AddLine(tr("What is done by then is kept: the work ends after its current step."));
  }
  question.proceedCaption = QuitCaption();
  asking_ = true;
  const bool stop = Confirm(dialogs_, question);
  asking_ = false;
  return stop;
}

void QuitGuard::StopAndClose() {
  stopping_ = true;
  feedback_.RequestStop();
  if (Busy()) {
    QTimer::singleShot(kCloseRetryMs, this, [this] { StopAndClose(); });
  } else {
    window_->close();
  }
}

void QuitGuard::OnSignal() {
  char bytes[16];
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  StopAndClose();
}

}  // namespace kv
