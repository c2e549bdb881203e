#include "shell/shell_feedback.h"

#include <QApplication>
#include <QCursor>
#include <QProgressBar>

#include "shell/long_job.h"
#include "shell/user_dialogs.h"

namespace kv {

ShellFeedback::~ShellFeedback() {
  while (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

void ShellFeedback::ShowMessage(const std::string& text) {
  if (stopRequested_) return;  // the program is closing: no box holds it up
  if (beforeMessage_) beforeMessage_();
  ++messageCount_;
  ++messageDepth_;
  dialogs_.Show(QString::fromStdString(text));
  --messageDepth_;
  if (afterMessage_) afterMessage_();
}

void ShellFeedback::ShowProgress(bool visible) {
  progressBar_->setVisible(visible);
  if (visible) progressBar_->repaint();
}

void ShellFeedback::SetProgress(int percent) {
  progressBar_->setValue(percent);
  if (progressBar_->isVisible()) progressBar_->repaint();
}

void ShellFeedback::SetProgressText(const std::string& text) {
  progressBar_->setFormat(QString::fromStdString(text));
  progressBar_->setTextVisible(!text.empty());
  if (progressBar_->isVisible()) progressBar_->repaint();
}

// Busy and default do not nest: the procedures set the hourglass and restore the default
// cursor, whatever came before.
void ShellFeedback::SetBusyCursor(bool busy) {
  if (busy && busyDepth_ == 0) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    busyDepth_ = 1;
  } else if (!busy && busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    busyDepth_ = 0;
  }
}

void ShellFeedback::Pump() {
  ++pumpDepth_;
  // The input is held but for the ways out, which ask to stop the procedure.
  LongJob job(progressBar_);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --pumpDepth_;
}

}  // namespace kv
