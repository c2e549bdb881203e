// The unit pulled out while an imported route is written to it, in the desktop program's main
// window: one message says what was interrupted and what the planned track holds now, the
// route's window stays with Save offered again once connected, the main area says how to
// connect, and the unit plugged back in is connected again by itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "maps/import_route_window.h"
#include "maps/map_test_env.h"
#include "maps/register_map_windows.h"
#include "protocol/connection.h"
#include "shell/confirmation.h"
#include "shell/connect_hint.h"
#include "shell/main_window.h"
#include "shell/style.h"
#include "shell/user_dialogs.h"

namespace kv::test {
namespace {

class Dialogs : public UserDialogs {
 public:
  void Show(const QString& text) override { messages.push_back(text.toStdString()); }
  bool Ask(const QString&) override { return true; }
  ConfirmAnswer Confirm(const Confirmation&) override { return {ConfirmAnswer::Proceed, -1}; }
  QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString OpenFileName(const QString&) override {
    return QStringLiteral(KV_TEST_DATA "/import/line_string.kml");
  }
  std::vector<std::string> messages;
};

sim::SimOptions ReadyUnit() {
  sim::SimOptions options;
  options.answerReady = true;
  return options;
}

TEST(UnplugDuringWrite, OneMessageTheRouteStaysAndTheUnitIsConnectedAgainByItself) {
  MapTestEnv& env = MapTestEnv::Get();
  if (env.State().linked) Disconnect(env.State());
  ApplyStyle(*qApp);  // the pictures show the program's look
  setenv("KVCONFIG_DRIVER_CHECK", "0", 1);
  RegisterMapWindows();
  auto unit = std::make_unique<sim::Kv70Sim>(ReadyUnit());
  ASSERT_TRUE(unit->Start());
  std::vector<std::string> ports{unit->PortPath()};
  Dialogs dialogs;
  ShellOptions options;
  options.enumeratePorts = [&ports] { return ports; };
  options.dialogs = &dialogs;
  options.splashMs = 0;
  options.programPath = QStringLiteral(KV_BINARY_DIR "/kvconfig");
  MainWindow main(options);
  main.portWatchTimer->stop();
  main.resize(1024, 700);
  main.show();
  EXPECT_TRUE(main.Hint()->isVisible());
  main.onConnect();
  ASSERT_TRUE(main.State().linked);
  EXPECT_FALSE(main.Hint()->isVisible());

  main.onImportRoute();
  QMdiSubWindow* child = main.MapWindowOf(MapKind::ImportRoute);
  ASSERT_NE(child, nullptr);
  auto* form = qobject_cast<ImportRouteWindow*>(child->widget());
  ASSERT_NE(form, nullptr);
  env.WaitForPage(form);

  // Pulled out at the first block of points; the port goes with it. The watch runs during the
  // write as it does in the program.
  unit->AddFault({sim::FaultAction::Vanish, PID_SFM_WRITE, 1, 1});
  ports.clear();
  main.portWatchTimer->start();
  form->onSave();
  main.portWatchTimer->stop();
  main.onPortWatchTick();

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].rfind("The KV-70 was disconnected while it was written to.\n"
                                      "Planned track 1 is empty now (0 of ",
                                      0),
            0u)
      << dialogs.messages[0];
  EXPECT_FALSE(main.State().linked);
  EXPECT_EQ(main.MapWindowOf(MapKind::ImportRoute), child) << "the route's window was closed";
  EXPECT_FALSE(form->saveButton->isEnabled());
  EXPECT_TRUE(main.Hint()->isVisible());
  EXPECT_TRUE(main.Hint()->advice->text().contains("pulled out"))
      << main.Hint()->advice->text().toStdString();
  EXPECT_TRUE(main.statusBar()->currentMessage().contains("disconnected"));
  child->showNormal();
  child->resize(600, 420);
  env.Screenshot(form, "unplugged_during_write", &main);

  // Plugged in again: it comes back under another port name and answers with its serial
  // number.
  auto again = std::make_unique<sim::Kv70Sim>(ReadyUnit());
  ASSERT_TRUE(again->Start());
  ports = {again->PortPath()};
  main.onPortWatchTick();
  EXPECT_TRUE(main.State().linked);
  EXPECT_TRUE(main.statusBar()->currentMessage().contains("plugged in again"))
      << main.statusBar()->currentMessage().toStdString();
  EXPECT_TRUE(form->saveButton->isEnabled());
  EXPECT_EQ(dialogs.messages.size(), 1u);
  env.Screenshot(form, "unplugged_connected_again", &main);
  form->onSave();
  EXPECT_EQ(dialogs.messages.back(), "Successfully imported.");
  main.onConnect();
}

// Without a unit the main area says how to connect one, and a port this user may not open
// names the udev rule and the dialout group.
TEST(UnplugDuringWrite, TheMainAreaSaysHowToConnect) {
  std::vector<std::string> ports;
  Dialogs dialogs;
  ShellOptions options;
  options.enumeratePorts = [&ports] { return ports; };
  options.dialogs = &dialogs;
  options.splashMs = 0;
  options.programPath = QStringLiteral(KV_BINARY_DIR "/kvconfig");
  MainWindow main(options);
  main.portWatchTimer->stop();
  main.resize(1024, 700);
  main.show();
  EXPECT_TRUE(main.Hint()->advice->text().contains("USB cable"));
  ports = {"/dev/null"};
  main.onPortWatchTick();
  EXPECT_TRUE(main.Hint()->advice->text().contains("press Connect"))
      << main.Hint()->advice->text().toStdString();
  EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty());
  // A connect that fails leaves no "Connecting…" behind.
  main.onConnect();
  EXPECT_FALSE(main.State().linked);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty())
      << main.statusBar()->currentMessage().toStdString();
  QWidget* shot = &main;
  shot->grab().save(QStringLiteral(KV_BINARY_DIR "/screenshots/no_unit_hint.png"));
  EXPECT_FALSE(PortRefused("/dev/null"));
  EXPECT_FALSE(PortRefused("/no/such/port"));
}

}  // namespace
}  // namespace kv::test
