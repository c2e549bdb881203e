/*
 * Wraps the main window's feedback for a sync. Progress and pumping pass straight through to the
 * outer feedback, while messages from the procedures are held until Tell joins them with the
 * ending into one message. The progress box with Cancel is created only once the sync has run
 * kQuietMs; that check happens on each SetProgress or Pump. The sync counts as cancelled when the
 * outer feedback is cancelled, the box's canceled signal has fired, or the box reports that it was
 * cancelled.
 */
#include "shell/sync_progress.h"

#include <QProgressDialog>

namespace kv {
namespace {

// A sync that finds little new ends within this: no box flashes up for it.
constexpr int kQuietMs = 400;

}  // namespace

SyncProgress::SyncProgress(QWidget* parent, ShellFeedback& outer, const QString& text)
    : ForwardingFeedback(outer), parent_(parent), text_(text), job_(parent) {
  running_.start();
}

SyncProgress::~SyncProgress() { delete box_; }

void SyncProgress::ShowMessage(const std::string& text) {
  if (!held_.empty()) held_ += "\n";
  held_ += text;
}

void SyncProgress::Tell(const std::string& ending, bool unitGone) {
  if (box_) box_->hide();
  job_.End();
  // A pulled unit drops the held link messages, so only the ending is told.
  std::string text = unitGone ? std::string() : held_;
  held_.clear();
  if (!text.empty() && !ending.empty()) text += "\n";
  text += ending;
  if (!text.empty()) outer_.ShowMessage(text);
}

void SyncProgress::SetProgress(int percent) {
  outer_.SetProgress(percent);
  percent_ = percent;
  ShowBoxWhenDue();
  if (box_) box_->setValue(percent);
}

void SyncProgress::Pump() {
  ShowBoxWhenDue();
  outer_.Pump();
}

bool SyncProgress::Cancelled() const {
  return outer_.Cancelled() || cancelled_ || (box_ && box_->wasCanceled());
}

void SyncProgress::ShowBoxWhenDue() {
  // Later calls find the box already made, so it is built only once per sync.
  if (box_ || running_.elapsed() < kQuietMs) return;
  box_ = new QProgressDialog(parent_);
  job_.LetThrough(box_);
  box_->setObjectName(kSyncProgressBox);
  box_->setLabelText(text_);
  box_->setRange(0, 100);
  box_->setAutoReset(false);
  box_->setAutoClose(false);
  box_->setMinimumDuration(0);
  QObject::connect(box_, &QProgressDialog::canceled, [this] { cancelled_ = true; });
  // The percent already reached is set before show, so a late box does not open at zero.
  box_->setValue(percent_);
  box_->show();
}

}  // namespace kv
