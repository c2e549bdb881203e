#include "shell/agps_progress.h"

#include <QAbstractButton>
#include <QLayout>
#include <QProgressBar>
#include <QWidget>
#include <algorithm>

namespace kv {
namespace {

// Room around the bar's text for its frame.
constexpr int kBarTextPadding = 16;

}  // namespace

AgpsProgress::AgpsProgress(ShellFeedback& outer, QAbstractButton* cancelButton)
    : outer_(outer), cancelButton_(cancelButton), job_(cancelButton) {
  cancelButton_->setEnabled(true);
  if (QWidget* panel = cancelButton_->parentWidget()) panelMinimumWidth_ = panel->minimumWidth();
  FitPanel();
  cancelButton_->show();
  connect(cancelButton_, &QAbstractButton::clicked, this, [this] {
    cancelled_ = true;
    cancelButton_->setEnabled(false);  // the cleanup still takes a few seconds
  });
  job_.LetThrough(cancelButton_);
}

AgpsProgress::~AgpsProgress() { End(); }

void AgpsProgress::End() {
  if (!running_) return;
  running_ = false;
  job_.End();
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

void AgpsProgress::Pump() { outer_.Pump(); }

}  // namespace kv
