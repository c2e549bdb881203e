// The feedback of the library's sync after a connect: the main window's own, and, once the sync
// has run for a moment (a first sync of a full logger takes a minute on a real unit's link), a
// modal box with its progress and Cancel. Cancel ends the read at its next chunk; what was read
// by then is kept in the library and the next sync goes on from there.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include "link/feedback.h"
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

  // The box goes first: the message tells how the sync ended.
  void ShowMessage(const std::string& text) override;
  void SetProgress(int percent) override;
  // Lets the box's Cancel through as well: the box is modal, so nothing else takes input.
  void Pump() override;
  bool Cancelled() const override;

 private:
  void ShowBoxWhenDue();

  QWidget* parent_;
  ShellFeedback& shell_;
  QString text_;
  QElapsedTimer running_;
  QPointer<QProgressDialog> box_;
  int percent_ = 0;
  bool cancelled_ = false;
};

}  // namespace kv
