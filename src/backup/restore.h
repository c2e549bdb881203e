// Restoring a backup onto the connected unit: what would change, and writing it. The unit
// takes back its settings, user name, POIs and planned tracks; recorded tracks and the logger
// stay in the backup (the unit records them itself).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backup/backup.h"
#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

// The parts a restore may write, as a set of bits.
enum RestorePart : unsigned {
  kRestoreSettings = 1,
  kRestoreName = 2,
  kRestorePois = 4,
  kRestorePlans = 8,
  kRestoreAll = 15,
};

// One line of the list shown before writing: "Time zone: 16 -> 18". A setting's line also
// keeps its field and numbers, so that a window can name the values as its settings do.
struct RestoreChange {
  std::string label;
  std::string before;
  std::string after;
  std::optional<BackupValue> setting;
  int beforeValue = 0;
  int afterValue = 0;
};

// What a restore writes: only what differs from what the unit reports.
struct RestorePlan {
  bool settings = false;
  bool name = false;
  std::array<bool, 4> pois{};
  std::array<bool, 2> plans{};
  std::vector<RestoreChange> changes;
  // The chosen values the unit cannot take back, with why: listed, never written.
  std::map<BackupValue, std::string> refused;
  bool Empty() const { return changes.empty(); }
};

// A restore compares the backup with what the unit reported at connect: true when it reported
// its information, version and settings; otherwise shows "KV-70 did not report everything
// that was asked for.".
bool RestoreTargetKnown(const DeviceState& state, Feedback& feedback);

// Compares the backup with the unit, value by value; a value the unit cannot take back is
// refused, the others of its part are still written. With kRestorePlans the unit's planned
// tracks must be read (EnsurePlanTracks) first.
RestorePlan PlanRestore(const DeviceState& state, const UnitBackup& backup, unsigned parts);

// The heading and one line per change, then the refused values with why, as shown to the
// user. Text from the unit or the file is shown with its control characters escaped.
// `arrow` stands between the value now and the value restored.
std::string DescribeChanges(const RestorePlan& plan, const std::string& arrow = " -> ");

// Writes what the plan holds: settings and user name (SaveSettings), POIs (SetPoi or
// DeletePoi for an empty one), planned tracks (WritePlanTrack, or EraseArea for an empty
// slot). Stops at the first step that fails and shows its messages and "Failed to restore: "
// with the step; otherwise shows "Successfully restored.". Once the program is asked to stop,
// no further step begins: false, with no message of its own.
bool RestoreUnit(DeviceState& state, const UnitBackup& backup, const RestorePlan& plan,
                 Feedback& feedback);

// The two questions a restore asks on its way. kvctl answers them from its options, the
// desktop program in message boxes; either may show messages of its own.
struct RestoreQuestions {
  // The backup was taken from another unit: write it to this one anyway?
  std::function<bool(uint32_t backupSerial, uint32_t unitSerial)> otherUnit;
  // Write the plan's changes (there is at least one)?
  std::function<bool(const RestorePlan& plan)> writeChanges;
};

enum class RestoreOutcome {
  Refused,    // nothing written: the unit's values unknown, another unit's backup not agreed
              // to, or the unit's planned tracks unread (its message shown)
  Unchanged,  // the unit holds the backup's parts already; that was shown
  Declined,   // the changes were not agreed to
  Restored,   // "Successfully restored." shown
  Failed,     // a step failed once writing had begun: earlier steps may have changed the unit
};

// A restore from start to end, for kvctl and the desktop program alike: the unit must have
// reported its values (RestoreTargetKnown); another unit's backup is asked about; the planned
// tracks are read only when they are among `parts`; the plan is made and, when it holds
// changes, asked about and written (RestoreUnit). An empty plan shows its description.
RestoreOutcome RestoreBackup(DeviceState& state, const UnitBackup& backup, unsigned parts,
                             const RestoreQuestions& questions, Feedback& feedback);

}  // namespace kv
