// Closing the main window while a long operation runs: the operation stops at its next step
// and the window closes once it has returned.
#include "shell/quit_guard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "protocol/messages.h"
#include "shell/shell_feedback.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

TEST(QuitGuardTest, ClosingTheWindowStopsALoggerReadFirst) {
  ShellSession s;
  std::vector<LoggerRecord> records(20000);  // 79 chunks
  s.sim.SetLoggerRecords(records);
  sim::Fault slow;
  slow.action = sim::FaultAction::Delay;
  slow.requestId = PID_SFM_READ;
  slow.count = 0;
  slow.delayMs = 100;
  s.sim.AddFault(slow);
  ASSERT_TRUE(s.ConnectUnit());
  QuitGuard guard(s.window.get(), static_cast<ShellFeedback&>(s.window->Feedback()), s.dialogs);
  s.dialogs.confirmAnswers = {{ConfirmAnswer::Proceed, -1}};  // stop it and quit
  s.window->show();

  QTemporaryDir folder;
  const QString path = folder.filePath("logger.csv");
  s.dialogs.paths = {path};
  QTimer::singleShot(400, s.window.get(), [&] { s.window->close(); });
  s.window->Action("loggerCsvAction")->trigger();

  int reads = 0;
  for (const auto& request : s.sim.Requests()) reads += request[0] == PID_SFM_READ;
  EXPECT_LT(reads, 79);
  EXPECT_EQ(s.dialogs.confirmations.size(), 1);
  EXPECT_TRUE(s.dialogs.messages.isEmpty()) << s.dialogs.messages.join("|").toStdString();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(testing::WaitFor([&] { return !s.window->isVisible(); }));
}

}  // namespace
}  // namespace kv
