#include "shell/agps_progress.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QProgressBar>
#include <QWidget>
#include <algorithm>

namespace kv {
namespace {

// Room around the bar's text for its frame.
constexpr int kBarTextPadding = 16;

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

}  // namespace

AgpsProgress::AgpsProgress(ShellFeedback& outer, QAbstractButton* cancelButton, QAction* quitAction)
    : outer_(outer), cancelButton_(cancelButton), quitAction_(quitAction) {
  cancelButton_->setEnabled(true);
  if (QWidget* panel = cancelButton_->parentWidget()) panelMinimumWidth_ = panel->minimumWidth();
  FitPanel();
  cancelButton_->show();
  connect(cancelButton_, &QAbstractButton::clicked, this, [this] {
    cancelled_ = true;
    cancelButton_->setEnabled(false);  // the cleanup still takes a few seconds
  });
  qApp->installEventFilter(this);
}

AgpsProgress::~AgpsProgress() { End(); }

void AgpsProgress::End() {
  if (!running_) return;
  running_ = false;
  qApp->removeEventFilter(this);
  if (cancelButton_) {
    cancelButton_->disconnect(this);
    cancelButton_->hide();
    if (QWidget* panel = cancelButton_->parentWidget()) panel->setMinimumWidth(panelMinimumWidth_);
  }
}

void AgpsProgress::SetProgressText(const std::string& text) {
  outer_.SetProgressText(text);
  FitPanel();
}

// The panel shared by the bar and the button widens so that the bar's text is never cut.
void AgpsProgress::FitPanel() {
  QWidget* panel = cancelButton_ ? cancelButton_->parentWidget() : nullptr;
  auto* bar = panel ? panel->findChild<QProgressBar*>() : nullptr;
  if (!bar || !running_) return;
  const QMargins margins = panel->layout() ? panel->layout()->contentsMargins() : QMargins();
  const int spacing = panel->layout() ? std::max(panel->layout()->spacing(), 0) : 0;
  const int textWidth = bar->fontMetrics().horizontalAdvance(bar->format()) + kBarTextPadding;
  const int needed = margins.left() + std::max(textWidth, bar->minimumSizeHint().width()) +
                     spacing + cancelButton_->sizeHint().width() + margins.right();
  panel->setMinimumWidth(std::max({panelMinimumWidth_, panel->minimumWidth(), needed}));
}

void AgpsProgress::ShowMessage(const std::string& text) {
  End();
  if (text.empty()) return;  // stopped by the user, who knows why
  outer_.ShowMessage(text);
}

void AgpsProgress::Pump() {
  if (running_) {
    outer_.PumpWithInput();
  } else {
    outer_.Pump();
  }
}

bool AgpsProgress::eventFilter(QObject* watched, QEvent* event) {
  if (!running_ || !IsUserInput(event->type()) || LetThrough(watched, event)) return false;
  // The Quit shortcut asks whether to stop the update, whatever holds the keyboard.
  if (event->type() == QEvent::KeyPress && quitAction_ && quitAction_->isEnabled() &&
      !QApplication::activeModalWidget()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (QKeySequence(key->keyCombination()) == quitAction_->shortcut()) quitAction_->trigger();
  }
  return true;
}

bool AgpsProgress::LetThrough(QObject* watched, QEvent* event) const {
  // A box of the update or the quit question takes all its input, its mnemonics too.
  if (QWidget* modal = QApplication::activeModalWidget()) return Inside(watched, modal);
  if (event->type() == QEvent::Shortcut) return watched == quitAction_;
  return cancelButton_ && cancelButton_->isEnabled() && Inside(watched, cancelButton_) &&
         event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease;
}

}  // namespace kv
