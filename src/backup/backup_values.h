// The values a restore writes back one by one, and whether the unit can take each back. A
// unit may report what it cannot be given (a language 10, a name filling its whole field),
// and a file may hold anything: such a value stays in the backup, and a restore leaves it
// out and says why.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "backup/backup.h"

namespace kv {

// A setting: its key in the manifest, its label in the change list, and the values the unit
// takes.
struct SettingField {
  BackupValue value;
  const char* key;
  int label;
  int low;
  int high;
};
extern const std::array<SettingField, 5> kSettingFields;

int SettingValue(const DeviceSettings& settings, BackupValue value);
void SetSettingValue(DeviceSettings& settings, BackupValue value, int number);

BackupValue PoiValue(size_t index);
BackupValue PlanTrackValue(size_t slot);

// "Language", "User name", "POI 2", "Plan Track 1", in the language in force.
std::string ValueLabel(BackupValue value);

// "12.3456789,-1.2345678" for a position in degrees x 10,000,000.
std::string CoordinatesText(int64_t latitude, int64_t longitude);

// Every value of `backup` the unit cannot take back, with why, in the language in force.
std::map<BackupValue, std::string> FindUnrestorable(const UnitBackup& backup);

// The heading "The KV-70 cannot take these back; ..." and a line "  Language: 10 is outside 0
// to 9" for each value.
std::string DescribeUnrestorable(const std::map<BackupValue, std::string>& values);

}  // namespace kv
