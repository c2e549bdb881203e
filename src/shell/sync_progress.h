// The feedback of the library's sync after a connect: the main window's own, and, once the sync
// has run for a moment (a first sync of a full logger takes a minute on a real unit's link), a
// box with its progress and Cancel. The sync is a long job (LongJob): the box's Cancel is the
// only input taken, and the ways out ask whether to stop it and quit. Cancel ends the read at its
// next chunk; what was read by then is kept in the library and the next sync goes on from there.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include "link/feedback.h"
#include "shell/long_job.h"
#include "shell/shell_feedback.h"

class QProgressDialog;
class QWidget;

namespace kv {

// The box's object name, for the tests that press its Cancel.
inline constexpr const char* kSyncProgressBox = "syncProgressBox";

class SyncProgress : public ForwardingFeedback {
 public:
  SyncProgress(QWidget* parent, ShellFeedback& outer, const QString& text);
  ~SyncProgress() override;

  // What the procedures say while the sync runs ("Fail to send data") is held, to be told in
  // the one message that says how the sync ended.
  void ShowMessage(const std::string& text) override;
  // The box goes; the held messages and `ending` (either may be empty) are told in one box.
  // `unitGone`: the unit was pulled out, which `ending` tells: the link's words are left out.
  void Tell(const std::string& ending, bool unitGone = false);
  void SetProgress(int percent) override;
  void Pump() override;
  bool Cancelled() const override;

 private:
  void ShowBoxWhenDue();

  QWidget* parent_;
  QString text_;
  QElapsedTimer running_;
  QPointer<QProgressDialog> box_;
  int percent_ = 0;
  bool cancelled_ = false;
  std::string held_;
  LongJob job_;
};

}  // namespace kv
