// Action > Back Up KV-70… and Action > Restore…: the questions and file dialogs around the
// backup procedures. The main window calls these with its state, feedback and dialogs.
#pragma once

#include <functional>

class QString;

namespace kv {

class Feedback;
class UserDialogs;
struct DeviceState;

// Asks for the file (offering "kv70-<serial>-<date>.tar.gz") and backs the unit up into it.
// True when the backup is where the user asked.
bool BackUpCommand(DeviceState& state, Feedback& feedback, UserDialogs& dialogs);

// Asks for a backup file, checks it whole, asks before restoring another unit's backup,
// shows what will change and asks again, then writes it. `restored` runs after a restore
// that changed something (the window shows the new name and re-applies the settings).
void RestoreCommand(DeviceState& state, Feedback& feedback, UserDialogs& dialogs,
                    const std::function<void()>& restored);

// The question of logger delete with its "Back up first" choice: the text of that button.
QString BackUpFirstCaption();

}  // namespace kv
