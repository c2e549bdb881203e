// Action > Back Up KV-70… and Action > Restore… in the main window, against the simulated
// unit: the dialogs asked, the questions before writing, and what the unit holds afterwards.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "backup/backup_fixture.h"
#include "backup/unit_backup.h"
#include "shell/confirmation.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

// A failed ASSERT here returns only from this helper, not from the calling test, which then goes
// on with whatever file exists at that path.
void WriteBackup(const QString& path, const UnitBackup& backup) {
  std::vector<uint8_t> archive;
  ASSERT_TRUE(EncodeBackup(backup, &archive));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(archive.data()), static_cast<qint64>(archive.size()));
}

// Both actions start disabled and become enabled only once ConnectUnit has linked the simulated
// unit.
TEST(BackupCommandsTest, OfferedOnlyWhileConnected) {
  ShellSession s;
  EXPECT_FALSE(s.window->Action("backUpAction")->isEnabled());
  EXPECT_FALSE(s.window->Action("restoreAction")->isEnabled());
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_TRUE(s.window->Action("backUpAction")->isEnabled());
  EXPECT_TRUE(s.window->Action("restoreAction")->isEnabled());
}

TEST(BackupCommandsTest, BackUpThenRestoreThroughTheMenu) {
  ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  QTemporaryDir dir;
  const QString path = dir.filePath("unit.tar.gz");
  // Queued as the answer to the next file dialog; the restore below queues the same path again
  // because each dialog takes its own answer.
  s.dialogs.paths = {path};
  s.window->Action("backUpAction")->trigger();
  ASSERT_EQ(s.dialogs.saveRequests.size(), 1);
  EXPECT_EQ(s.dialogs.saveTitles, QStringList{"Back up the KV-70"});
  // The save request starts with the file filter, then the suffix, then a default name that starts
  // with the connected serial padded to nine digits, the same 000012345 the restore question
  // shows.
  EXPECT_TRUE(
      s.dialogs.saveRequests[0].startsWith("KV-70 Backups (*.tar.gz)|tar.gz|kv70-000012345-"))
      << s.dialogs.saveRequests[0].toStdString();
  EXPECT_EQ(s.dialogs.messages.last(), "Backup saved: " + path);
  UnitBackup backup;
  BackupProblem problem;
  ASSERT_TRUE(ReadBackupFile(path.toStdString(), &backup, &problem));

  // The changes make each setting differ from the saved backup, so the restore below has changes
  // to list.
  s.window->onConnect();  // disconnect, change the unit, connect again
  test::ChangeUnit(s.sim);
  ASSERT_TRUE(s.ConnectUnit());
  // Only requests sent from here on, those of the restore, are kept in the record.
  s.sim.ClearRequests();
  s.dialogs.paths = {path};
  // The second field is an offer index, used only with the Offer kind; Proceed ignores it.
  s.dialogs.confirmAnswers = {ConfirmAnswer{ConfirmAnswer::Proceed, -1}};
  s.window->Action("restoreAction")->trigger();
  ASSERT_EQ(s.dialogs.confirmations.size(), 1);
  // Each line reads as the value on the changed unit, then an arrow, then the value the backup
  // will write back.
  EXPECT_TRUE(s.dialogs.confirmations[0].startsWith(
      "Write these changes to the KV-70 now?\n"
      "These changes will be written to the KV-70:\n  User name: Bob → USER\n"
      "  Language: 日本語 → English\n  Time zone: GMT- 05:00 → GMT+ 08:00\n"
      "  Distance unit: miles → km\n  Logger interval: 2 → 5\n"))
      << s.dialogs.confirmations[0].toStdString();
  EXPECT_EQ(s.dialogs.lastConfirmation.proceedCaption, "Replace");
  EXPECT_EQ(s.dialogs.messages.last(), "Successfully restored.");
  // The expected values come from the file as it was read back from disk, so the stored archive
  // itself is what gets checked.
  test::ExpectUnitHolds(s.sim, backup);
  EXPECT_EQ(s.window->StatusPanelText(0), "USER");
}

// A unit reporting a language it cannot be given: the backup says a restore leaves it out,
// and a restore through the menu lists it before asking and writes all the rest.
TEST(BackupCommandsTest, ValueTheUnitCannotTakeIsNamedAndLeftOut) {
  ShellSession s;
  DeviceSettings settings = s.sim.Settings();
  // Ten is one past the top of the 0 to 9 range the messages below quote.
  settings.language = 10;
  s.sim.SetSettings(settings);
  ASSERT_TRUE(s.ConnectUnit());
  QTemporaryDir dir;
  const QString path = dir.filePath("unit.tar.gz");
  s.dialogs.paths = {path};
  s.window->Action("backUpAction")->trigger();
  // The same text follows the backup's saved message and, after the change list, the restore's
  // confirmation.
  const QString held =
      "The KV-70 cannot take these back; a restore leaves them as they are:\n"
      "  Language: 10 is outside 0 to 9";
  EXPECT_EQ(s.dialogs.messages.last(), "Backup saved: " + path + "\n" + held);

  s.window->onConnect();
  test::ChangeUnit(s.sim);
  ASSERT_TRUE(s.ConnectUnit());
  s.dialogs.paths = {path};
  s.dialogs.confirmAnswers = {ConfirmAnswer{ConfirmAnswer::Proceed, -1}};
  s.window->Action("restoreAction")->trigger();
  ASSERT_EQ(s.dialogs.confirmations.size(), 1);
  EXPECT_TRUE(s.dialogs.confirmations[0].contains("\n  Time zone: GMT- 05:00 → GMT+ 08:00\n"))
      << s.dialogs.confirmations[0].toStdString();
  EXPECT_TRUE(
      s.dialogs.confirmations[0].contains("\n  Plan Track 2: 40 points → empty\n" + held + "\n\n"))
      << s.dialogs.confirmations[0].toStdString();
  EXPECT_EQ(s.dialogs.messages.last(), "Successfully restored.");
  EXPECT_EQ(s.sim.Settings(), (DeviceSettings{3, 16, 0, 5, 3}));
  EXPECT_EQ(test::UnitName(s.sim), "USER");
}

TEST(BackupCommandsTest, AnsweringNoWritesNothing) {
  ShellSession s;
  QTemporaryDir dir;
  const QString path = dir.filePath("unit.tar.gz");
  // Serial 999 differs from the connected 000012345, which makes the restore ask about the other
  // unit first.
  UnitBackup other = test::DemoBackup();
  other.serialNumber = 999;
  // A language that differs from the unit's gives the restore a change to confirm once the serial
  // question is answered.
  other.settings.language = 4;
  WriteBackup(path, other);
  ASSERT_TRUE(s.ConnectUnit());
  // After this, WriteCount sees only what the two restores send.
  s.sim.ClearRequests();

  // Another unit's backup: asked first.
  s.dialogs.paths = {path};
  // No answer is queued; the single confirmation counted after the next run shows that this run
  // stopped at the serial question.
  s.window->Action("restoreAction")->trigger();
  ASSERT_EQ(s.dialogs.questions.size(), 1);
  EXPECT_TRUE(s.dialogs.questions[0].startsWith(
      "This backup was taken from another KV-70: SNO: 000000999\nThe connected unit is SNO: "
      "000012345."))
      << s.dialogs.questions[0].toStdString();
  // Yes to the other unit, Cancel to the changes.
  s.dialogs.paths = {path};
  s.dialogs.answers = {true};
  s.window->Action("restoreAction")->trigger();
  EXPECT_EQ(s.dialogs.questions.size(), 2);
  EXPECT_EQ(s.dialogs.confirmations.size(), 1);
  // Yes to the serial question still writes nothing, because the change confirmation had no
  // Proceed queued.
  EXPECT_EQ(test::WriteCount(s.sim), 0u);
}

TEST(BackupCommandsTest, DamagedFileIsRefusedBeforeAnyQuestion) {
  ShellSession s;
  QTemporaryDir dir;
  const QString path = dir.filePath("unit.tar.gz");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // These bytes are not an archive, so reading the file fails.
  file.write("not a backup");
  file.close();
  ASSERT_TRUE(s.ConnectUnit());
  s.sim.ClearRequests();
  s.dialogs.paths = {path};
  s.window->Action("restoreAction")->trigger();
  // The read runs before the serial comparison, so nothing is asked.
  EXPECT_TRUE(s.dialogs.questions.isEmpty());
  EXPECT_TRUE(s.dialogs.messages.last().startsWith("The backup file cannot be read: "));
  // Nothing is sent to the unit at all once the file fails to read.
  EXPECT_TRUE(s.sim.Requests().empty());
}

}  // namespace
}  // namespace kv
