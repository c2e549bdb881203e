#include "shell/background_work.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

#include "link/feedback.h"
#include "shell/long_job.h"

namespace kv {
namespace {

// Most jobs end within this: no box flashes up for them.
constexpr int kQuietMs = 250;
constexpr int kTickMs = 40;

}  // namespace

bool RunInBackground(QWidget* parent, const QString& text, const Feedback& feedback,
                     const std::function<void(BackgroundWork&)>& job) {
  BackgroundWork work;
  std::unique_ptr<QThread> thread(QThread::create([&] { job(work); }));
  thread->start();
  if (!thread->wait(QDeadlineTimer(kQuietMs))) {
    // The box's Cancel is all the input taken; the ways out ask to stop the job and quit.
    LongJob hold(parent);
    QProgressDialog box(parent);
    hold.LetThrough(&box);
    box.setObjectName(kBackgroundWorkBox);
    box.setLabelText(text);
    box.setRange(0, 0);
    box.setAutoReset(false);
    box.setAutoClose(false);
    box.setMinimumDuration(0);
    QObject::connect(&box, &QProgressDialog::canceled, [&] { work.stop = true; });
    // The job's end is seen by polling, so that it cannot slip by before the loop runs.
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      if (feedback.Cancelled() || box.wasCanceled()) work.stop = true;
      if (thread->isFinished()) loop.quit();
      const int percent = work.percent;
      if (percent >= 0 && box.maximum() == 0) box.setRange(0, 100);
      if (percent >= 0 && !work.stop) box.setValue(percent);
    });
    tick.start(kTickMs);
    box.show();
    if (!thread->isFinished()) loop.exec();
    // The loop also ends when the program quits: the job is then asked to stop.
    if (!thread->isFinished()) work.stop = true;
  }
  thread->wait();
  return !work.stop && !feedback.Cancelled();
}

}  // namespace kv
