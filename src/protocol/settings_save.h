// Saving the unit's settings and user name.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "link/feedback.h"
#include "protocol/device_state.h"
#include "protocol/request.h"

namespace kv {

// What the user chose; a field left without a choice keeps the unit's current value.
struct SettingsChoice {
  std::optional<int> language;      // 0-9
  std::optional<int> timeZone;      // half-hours, -24..+26
  std::optional<int> distanceUnit;  // 0 KM, 1 MILE
  std::optional<int> logInterval;   // 0-15
  std::optional<int> logMinSpeed;   // 0-15
};

// Copies the choice into state.settings, sends PID_SET_SETTINGS (ack within 1500 ms), runs
// `afterSettingsSaved` (the map windows re-apply the unit), then, only when `userName` is
// given and differs from the unit's name (or the unit did not report its name), sends
// PID_SET_USER_NAME (ack within 1500 ms). Values the unit did not report at connect are never
// sent: when the choice leaves one out, the settings are asked for again, and if the unit
// still does not report them nothing is sent and "KV-70 did not report its settings. Nothing
// was saved." is shown. Otherwise shows exactly one of "Fail to send data", "Failed to save",
// "Successfully saved". True when everything was acknowledged.
bool SaveSettings(DeviceState& state, const SettingsChoice& choice,
                  const std::optional<std::string>& userName, Feedback& feedback,
                  const std::function<void()>& afterSettingsSaved = {});

// True when the choice names all five settings.
bool ChoiceIsComplete(const SettingsChoice& choice);

// Sends PID_SET_USER_NAME with the field for `userName` (ack within 1500 ms); on
// acknowledgement state.userName takes it. Shows nothing.
Outcome SendUserName(DeviceState& state, const std::string& userName);

}  // namespace kv
