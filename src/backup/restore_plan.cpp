// What a restore would change on the unit, and its description.
#include <cstring>

#include "backup/backup_values.h"
#include "backup/restore.h"
#include "link/string_table.h"
#include "protocol/unit_text.h"

namespace kv {
namespace {

std::string PoiText(const PoiEntry& poi) {
  // An empty POI shows the empty text; any other POI shows its coordinates.
  if (PoiIsEmpty(poi)) return LoadText(kTextEmpty);
  return CoordinatesText(poi.latitude, poi.longitude);
}

std::string TrackText(const uint8_t* block) {
  if (!BlockHoldsTrack(block)) return LoadText(kTextEmpty);
  // The count is read from the block's trailer.
  return std::to_string(ReadTrailer(block).pointCount) + LoadText(kTextPointsSuffix);
}

// The bytes WritePlanTrack puts on the unit: the used points and the trailer.
bool SameTrack(const uint8_t* unit, const uint8_t* backup) {
  // Two empty slots count as the same. If the backup slot is empty but the unit holds a track,
  // they differ, so the restore erases the slot. Otherwise only the trailer and the backup's used
  // points are compared. For example, with 10 points only 10 x sizeof(TrackPoint) bytes are
  // compared, and any bytes after them are ignored.
  if (!BlockHoldsTrack(backup)) return !BlockHoldsTrack(unit);
  const size_t points = ReadTrailer(backup).pointCount * sizeof(TrackPoint);
  return std::memcmp(unit + kTrailerOffset, backup + kTrailerOffset, sizeof(TrackTrailer)) == 0 &&
         std::memcmp(unit, backup, points) == 0;
}

// The part of a restore a value belongs to.
unsigned PartOf(BackupValue value) {
  // This relies on the id order: planned tracks lie above POIs, POIs above the user name, and
  // every other id is a setting.
  if (value >= BackupValue::PlanTrack1) return kRestorePlans;
  if (value >= BackupValue::Poi1) return kRestorePois;
  if (value == BackupValue::UserName) return kRestoreName;
  return kRestoreSettings;
}

// A line whose values are texts only.
RestoreChange TextChange(std::string label, std::string before, std::string after) {
  RestoreChange change;
  change.label = std::move(label);
  change.before = std::move(before);
  change.after = std::move(after);
  return change;
}

}  // namespace

bool RestoreTargetKnown(const DeviceState& state, Feedback& feedback) {
  // The restore compares against the unit's information, version and settings, so all of them must
  // have been reported.
  if (state.reported.All()) return true;
  feedback.ShowMessage(LoadText(kTextInfoNotReported));
  return false;
}

RestorePlan PlanRestore(const DeviceState& state, const UnitBackup& backup, unsigned parts) {
  RestorePlan plan;
  for (const auto& [value, fault] : backup.unrestorable) {
    // Refused values are kept only for the parts that were chosen. A refused POI is not listed
    // when only settings are restored.
    if (parts & PartOf(value)) plan.refused[value] = fault;
  }
  if ((parts & kRestoreName) && backup.Restorable(BackupValue::UserName)) {
    const std::string current = UserNameText(state.userName);
    plan.name = current != backup.userName;
    if (plan.name) {
      plan.changes.push_back(TextChange(LoadText(kTextLabelUserName), EscapedText(current),
                                        EscapedText(backup.userName)));
    }
  }
  if (parts & kRestoreSettings) {
    for (const SettingField& field : kSettingFields) {
      const int now = SettingValue(state.settings, field.value);
      const int then = SettingValue(backup.settings, field.value);
      // A single differing setting sets plan.settings. RestoreUnit then sends every restorable
      // setting through ChoiceOf, not only the ones that changed.
      if (now == then || !backup.Restorable(field.value)) continue;
      plan.settings = true;
      RestoreChange change =
          TextChange(LoadText(field.label), std::to_string(now), std::to_string(then));
      change.setting = field.value;
      change.beforeValue = now;
      change.afterValue = then;
      plan.changes.push_back(change);
    }
  }
  if (parts & kRestorePois) {
    for (size_t i = 0; i < plan.pois.size(); ++i) {
      const PoiEntry& now = state.pois[i];
      const PoiEntry& then = backup.pois[i];
      // Only the coordinates are compared.
      plan.pois[i] = backup.Restorable(PoiValue(i)) &&
                     (now.latitude != then.latitude || now.longitude != then.longitude);
      if (plan.pois[i]) {
        plan.changes.push_back(TextChange(LoadText(kTextLabelPoi) + std::to_string(i + 1),
                                          PoiText(now), PoiText(then)));
      }
    }
  }
  if (parts & kRestorePlans) {
    for (size_t slot = 0; slot < plan.plans.size(); ++slot) {
      const uint8_t* now = state.trackImage.data() + kPlanTrackAddress + slot * kTrackAreaSize;
      const uint8_t* then = backup.Block(2 + slot);
      plan.plans[slot] = backup.Restorable(PlanTrackValue(slot)) && !SameTrack(now, then);
      if (!plan.plans[slot]) continue;
      std::string after = TrackText(then);
      // When both tracks have the same point count but different bytes, the after text gets the
      // other-points suffix so that the line does not read the same on both sides.
      if (after == TrackText(now)) after += LoadText(kTextOtherPointsSuffix);
      plan.changes.push_back(TextChange(LoadText(kTextLabelPlanTrack) + std::to_string(slot + 1),
                                        TrackText(now), after));
    }
  }
  return plan;
}

std::string DescribeChanges(const RestorePlan& plan, const std::string& arrow) {
  // With nothing to write and nothing refused, only the "nothing to restore" text is returned.
  if (plan.Empty() && plan.refused.empty()) return LoadText(kTextRestoreNothing);
  std::string text;
  if (!plan.Empty()) {
    text = LoadText(kTextRestoreChangesHeading);
    for (const auto& change : plan.changes) {
      text += "\n  " + change.label + ": " + change.before + arrow + change.after;
    }
  }
  if (!plan.refused.empty()) {
    if (!text.empty()) text += "\n";
    text += DescribeUnrestorable(plan.refused);
  }
  // When every chosen value is refused or already equal, the note that the rest is already held
  // follows the refused list.
  if (plan.Empty()) text += "\n" + LoadText(kTextRestAlreadyHeld);
  return text;
}

}  // namespace kv
