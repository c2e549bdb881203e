// What a restore would change on the unit, and its description.
#include <cstdio>
#include <cstring>

#include "backup/backup_texts.h"
#include "backup/restore.h"
#include "link/string_table.h"

namespace kv {
namespace {

std::string PoiText(const PoiEntry& poi) {
  if (PoiIsEmpty(poi)) return LoadText(kTextEmpty);
  char text[64];
  std::snprintf(text, sizeof text, "%.7f,%.7f", poi.latitude * kCoordScale,
                poi.longitude * kCoordScale);
  return text;
}

std::string TrackText(const uint8_t* block) {
  if (!BlockHoldsTrack(block)) return LoadText(kTextEmpty);
  return std::to_string(ReadTrailer(block).pointCount) + LoadText(kTextPointsSuffix);
}

// The bytes WritePlanTrack puts on the unit: the used points and the trailer.
bool SameTrack(const uint8_t* unit, const uint8_t* backup) {
  if (!BlockHoldsTrack(backup)) return !BlockHoldsTrack(unit);
  const size_t points = ReadTrailer(backup).pointCount * sizeof(TrackPoint);
  return std::memcmp(unit + kTrailerOffset, backup + kTrailerOffset, sizeof(TrackTrailer)) == 0 &&
         std::memcmp(unit, backup, points) == 0;
}

void AddSetting(RestorePlan& plan, int label, int before, int after) {
  if (before != after)
    plan.changes.push_back({LoadText(label), std::to_string(before), std::to_string(after)});
}

}  // namespace

bool RestoreTargetKnown(const DeviceState& state, Feedback& feedback) {
  if (state.reported.All()) return true;
  feedback.ShowMessage(LoadText(kTextInfoNotReported));
  return false;
}

RestorePlan PlanRestore(const DeviceState& state, const UnitBackup& backup, unsigned parts) {
  RestorePlan plan;
  if (parts & kRestoreName) {
    const std::string current = UserNameText(state.userName);
    plan.name = current != backup.userName;
    if (plan.name) plan.changes.push_back({LoadText(kTextLabelUserName), current, backup.userName});
  }
  if (parts & kRestoreSettings) {
    const DeviceSettings& now = state.settings;
    const DeviceSettings& then = backup.settings;
    plan.settings = !(now == then);
    AddSetting(plan, kTextLabelLanguage, now.language, then.language);
    AddSetting(plan, kTextLabelTimeZone, now.timeZone, then.timeZone);
    AddSetting(plan, kTextLabelDistanceUnit, now.distanceUnit, then.distanceUnit);
    AddSetting(plan, kTextLabelLogInterval, now.logInterval, then.logInterval);
    AddSetting(plan, kTextLabelLogMinSpeed, now.logMinSpeed, then.logMinSpeed);
  }
  if (parts & kRestorePois) {
    for (size_t i = 0; i < plan.pois.size(); ++i) {
      const PoiEntry& now = state.pois[i];
      const PoiEntry& then = backup.pois[i];
      plan.pois[i] = now.latitude != then.latitude || now.longitude != then.longitude;
      if (plan.pois[i]) {
        plan.changes.push_back(
            {LoadText(kTextLabelPoi) + std::to_string(i + 1), PoiText(now), PoiText(then)});
      }
    }
  }
  if (parts & kRestorePlans) {
    for (size_t slot = 0; slot < plan.plans.size(); ++slot) {
      const uint8_t* now = state.trackImage.data() + kPlanTrackAddress + slot * kTrackAreaSize;
      const uint8_t* then = backup.Block(2 + slot);
      plan.plans[slot] = !SameTrack(now, then);
      if (!plan.plans[slot]) continue;
      std::string after = TrackText(then);
      if (after == TrackText(now)) after += LoadText(kTextOtherPointsSuffix);
      plan.changes.push_back(
          {LoadText(kTextLabelPlanTrack) + std::to_string(slot + 1), TrackText(now), after});
    }
  }
  return plan;
}

std::string DescribeChanges(const RestorePlan& plan) {
  if (plan.Empty()) return LoadText(kTextRestoreNothing);
  std::string text = LoadText(kTextRestoreChangesHeading);
  for (const auto& change : plan.changes) {
    text += "\n  " + change.label + ": " + change.before + " -> " + change.after;
  }
  return text;
}

}  // namespace kv
