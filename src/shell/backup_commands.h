// Action > Back Up KV-70… and Action > Restore…: the questions and file dialogs around the
// backup procedures. The main window calls these with its state, feedback and dialogs.
#pragma once

#include <functional>

namespace kv {

class Feedback;
class UserDialogs;
struct DeviceState;

// Asks for the file (offering "kv70-<serial>-<date>.tar.gz") and backs the unit up into it.
// True when the backup is where the user asked (a "Back up first" choice goes on only then).
bool BackUpCommand(DeviceState& state, Feedback& feedback, UserDialogs& dialogs);

// Asks for a backup file, checks it whole and restores it (RestoreBackup), asking in message
// boxes before restoring another unit's backup and, with what will change, before writing.
// `restored` runs once writing has begun, also after a failed step (earlier steps may have
// changed the unit): the window shows the name and re-applies the settings.
void RestoreCommand(DeviceState& state, Feedback& feedback, UserDialogs& dialogs,
                    const std::function<void()>& restored);

}  // namespace kv
