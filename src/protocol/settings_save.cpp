#include "protocol/settings_save.h"

#include <vector>

#include "link/string_table.h"
#include "protocol/request.h"

namespace kv {
namespace {

// The settings as they will be saved: each chosen value, or the unit's current one.
DeviceSettings Merge(const DeviceSettings& current, const SettingsChoice& choice) {
  DeviceSettings merged = current;
  if (choice.language) merged.language = static_cast<uint8_t>(*choice.language);
  if (choice.timeZone) merged.timeZone = static_cast<int8_t>(*choice.timeZone);
  if (choice.distanceUnit) merged.distanceUnit = static_cast<uint8_t>(*choice.distanceUnit);
  if (choice.logInterval) merged.logInterval = static_cast<uint8_t>(*choice.logInterval);
  if (choice.logMinSpeed) merged.logMinSpeed = static_cast<uint8_t>(*choice.logMinSpeed);
  return merged;
}

bool Finish(Feedback& feedback, int textId, bool ok) {
  feedback.ShowMessage(LoadText(textId));
  return ok;
}

// Asks the unit for its settings once more; true when they are now known.
Outcome AskSettingsAgain(DeviceState& state) {
  std::vector<uint8_t> reply(kRxBufferSize);
  uint16_t length = 0;
  Outcome outcome = Request(state.Comm(), PID_GET_SETTINGS, PID_SETTINGS, kReadInfoTimeoutMs,
                            reply.data(), &length);
  if (outcome != Outcome::Ok) return outcome;
  if (!DecodeSettings(reply.data(), length, &state.settings)) return Outcome::NoReply;
  state.reported.settings = true;
  return Outcome::Ok;
}

}  // namespace

bool ChoiceIsComplete(const SettingsChoice& choice) {
  return choice.language && choice.timeZone && choice.distanceUnit && choice.logInterval &&
         choice.logMinSpeed;
}

bool SaveSettings(DeviceState& state, const SettingsChoice& choice,
                  const std::optional<std::string>& userName, Feedback& feedback,
                  const std::function<void()>& afterSettingsSaved) {
  PumpScope pump(state.Comm(), feedback);
  // A value the unit did not report is unknown: it is asked for, never made up.
  if (!state.reported.settings && !ChoiceIsComplete(choice)) {
    switch (AskSettingsAgain(state)) {
      case Outcome::SendFailed:
        return Finish(feedback, kTextFailSend, false);
      case Outcome::NoReply:
        return Finish(feedback, kTextSettingsNotReported, false);
      case Outcome::Ok:
        break;
    }
  }
  // The choice is taken over before anything is sent, and kept when the unit does not answer.
  state.settings = Merge(state.settings, choice);
  const auto settings = EncodeSetSettings(state.settings);
  switch (Request(state.Comm(), settings.data(), settings.size(), PID_ACK, kSetSettingsTimeoutMs)) {
    case Outcome::SendFailed:
      return Finish(feedback, kTextFailSend, false);
    case Outcome::NoReply:
      return Finish(feedback, kTextFailedSave, false);
    case Outcome::Ok:
      break;
  }
  // Every value was sent and acknowledged: the unit now holds exactly these settings.
  state.reported.settings = true;
  if (afterSettingsSaved) afterSettingsSaved();

  const bool nameUnchanged =
      !userName || (state.reported.info && *userName == UserNameText(state.userName));
  if (nameUnchanged) return Finish(feedback, kTextSaved, true);
  switch (SendUserName(state, *userName)) {
    case Outcome::SendFailed:
      return Finish(feedback, kTextFailSend, false);
    case Outcome::NoReply:
      return Finish(feedback, kTextFailedSave, false);
    case Outcome::Ok:
      break;
  }
  return Finish(feedback, kTextSaved, true);
}

Outcome SendUserName(DeviceState& state, const std::string& userName) {
  const UserNameField field = UserNameFromText(userName);
  const auto name = EncodeSetUserName(field);
  const Outcome outcome =
      Request(state.Comm(), name.data(), name.size(), PID_ACK, kSetSettingsTimeoutMs);
  if (outcome == Outcome::Ok) state.userName = field;
  return outcome;
}

}  // namespace kv
