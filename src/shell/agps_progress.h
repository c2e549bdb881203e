// The feedback of the AGPS update in the main window: the window's own, with a Cancel button
// beside the progress bar. The update is a long job (LongJob): the only input let through is
// that Cancel, the ways out and the boxes the update or the quit question open, so that no
// other command can start while the unit is in pass-through. Cancel and a
// confirmed quit end the update through its cleanup (pass-through left, receiver powered down).
#pragma once

#include <QObject>
#include <QPointer>

#include "link/feedback.h"
#include "shell/long_job.h"
#include "shell/shell_feedback.h"

class QAbstractButton;

namespace kv {

class AgpsProgress : public QObject, public Feedback {
 public:
  AgpsProgress(ShellFeedback& outer, QAbstractButton* cancelButton);
  ~AgpsProgress() override;

  // The Cancel button goes first; an update that was stopped ends without a box.
  void ShowMessage(const std::string& text) override;
  void ShowProgress(bool visible) override { outer_.ShowProgress(visible); }
  void SetProgress(int percent) override { outer_.SetProgress(percent); }
  void SetProgressText(const std::string& text) override;
  void SetBusyCursor(bool busy) override { outer_.SetBusyCursor(busy); }
  void ShowDetail(const std::string& text) override { outer_.ShowDetail(text); }
  void Pump() override;
  bool Cancelled() const override { return cancelled_ || outer_.Cancelled(); }

 private:
  // Hides the Cancel button and lets all input through again.
  void End();
  void FitPanel();

  ShellFeedback& outer_;
  QPointer<QAbstractButton> cancelButton_;
  LongJob job_;
  int panelMinimumWidth_ = 0;  // the panel's own, given back at the end
  bool cancelled_ = false;
  bool running_ = true;
};

}  // namespace kv
