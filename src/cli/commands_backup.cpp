// kvctl backup and restore: the whole unit to one file, and back.

#include <iostream>
#include <sstream>

#include "backup/restore.h"
#include "backup/unit_backup.h"
#include "cli/cli_common.h"
#include "link/string_table.h"
#include "protocol/messages.h"

namespace kv::cli {
namespace {

int RunBackup(const Invocation& in) {
  // minArgs and maxArgs of 1 guarantee that args[0] exists.
  const std::string path = in.args[0];
  // The output path is checked before the port is opened, so a bad path fails without any connect.
  if (auto status = CheckOutputArgument(in, path)) return *status;
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    return BackUpUnit(state, path, feedback);
  });
}

// "settings,name,pois,plans" as restore parts; nullopt for an unknown word.
std::optional<unsigned> ParseParts(const std::string& list) {
  // "settings,pois" gives kRestoreSettings | kRestorePois; a repeated word changes nothing, and
  // "settings,,pois" fails on its empty word.
  unsigned parts = 0;
  std::istringstream words(list);
  for (std::string word; std::getline(words, word, ',');) {
    if (word == "settings") {
      parts |= kRestoreSettings;
    } else if (word == "name") {
      parts |= kRestoreName;
    } else if (word == "pois") {
      parts |= kRestorePois;
    } else if (word == "plans") {
      parts |= kRestorePlans;
    } else {
      return std::nullopt;
    }
  }
  // An empty list yields no words, so parts stays 0 and the list is refused. A trailing comma as
  // in "pois," adds no empty word and passes.
  if (parts == 0) return std::nullopt;
  return parts;
}

int RunRestore(const Invocation& in) {
  // Without --only, every part is restored.
  unsigned parts = kRestoreAll;
  if (auto only = in.Option("only")) {
    auto parsed = ParseParts(*only);
    if (!parsed) return UsageError(in, "--only takes a list of settings, name, pois, plans");
    parts = *parsed;
  }
  const std::string path = in.args[0];
  UnitBackup backup;
  BackupProblem problem;
  // The whole file is read and checked before the connect, so a damaged file never opens the port;
  // its problem goes to stderr with exit status 1.
  if (!ReadBackupFile(path, &backup, &problem)) {
    std::cerr << DescribeProblem(problem) << "\n";
    return kExitFailure;
  }
  const bool force = in.Has("force");
  const bool dryRun = in.Has("dry-run");
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    // These callbacks are the two questions that RestoreBackup asks.
    RestoreQuestions questions;
    // Another unit's backup is written only with --force.
    questions.otherUnit = [&](uint32_t backupSerial, uint32_t unitSerial) {
      // With --force, another unit's backup is written without a message.
      if (force) return true;
      feedback.ShowMessage(LoadText(kTextBackupOtherUnit) + SerialNumberText(backupSerial));
      feedback.ShowMessage("The connected unit is " + SerialNumberText(unitSerial) +
                           "; nothing was written. Use --force to restore it anyway.");
      return false;
    };
    // The changes are listed; a dry run writes none of them.
    questions.writeChanges = [&](const RestorePlan& plan) {
      feedback.ShowMessage(DescribeChanges(plan));
      // The changes are always listed; returning false in a dry run makes RestoreBackup report
      // Declined.
      return !dryRun;
    };
    // Declined is counted as success because here it arises only from a dry run.
    switch (RestoreBackup(state, backup, parts, questions, feedback)) {
      case RestoreOutcome::Unchanged:
      case RestoreOutcome::Declined:  // a dry run
      case RestoreOutcome::Restored:
        return true;
      case RestoreOutcome::Refused:
      case RestoreOutcome::Failed:
        return false;
    }
    // Reached only for a value outside the listed outcomes.
    return false;
  });
}

// Both commands are registered from the single static below.
bool RegisterCommands() {
  RegisterCommand({.words = {"backup"},
                   .arguments = "FILE",
                   .summary = "save everything the unit holds into one backup file",
                   .details = "The file is a gzip-compressed tar: manifest.json (the unit's name,\n"
                              "serial number, firmware, settings and POIs, and a SHA-256 of each\n"
                              "part), the four track areas as raw files and the data logger.\n"
                              "Values the unit cannot be given back are kept and named: no\n"
                              "restore writes them.",
                   .minArgs = 1,
                   .maxArgs = 1,
                   .run = RunBackup});
  // restore declares its options here; --port is added because needsUnit keeps its default.
  RegisterCommand(
      {.words = {"restore"},
       .arguments = "FILE",
       .summary = "write a backup's settings, name, POIs and planned tracks to the unit",
       .details = "The whole file is checked before anything is written; the changes are listed\n"
                  "and only what differs is written. A value the unit cannot take back is\n"
                  "listed with why and left as the unit has it. Recorded tracks and the data\n"
                  "logger stay in the backup. A backup of another unit (serial number) needs\n"
                  "--force.",
       .options = {{"only", "LIST", "restore only these: settings,name,pois,plans"},
                   {"force", "", "restore a backup taken from another unit"},
                   {"dry-run", "", "list the changes and write nothing"}},
       .minArgs = 1,
       .maxArgs = 1,
       .run = RunRestore});
  return true;
}

// Initialising this static runs RegisterCommands before Dispatch looks at the table.
const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
