/*
 * Checks each value of a backup against what the unit will take back and builds the texts that
 * name each value and say why it is refused. Settings are read and written through the
 * kSettingFields table and the SettingValue and SetSettingValue switches. POI and planned-track
 * values are BackupValue ids counted up from Poi1 and PlanTrack1. FindUnrestorable runs one
 * private check per value (setting range, user name, POI position, planned-track block) and keeps
 * only the values whose fault text is not empty. DescribeUnrestorable turns that map into a
 * heading plus one line per value, in the map's BackupValue order.
 */
#include "backup/backup_values.h"

#include <cstdio>

#include "export/raw_file.h"
#include "link/string_table.h"
#include "protocol/unit_text.h"

namespace kv {
namespace {

constexpr int64_t kMaxLatitude = 900000000;    // 90 degrees x 1e7
constexpr int64_t kMaxLongitude = 1800000000;  // 180 degrees x 1e7

// Both bounds are inclusive, and an empty text means the value fits. For example, a timeZone of 27
// against -24 to 26 fills the text with "27", "-24" and "26".
std::string SettingFault(const SettingField& field, int number) {
  if (number >= field.low && number <= field.high) return {};
  return FillText(LoadText(kTextOutsideRange),
                  {std::to_string(number), std::to_string(field.low), std::to_string(field.high)});
}

// The name is passed through EscapedText so that control characters show in the message rather
// than acting on it.
std::string UserNameFault(const std::string& name) {
  switch (CheckUserName(name)) {
    case UserNameCheck::NotPrintable:
      return FillText(LoadText(kTextNameHoldsControls), {EscapedText(name)});
    case UserNameCheck::TooLong:
      return FillText(LoadText(kTextNameTooLongForUnit), {EscapedText(name)});
    case UserNameCheck::Ok:
      break;
  }
  return {};
}

std::string PoiFault(const PoiEntry& poi) {
  const int64_t latitude = poi.latitude, longitude = poi.longitude;
  // A single coordinate outside its bound refuses the whole POI. For example, a latitude of
  // 900000001 with any longitude is off the globe.
  if (latitude >= -kMaxLatitude && latitude <= kMaxLatitude && longitude >= -kMaxLongitude &&
      longitude <= kMaxLongitude) {
    return {};
  }
  return FillText(LoadText(kTextOffTheGlobe), {CoordinatesText(latitude, longitude)});
}

// The raw-file import's check: trailer checksum, at most 1000 points, every point on the
// globe. An empty slot is taken back by erasing the unit's.
std::string PlanTrackFault(const uint8_t* block) {
  if (!BlockHoldsTrack(block)) return {};
  // The whole block of kTrackBlockSize bytes is handed to the raw-file check.
  switch (CheckRawTrack(block, kTrackBlockSize)) {
    case RawFileCheck::WrongFormat:
      return LoadText(kTextPlanTrackDamaged);
    case RawFileCheck::TooManyPoints:
      return LoadText(kTextPlanTrackTooLong);
    case RawFileCheck::Ok:
      break;
  }
  return {};
}

}  // namespace

// The order of this table fixes the order of the settings checks and of the settings lines in a
// restore's change list. low and high are the inclusive bounds that SettingFault tests.
const std::array<SettingField, 5> kSettingFields = {{
    {BackupValue::Language, "language", kTextLabelLanguage, 0, 9},
    {BackupValue::TimeZone, "timeZone", kTextLabelTimeZone, -24, 26},
    {BackupValue::DistanceUnit, "distanceUnit", kTextLabelDistanceUnit, 0, 1},
    {BackupValue::LogInterval, "logInterval", kTextLabelLogInterval, 0, 15},
    {BackupValue::LogMinSpeed, "logMinSpeed", kTextLabelLogMinSpeed, 0, 15},
}};

int SettingValue(const DeviceSettings& settings, BackupValue value) {
  switch (value) {
    case BackupValue::Language:
      return settings.language;
    case BackupValue::TimeZone:
      return settings.timeZone;
    case BackupValue::DistanceUnit:
      return settings.distanceUnit;
    case BackupValue::LogInterval:
      return settings.logInterval;
    case BackupValue::LogMinSpeed:
      return settings.logMinSpeed;
    // Values that are not settings, such as UserName or a POI, read as 0.
    default:
      return 0;
  }
}

// The cast reduces a number that lies outside the field's type: 300 stored in a uint8_t field
// becomes 44.
void SetSettingValue(DeviceSettings& settings, BackupValue value, int number) {
  switch (value) {
    case BackupValue::Language:
      settings.language = static_cast<uint8_t>(number);
      break;
    case BackupValue::TimeZone:
      settings.timeZone = static_cast<int8_t>(number);
      break;
    case BackupValue::DistanceUnit:
      settings.distanceUnit = static_cast<uint8_t>(number);
      break;
    case BackupValue::LogInterval:
      settings.logInterval = static_cast<uint8_t>(number);
      break;
    case BackupValue::LogMinSpeed:
      settings.logMinSpeed = static_cast<uint8_t>(number);
      break;
    default:
      break;
  }
}

// Index 0 maps to Poi1 and index 1 to Poi1 + 1, which ValueLabel labels as POI 2.
BackupValue PoiValue(size_t index) {
  return static_cast<BackupValue>(static_cast<int>(BackupValue::Poi1) + static_cast<int>(index));
}

BackupValue PlanTrackValue(size_t slot) {
  return static_cast<BackupValue>(static_cast<int>(BackupValue::PlanTrack1) +
                                  static_cast<int>(slot));
}

std::string ValueLabel(BackupValue value) {
  for (const SettingField& field : kSettingFields) {
    if (field.value == value) return LoadText(field.label);
  }
  const int index = static_cast<int>(value);
  // The >= tests run from the highest id down, so PlanTrack ids must lie above the Poi ids. Any
  // non-setting below Poi1 is labelled as the user name. For example, PlanTrack1 + 1 gives the
  // label followed by "2".
  if (value >= BackupValue::PlanTrack1) {
    return LoadText(kTextLabelPlanTrack) +
           std::to_string(index - static_cast<int>(BackupValue::PlanTrack1) + 1);
  }
  if (value >= BackupValue::Poi1) {
    return LoadText(kTextLabelPoi) +
           std::to_string(index - static_cast<int>(BackupValue::Poi1) + 1);
  }
  return LoadText(kTextLabelUserName);
}

std::string CoordinatesText(int64_t latitude, int64_t longitude) {
  char text[64];
  // kCoordScale turns degrees x 10,000,000 into degrees, printed with seven decimals.
  std::snprintf(text, sizeof text, "%.7f,%.7f", static_cast<double>(latitude) * kCoordScale,
                static_cast<double>(longitude) * kCoordScale);
  return text;
}

// A value appears in the result only when its check returned a non-empty text.
std::map<BackupValue, std::string> FindUnrestorable(const UnitBackup& backup) {
  std::map<BackupValue, std::string> faults;
  auto note = [&](BackupValue value, std::string fault) {
    if (!fault.empty()) faults[value] = std::move(fault);
  };
  for (const SettingField& field : kSettingFields) {
    note(field.value, SettingFault(field, SettingValue(backup.settings, field.value)));
  }
  note(BackupValue::UserName, UserNameFault(backup.userName));
  for (size_t i = 0; i < backup.pois.size(); ++i) note(PoiValue(i), PoiFault(backup.pois[i]));
  // The two planned-track slots are blocks 2 and 3 of the backup.
  for (size_t slot = 0; slot < 2; ++slot) {
    note(PlanTrackValue(slot), PlanTrackFault(backup.Block(2 + slot)));
  }
  return faults;
}

std::string DescribeUnrestorable(const std::map<BackupValue, std::string>& values) {
  std::string text = LoadText(kTextCannotTakeBack);
  // Each value gets its own line, indented by two spaces. An empty map gives the heading alone.
  for (const auto& [value, fault] : values) text += "\n  " + ValueLabel(value) + ": " + fault;
  return text;
}

}  // namespace kv
