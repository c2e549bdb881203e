// Writing a restore plan to the unit through the procedures that write each part.
#include "backup/restore.h"

#include <algorithm>
#include <optional>

#include "backup/backup_values.h"
#include "link/string_table.h"
#include "protocol/memory.h"
#include "protocol/poi.h"
#include "protocol/settings_save.h"
#include "protocol/upload.h"

namespace kv {
namespace {

// Passes the progress bar, the cursor and the pump through, and keeps the messages of the
// procedures a restore runs: their "Successfully saved" would be one box per step. The
// messages are shown only when a step fails, as its reason.
class StepFeedback : public ForwardingFeedback {
 public:
  using ForwardingFeedback::ForwardingFeedback;
  void ShowMessage(const std::string& text) override { messages_.push_back(text); }

  // Forgets the messages of the steps that went well. False once the program is asked to
  // stop: the next step is not begun.
  bool Begin() {
    messages_.clear();
    return !Cancelled();
  }

  // Shows the kept messages and "Failed to restore: " with the step; returns false.
  bool Fail(const std::string& step) {
    for (const auto& message : messages_) outer_.ShowMessage(message);
    outer_.ShowMessage(LoadText(kTextRestoreFailed) + step);
    return false;
  }

 private:
  std::vector<std::string> messages_;
};

std::optional<int>& ChoiceField(SettingsChoice& choice, BackupValue value) {
  switch (value) {
    case BackupValue::TimeZone:
      return choice.timeZone;
    case BackupValue::DistanceUnit:
      return choice.distanceUnit;
    case BackupValue::LogInterval:
      return choice.logInterval;
    case BackupValue::LogMinSpeed:
      return choice.logMinSpeed;
    case BackupValue::Language:
    default:
      return choice.language;
  }
}

// The backup's settings the unit takes back; the others keep the unit's own value.
SettingsChoice ChoiceOf(const UnitBackup& backup) {
  SettingsChoice choice;
  for (const SettingField& field : kSettingFields) {
    if (backup.Restorable(field.value)) {
      ChoiceField(choice, field.value) = SettingValue(backup.settings, field.value);
    }
  }
  return choice;
}

bool RestoreSettingsAndName(DeviceState& state, const UnitBackup& backup, const RestorePlan& plan,
                            StepFeedback& steps) {
  if (!steps.Begin()) return false;
  if (plan.settings) {
    // Saves the name too when it is to be restored.
    const std::optional<std::string> name =
        plan.name ? std::optional<std::string>(backup.userName) : std::nullopt;
    if (!SaveSettings(state, ChoiceOf(backup), name, steps)) {
      return steps.Fail(LoadText(kTextLabelSettings));
    }
    return true;
  }
  if (!plan.name) return true;
  PumpScope pump(state.Comm(), steps);
  switch (SendUserName(state, backup.userName)) {
    case Outcome::SendFailed:
      steps.ShowMessage(LoadText(kTextFailSend));
      return steps.Fail(LoadText(kTextLabelUserName));
    case Outcome::NoReply:
      steps.ShowMessage(LoadText(kTextFailedSave));
      return steps.Fail(LoadText(kTextLabelUserName));
    case Outcome::Ok:
      return true;
  }
  return false;
}

bool RestorePois(DeviceState& state, const UnitBackup& backup, const RestorePlan& plan,
                 StepFeedback& steps) {
  for (size_t i = 0; i < plan.pois.size(); ++i) {
    if (!plan.pois[i]) continue;
    const int index = static_cast<int>(i);
    if (!steps.Begin()) return false;
    const bool ok = PoiIsEmpty(backup.pois[i]) ? DeletePoi(state, index, steps)
                                               : SetPoi(state, index, backup.pois[i], steps);
    if (!ok) return steps.Fail(LoadText(kTextLabelPoi) + std::to_string(i + 1));
  }
  return true;
}

bool RestorePlans(DeviceState& state, const UnitBackup& backup, const RestorePlan& plan,
                  StepFeedback& steps) {
  for (size_t slot = 0; slot < plan.plans.size(); ++slot) {
    if (!plan.plans[slot]) continue;
    const uint32_t address = kPlanTrackAddress + static_cast<uint32_t>(slot) * kTrackAreaSize;
    const uint8_t* block = backup.Block(2 + slot);
    uint8_t* mirror = state.PlanBlock(static_cast<int>(slot));
    bool ok = false;
    if (!steps.Begin()) return false;
    if (BlockHoldsTrack(block)) {
      // The window's mirror holds what is being written, as for every planned-track upload.
      std::copy(block, block + kTrackBlockSize, mirror);
      ok = WritePlanTrack(state, mirror, address, steps);
    } else {
      PumpScope pump(state.Comm(), steps);
      ok = EraseArea(state, static_cast<int>(address / kTrackAreaSize));
      if (ok) std::fill_n(mirror, kTrackBlockSize, 0xFF);
    }
    if (!ok) return steps.Fail(LoadText(kTextLabelPlanTrack) + std::to_string(slot + 1));
  }
  return true;
}

}  // namespace

bool RestoreUnit(DeviceState& state, const UnitBackup& backup, const RestorePlan& plan,
                 Feedback& feedback) {
  StepFeedback steps(feedback);
  if (!RestoreSettingsAndName(state, backup, plan, steps) ||
      !RestorePois(state, backup, plan, steps) || !RestorePlans(state, backup, plan, steps)) {
    return false;
  }
  feedback.ShowMessage(LoadText(kTextRestored));
  return true;
}

}  // namespace kv
