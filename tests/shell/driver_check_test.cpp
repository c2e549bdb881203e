// The driver check: the udev rule in a rules folder counts as installed; the installer sits
// in driver/ beside the program.
#include "shell/driver_check.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell_fixture.h"

namespace kv {
namespace {

TEST(DriverCheckTest, RuleInARulesFolderCountsAsInstalled) {
  QTemporaryDir rules;
  DriverEnvironment environment;
  // The temporary folder is the only rule folder given to the check.
  environment.ruleFolders = {rules.path().toStdString()};
  // The rule file is created empty, so its presence alone is what the check counts.
  QFile rule(rules.filePath(kUdevRuleName));
  ASSERT_TRUE(rule.open(QIODevice::WriteOnly));
  rule.close();
  EXPECT_TRUE(DriverInstalled(environment));
}

TEST(DriverCheckTest, InstallerAndRuleShipBesideTheProgram) {
  // The installer path is the program's folder joined with driver/install-udev-rule.sh.
  EXPECT_EQ(DriverInstallerPath("/opt/kv"), "/opt/kv/driver/install-udev-rule.sh");
  EXPECT_TRUE(QFile::exists(KV_SHELL_BINARY_DIR "/driver/install-udev-rule.sh"));
  QFile rule(KV_SHELL_BINARY_DIR "/driver/99-kv70.rules");
  ASSERT_TRUE(rule.open(QIODevice::ReadOnly));
  const QByteArray text = rule.readAll();
  // Each fragment must appear somewhere in the shipped rule; their order and the rest of the file
  // are not checked.
  for (const char* part :
       {"ATTRS{idVendor}==\"0483\"", "ATTRS{idProduct}==\"5740\"", "GROUP=\"dialout\"",
        "MODE=\"0660\"", "ENV{ID_MM_DEVICE_IGNORE}=\"1\""}) {
    EXPECT_TRUE(text.contains(part)) << part;
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The check as the main window runs it at start, with the driver missing.
class StartupDriverCheckTest : public ::testing::Test {
 protected:
  // The destructor sets the variable back to 0, so tests outside this fixture see 0.
  StartupDriverCheckTest() { setenv("KVCONFIG_DRIVER_CHECK", "1", 1); }
  ~StartupDriverCheckTest() override { setenv("KVCONFIG_DRIVER_CHECK", "0", 1); }

  // The check runs while the window is being built, so by the time the window is destroyed at the
  // end of this scope, dialogs_ holds what it asked and reported.
  void Start(const QString& programPath) {
    ShellOptions options;
    options.dialogs = &dialogs_;
    options.enumeratePorts = [] { return std::vector<std::string>{}; };
    options.programPath = programPath;
    options.driverInstalled = [] { return false; };
    MainWindow window(options);
  }
  testing::RecordingDialogs dialogs_;
};

TEST_F(StartupDriverCheckTest, MissingInstallerIsReportedWithItsPath) {
  QTemporaryDir folder;
  // The temporary folder has no driver/ subfolder, so the installer is missing and its full path
  // is reported instead of a question being asked.
  Start(folder.filePath("kvconfig"));
  EXPECT_EQ(dialogs_.messages, QStringList{"Failed to open the file: " +
                                           folder.filePath("driver/install-udev-rule.sh")});
  EXPECT_TRUE(dialogs_.questions.isEmpty());
}

TEST_F(StartupDriverCheckTest, PresentInstallerIsOffered) {
  // The offer is answered No, so the installer is only offered and never run.
  dialogs_.answers = {false};
  Start(KV_SHELL_BINARY_DIR "/kvconfig");
  EXPECT_EQ(dialogs_.questions, QStringList{"Install KV-70 driver?"});
  EXPECT_TRUE(dialogs_.messages.isEmpty());
}

}  // namespace
}  // namespace kv
