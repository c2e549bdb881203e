// A long job of the desktop program (reading a large route file, running the converter,
// fitting a route) run on a thread of its own, so that the window stays painted and answers:
// after a moment a box shows what is done, how far it got, and Cancel. It is a long job
// (LongJob): the ways out ask whether to stop it and quit.
#pragma once

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

namespace kv {

class Feedback;

// Shared by the job's thread and the window's.
struct BackgroundWork {
  std::atomic<int> percent{-1};   // how far the job got, 0-100; -1 while it cannot tell
  std::atomic<bool> stop{false};  // the user cancelled, or the program is closing
};

// The box's object name, for the tests that press its Cancel.
inline constexpr const char* kBackgroundWorkBox = "backgroundWorkBox";

// Runs `job` on its own thread and returns once it has ended. After kQuietMs the box shows
// `text` over `parent` (busy while the job cannot tell how far it got). Cancel, or the
// program being asked to close (feedback.Cancelled()), sets `stop`, which the job looks at.
// True when the job ran to its end unasked to stop.
bool RunInBackground(QWidget* parent, const QString& text, const Feedback& feedback,
                     const std::function<void(BackgroundWork&)>& job);

}  // namespace kv
