// The AGPS update in the main window, stopped half-way by its Cancel button, by Quit (Ctrl+Q) or
// by closing the window: each ends through the update's cleanup (pass-through left, receiver
// powered down) and the program is not held up. The EPO server and the connectivity probe are
// loopback HTTP servers.
#include <stdlib.h>

#include <QDir>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <string>

#include "agps/epo_packet.h"
#include "agps/http_test_server.h"
#include "protocol/messages.h"
#include "shell/quit_guard.h"
#include "shell/shell_feedback.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

enum class Way { CancelButton, QuitKey, CloseWindow, QuitKeyThenKeepGoing };

struct StopCase {
  const char* name;
  Way way;
};

class AgpsStopTest : public ::testing::TestWithParam<StopCase> {
 protected:
  void SetUp() override {
    ::setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(epoServer.Start());
    ASSERT_TRUE(probeServer.Start());
    probeServer.SetRoute("/", {});
    epoServer.SetRoute("/EPO/MTK14.EPO",
                       {std::string(kEpoFileSize, '\x01'), 200, std::string::npos, 16384, 0, {}});
    ::setenv("KVCONFIG_EPO_URL", epoServer.Url().c_str(), 1);
    ::setenv("KVCONFIG_PROBE_URL", (probeServer.Url() + "/").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("KVCONFIG_EPO_URL");
    ::unsetenv("KVCONFIG_PROBE_URL");
  }

  test::HttpTestServer epoServer;
  test::HttpTestServer probeServer;
};

TEST_P(AgpsStopTest, EndsThroughTheCleanup) {
  const Way way = GetParam().way;
  ShellSession s;
  s.sim.SetEpoState(0, 0);  // no data: the update downloads and uploads
  ASSERT_TRUE(s.ConnectUnit());
  MainWindow& w = *s.window;
  QuitGuard guard(&w, static_cast<ShellFeedback&>(w.Feedback()), s.dialogs);
  w.show();
  s.sim.ClearRequests();
  s.dialogs.confirmAnswers = {
      {way == Way::QuitKeyThenKeepGoing ? ConfirmAnswer::Cancel : ConfirmAnswer::Proceed, -1}};

  // A button of another window: its clicks are held while the update runs.
  QPushButton other(QStringLiteral("Other"));
  int otherClicks = 0;
  QObject::connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });
  other.show();

  // Once packets reach the receiver, the update is stopped the case's way.
  bool cancelShown = false;
  bool commandsHeld = false;
  bool barTextFits = false;
  QTimer stopper;
  stopper.setInterval(20);
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    if (s.sim.EpoData().size() < 20 * kEpoPacketData) return;
    stopper.stop();
    cancelShown = w.agpsCancelButton->isVisible() && w.agpsCancelButton->isEnabled();
    commandsHeld = !w.menuBar()->isEnabled();
    barTextFits = w.progressBar->width() >=
                  w.progressBar->fontMetrics().horizontalAdvance(w.progressBar->format());
    QTest::mouseClick(&other, Qt::LeftButton);
    if (way == Way::CancelButton) {
      QDir().mkpath(KV_SCREENSHOT_DIR);
      w.grab().save(KV_SCREENSHOT_DIR "/agps_cancel.png");
    }
    switch (way) {
      case Way::CancelButton:
        QTest::mouseClick(w.agpsCancelButton, Qt::LeftButton);
        break;
      case Way::QuitKey:
      case Way::QuitKeyThenKeepGoing:
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        break;
      case Way::CloseWindow:
        w.close();
        break;
    }
  });
  stopper.start();
  w.Action("downloadAgpsAction")->trigger();  // returns once the update has ended

  EXPECT_TRUE(cancelShown);
  EXPECT_TRUE(commandsHeld);
  EXPECT_TRUE(barTextFits) << "the bar's text is not cut by the button beside it";
  const std::vector<std::vector<uint8_t>> requests = s.sim.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back()[0], PID_GPS_OFF) << "the receiver is powered down";
  EXPECT_EQ(s.sim.PassThroughExits(), 1);
  EXPECT_FALSE(w.agpsCancelButton->isVisible());
  EXPECT_FALSE(w.progressBar->isVisible());
  EXPECT_EQ(s.dialogs.confirmations.size(), way == Way::CancelButton ? 0 : 1);
  if (way == Way::QuitKeyThenKeepGoing) {
    EXPECT_EQ(s.sim.EpoClosingPackets(), 1);
    EXPECT_EQ(s.dialogs.messages, QStringList{"Successfully updated AGPS."});
    EXPECT_TRUE(w.isVisible());
  } else {
    EXPECT_EQ(s.sim.EpoClosingPackets(), 0);
    EXPECT_LT(s.sim.EpoData().size(), 598u * kEpoPacketData);
    EXPECT_TRUE(s.dialogs.messages.isEmpty()) << s.dialogs.messages.join("|").toStdString();
    // Cancel leaves the program open and usable; a quit closes it.
    EXPECT_TRUE(testing::WaitFor([&] { return w.isVisible() == (way == Way::CancelButton); }));
  }
  EXPECT_TRUE(w.menuBar()->isEnabled());
  EXPECT_EQ(otherClicks, 0) << "input held during the update";
  QTest::mouseClick(&other, Qt::LeftButton);
  EXPECT_EQ(otherClicks, 1) << "and let through again once it has ended";
}

const StopCase kStopCases[] = {
    {"CancelButton", Way::CancelButton},
    {"QuitKey", Way::QuitKey},
    {"CloseWindow", Way::CloseWindow},
    {"QuitKeyAnsweredCancel", Way::QuitKeyThenKeepGoing},
};

INSTANTIATE_TEST_SUITE_P(Ways, AgpsStopTest, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
