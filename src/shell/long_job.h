// A long job of the desktop program (a procedure waiting on the unit, a job on the background
// thread, the geotag write) holds the program's input while it runs: the windows stay painted,
// but the only input let through is the job's own box or Cancel button, the boxes the job or
// the quit question open, and the ways out. Quit (Ctrl+Q), the main window's close button and
// a close of the job's box (Alt+F4) all become a close of the main window, where the quit guard
// asks the one question whether to stop the job and quit.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace kv {

class LongJob {
 public:
  // `anyWidget`: a widget of the main window the job runs in.
  explicit LongJob(QWidget* anyWidget);
  ~LongJob();
  LongJob(const LongJob&) = delete;
  LongJob& operator=(const LongJob&) = delete;

  // The job's own box or Cancel button takes its input; closing the box asks to quit.
  void LetThrough(QWidget* widget);
  // Ends the hold before the job's scope does (its message follows).
  void End();

  // True while any job runs.
  static bool Running();

 private:
  friend class LongJobHold;
  QPointer<QWidget> window_;
  QList<QPointer<QWidget>> letThrough_;
  bool running_ = true;
};

// The keys of Quit, answered even while a job holds the input.
QKeySequence QuitKeys();

}  // namespace kv
