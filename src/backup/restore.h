// Restoring a backup onto the connected unit: what would change, and writing it. The unit
// takes back its settings, user name, POIs and planned tracks; recorded tracks and the logger
// stay in the backup (the unit records them itself).
#pragma once

#include <array>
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

// One line of the list shown before writing: "Time zone: 16 -> 18".
struct RestoreChange {
  std::string label;
  std::string before;
  std::string after;
};

// What a restore writes: only what differs from what the unit reports.
struct RestorePlan {
  bool settings = false;
  bool name = false;
  std::array<bool, 4> pois{};
  std::array<bool, 2> plans{};
  std::vector<RestoreChange> changes;
  bool Empty() const { return changes.empty(); }
};

// A restore compares the backup with what the unit reported at connect: true when it reported
// its information, version and settings; otherwise shows "KV-70 did not report everything
// that was asked for.".
bool RestoreTargetKnown(const DeviceState& state, Feedback& feedback);

// Compares the backup with the unit. With kRestorePlans the unit's planned tracks must be read
// (EnsurePlanTracks) first.
RestorePlan PlanRestore(const DeviceState& state, const UnitBackup& backup, unsigned parts);

// The heading and one line per change, as shown to the user.
std::string DescribeChanges(const RestorePlan& plan);

// Writes what the plan holds: settings and user name (SaveSettings), POIs (SetPoi or
// DeletePoi for an empty one), planned tracks (WritePlanTrack, or EraseArea for an empty
// slot). Stops at the first step that fails and shows its messages and "Failed to restore: "
// with the step; otherwise shows "Successfully restored.".
bool RestoreUnit(DeviceState& state, const UnitBackup& backup, const RestorePlan& plan,
                 Feedback& feedback);

}  // namespace kv
