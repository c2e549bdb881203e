#include "shell/long_job.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <algorithm>
#include <vector>

namespace kv {
namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

bool Inside(QObject* object, const QWidget* widget) {
  for (; object; object = object->parent()) {
    if (object == widget) return true;
  }
  return false;
}

bool IsQuitKey(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    return static_cast<QShortcutEvent*>(event)->key() == QuitKeys();
  }
  if (event->type() != QEvent::KeyPress) return false;
  return QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == QuitKeys();
}

}  // namespace

QKeySequence QuitKeys() { return QKeySequence(Qt::CTRL | Qt::Key_Q); }

// The one filter of every running job, installed once on the application.
class LongJobHold : public QObject {
 public:
  static LongJobHold& Instance() {
    static QPointer<LongJobHold> hold;
    if (!hold) {
      hold = new LongJobHold;
      hold->setParent(qApp);
      qApp->installEventFilter(hold);
    }
    return *hold;
  }

  std::vector<LongJob*> jobs;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (jobs.empty()) return false;
    if (event->type() == QEvent::Close) return CloseOfBox(watched, event);
    if (!IsUserInput(event->type())) return false;
    // A window's input reaches its widgets after it: they are where it is held.
    if (!watched->isWidgetType() && event->type() != QEvent::Shortcut) return false;
    QWidget* modal = QApplication::activeModalWidget();
    // A box the job or the quit question opened takes all its input, its mnemonics too.
    if (modal) return !Inside(watched, modal);
    if (IsQuitKey(event)) {
      if (event->type() == QEvent::KeyPress || event->type() == QEvent::Shortcut) AskToQuit();
      return true;
    }
    for (LongJob* job : jobs) {
      for (const QPointer<QWidget>& widget : job->letThrough_) {
        if (widget && widget->isEnabled() && Inside(watched, widget)) return false;
      }
    }
    return true;
  }

 private:
  // Alt+F4 or the close button of a job's box asks as the main window's close does.
  bool CloseOfBox(QObject* watched, QEvent* event) {
    for (LongJob* job : jobs) {
      for (const QPointer<QWidget>& widget : job->letThrough_) {
        if (widget != watched || !widget->isWindow()) continue;
        event->ignore();
        AskToQuit();
        return true;
      }
    }
    return false;
  }

  // Once the event that asked has returned: the question opens in the job's own wait.
  void AskToQuit() {
    QWidget* window = jobs.back()->window_;
    if (window) QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
  }
};

LongJob::LongJob(QWidget* anyWidget) : window_(anyWidget ? anyWidget->window() : nullptr) {
  LongJobHold::Instance().jobs.push_back(this);
}

LongJob::~LongJob() { End(); }

void LongJob::LetThrough(QWidget* widget) { letThrough_ << widget; }

void LongJob::End() {
  if (!running_) return;
  running_ = false;
  auto& jobs = LongJobHold::Instance().jobs;
  jobs.erase(std::remove(jobs.begin(), jobs.end(), this), jobs.end());
}

bool LongJob::Running() { return !LongJobHold::Instance().jobs.empty(); }

}  // namespace kv
