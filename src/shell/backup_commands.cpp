/*
 * Holds the backup and restore commands and the MainWindow slots that run them. A backup asks for
 * a save path, whose suggested name comes from the unit's serial number and the current time, then
 * hands the work to BackUpUnit. A restore reads and checks the file, then drives RestoreBackup
 * with two question callbacks. One asks about a backup made on another unit. The other lists the
 * changes, with each setting given in the settings dialog's words, and asks before writing. After
 * a restore that ended as Restored or Failed, the caller's callback refreshes what the window
 * shows about the unit.
 */
#include "shell/backup_commands.h"

#include <QCoreApplication>
#include <QString>
#include <ctime>

#include "backup/restore.h"
#include "backup/unit_backup.h"
#include "link/feedback.h"
#include "link/string_table.h"
#include "protocol/messages.h"
#include "shell/confirmation.h"
#include "shell/main_window.h"
#include "shell/settings_dialog.h"
#include "shell/shell_feedback.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

// This file's texts, under the context the translation sources know them by.
struct Texts {
  // Gives Texts a tr() whose translation context is kv::BackupCommands, although no such class
  // exists here.
  Q_DECLARE_TR_FUNCTIONS(kv::BackupCommands)
};

QString Text(int id) { return QString::fromStdString(LoadText(id)); }

QString SerialText(uint32_t serial) { return QString::fromStdString(SerialNumberText(serial)); }

// A setting's value as the settings dialog's list names it ("日本語", "GMT+ 09:00", "miles");
// a number the list does not hold stays a number.
std::string SettingWords(BackupValue setting, int value) {
  QStringList names;
  switch (setting) {
    case BackupValue::Language:
      names = SettingsDialog::LanguageNames();
      break;
    case BackupValue::DistanceUnit:
      names = SettingsDialog::DistanceUnitNames();
      break;
    case BackupValue::TimeZone:
      // Time zones are formatted directly rather than looked up in a list.
      return SettingsDialog::TimeZoneText(value).toStdString();
    default:
      break;
  }
  // A value outside the list stays a number: a language value of 7 with three names gives "7".
  if (value < 0 || value >= names.size()) return std::to_string(value);
  return names[value].toStdString();
}

// The plan's settings in the dialog's words.
RestorePlan InOwnersWords(RestorePlan plan) {
  for (RestoreChange& change : plan.changes) {
    // A change that is not tied to a setting keeps the before and after text it already has.
    if (!change.setting) continue;
    change.before = SettingWords(*change.setting, change.beforeValue);
    change.after = SettingWords(*change.setting, change.afterValue);
  }
  return plan;
}

}  // namespace

bool BackUpCommand(DeviceState& state, Feedback& feedback, UserDialogs& dialogs) {
  const QString name = QString::fromStdString(
      BackupFileName(state.serialNumber, static_cast<int64_t>(std::time(nullptr))));
  const QString path =
      dialogs.SaveFileName(Texts::tr("Back up the KV-70"), Texts::tr("KV-70 Backups (*.tar.gz)"),
                           QStringLiteral("tar.gz"), name);
  // An empty path means the save dialog was cancelled, so nothing is read from the unit.
  if (path.isEmpty()) return false;
  return BackUpUnit(state, path.toStdString(), feedback);
}

void RestoreCommand(DeviceState& state, Feedback& feedback, UserDialogs& dialogs,
                    const std::function<void()>& restored) {
  const QString path = dialogs.OpenFileName(Texts::tr("KV-70 Backups (*.tar.gz *.tar)"));
  if (path.isEmpty()) return;
  UnitBackup backup;
  BackupProblem problem;
  // If the file cannot be read, the problem is described and the unit is never contacted.
  if (!ReadBackupFile(path.toStdString(), &backup, &problem)) {
    feedback.ShowMessage(DescribeProblem(problem));
    return;
  }
  RestoreQuestions questions;
  // Both lambdas capture locals by reference, which holds because RestoreBackup calls them only
  // before this function returns.
  questions.otherUnit = [&](uint32_t backupSerial, uint32_t unitSerial) {
    return dialogs.Ask(Text(kTextBackupOtherUnit) + SerialText(backupSerial) + "\n" +
                       Texts::tr("The connected unit is %1. Restore this backup to it anyway?")
                           .arg(SerialText(unitSerial)));
  };
  questions.writeChanges = [&](const RestorePlan& plan) {
    // Asked as every question before the unit's data is replaced.
    Confirmation question;
    question.question = Texts::tr("Write these changes to the KV-70 now?");
    question.AddLine(QString::fromStdString(DescribeChanges(InOwnersWords(plan), " → ")));
    // The empty line separates the list of changes from the note that follows it.
    question.AddLine(QString());
    question.AddLine(
        Texts::tr("Recorded tracks and the data logger stay in the backup; the unit records them "
                  "itself."));
    question.proceedCaption = ReplaceCaption();
    return Confirm(dialogs, question);
  };
  switch (RestoreBackup(state, backup, kRestoreAll, questions, feedback)) {
    case RestoreOutcome::Restored:
    // Failed also triggers the refresh, because steps that finished before the failure may already
    // have changed the unit.
    case RestoreOutcome::Failed:  // earlier steps may have changed the unit
      if (restored) restored();
      break;
    case RestoreOutcome::Refused:
    case RestoreOutcome::Unchanged:
    case RestoreOutcome::Declined:
      break;
  }
}

void MainWindow::onBackUp() { BackUpCommand(state_, *feedback_, *dialogs_); }

void MainWindow::onRestore() {
  // The planned tracks are read before the question, which may be answered No.
  NotingReads([this] {
    RestoreCommand(state_, *feedback_, *dialogs_, [this] {
      // The status panel shows the user name held in state_ after the restore, and then the map
      // pages are applied again.
      SetStatusPanel(0, QString::fromStdString(UserNameText(state_.userName)));
      ReapplyMapPages();
    });
  });
}

}  // namespace kv
