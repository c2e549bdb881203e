/*
 * Writes a backup's manifest as JSON and reads one back with strict checks. WriteManifest records
 * the format and version, the time taken, the unit's fields, each setting under its key, the four
 * POIs, and each part's name, size and SHA-256. ReadManifest parses the text and checks format and
 * version first. It then reads the time, unit, settings, POIs and parts in that order and stops at
 * the first fault. The Take helpers report a missing or mistyped field as a damaged manifest, and
 * a number outside its range as OutOfRange for the named part.
 */
#include "backup/backup_manifest.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "backup/backup_values.h"
#include "protocol/unit_text.h"

namespace kv {
namespace {

using nlohmann::json;

// Fills `problem` and returns false, so every reader can return its result directly.
bool Fail(BackupProblem* problem, BackupFault fault, std::string part, std::string detail) {
  *problem = {fault, std::move(part), std::move(detail)};
  return false;
}

// A whole number field of `object` within [low, high]. A missing or mistyped field is a
// damaged manifest; a number outside the range is one no field of the unit can hold.
bool TakeInt(const json& object, const char* key, int64_t low, int64_t high, const char* part,
             int64_t* out, BackupProblem* problem) {
  auto it = object.find(key);
  // is_number_integer accepts both signed and unsigned JSON integers but refuses a float such as
  // 3.0.
  if (it == object.end() || !it->is_number_integer()) {
    return Fail(problem, BackupFault::DamagedPart, kManifestName,
                std::string("field '") + key + "' is missing or not a whole number");
  }
  // An unsigned value beyond INT64_MAX is clamped, not wrapped, so it fails the range check.
  // Example: 18446744073709551615 becomes INT64_MAX, which is above `high`.
  const int64_t value =
      it->is_number_unsigned() && it->get<uint64_t>() > INT64_MAX ? INT64_MAX : it->get<int64_t>();
  if (value < low || value > high) {
    return Fail(problem, BackupFault::OutOfRange, part,
                std::string(key) + " " + std::to_string(value) + " is outside " +
                    std::to_string(low) + ".." + std::to_string(high));
  }
  *out = value;
  return true;
}

// Only a JSON string is accepted. A number in its place is a damaged manifest.
bool TakeText(const json& object, const char* key, std::string* out, BackupProblem* problem) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) {
    return Fail(problem, BackupFault::DamagedPart, kManifestName,
                std::string("field '") + key + "' is missing or not a text");
  }
  *out = it->get<std::string>();
  return true;
}

// `array` selects whether an array or an object is required. The result points into `object` and
// is valid as long as `object` is. On failure `problem` is filled and nullptr returned.
const json* TakeObject(const json& object, const char* key, bool array, BackupProblem* problem) {
  auto it = object.find(key);
  if (it == object.end() || (array ? !it->is_array() : !it->is_object())) {
    Fail(problem, BackupFault::DamagedPart, kManifestName,
         std::string("field '") + key + "' is missing or of another kind");
    return nullptr;
  }
  return &*it;
}

// The unit's name field holds 8 UTF-16 code units (7 and a terminating zero, or 8 without).
constexpr size_t kUserNameFieldUnits = 8;

// Code points at or above 0x10000 need a surrogate pair and count as two units. Example: "A"
// followed by an emoji counts 1 + 2 = 3.
size_t Utf16Length(const std::string& text) {
  size_t units = 0;
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = NextUtf8Char(text, at);
    units += c.codePoint >= 0x10000 ? 2 : 1;
    at += c.length;
  }
  return units;
}

// The format must be exactly the backup's name and the version exactly kBackupVersion. A version
// given as text, such as "1", is refused and shown with its quotes by dump().
bool ReadFormat(const json& root, BackupProblem* problem) {
  auto format = root.find("format");
  auto version = root.find("version");
  if (format == root.end() || !format->is_string() || *format != kBackupFormatName) {
    return Fail(problem, BackupFault::UnknownVersion, kManifestName, "not a KV-70 backup");
  }
  if (version == root.end() || !version->is_number_integer() || *version != kBackupVersion) {
    return Fail(problem, BackupFault::UnknownVersion, kManifestName,
                "format version " +
                    (version == root.end() ? std::string("missing") : version->dump()) +
                    "; this program reads version " + std::to_string(kBackupVersion));
  }
  return true;
}

// The serial number and record count are limited to the uint32 range, so the casts below cannot
// truncate.
bool ReadUnit(const json& root, UnitBackup* backup, BackupProblem* problem) {
  const json* unit = TakeObject(root, "unit", false, problem);
  if (!unit) return false;
  int64_t serial = 0, records = 0;
  if (!TakeInt(*unit, "serialNumber", 0, UINT32_MAX, kManifestName, &serial, problem) ||
      !TakeInt(*unit, "loggerRecordCount", 0, UINT32_MAX, kManifestName, &records, problem) ||
      !TakeText(*unit, "firmware", &backup->firmwareVersion, problem) ||
      !TakeText(*unit, "userName", &backup->userName, problem)) {
    return false;
  }
  backup->serialNumber = static_cast<uint32_t>(serial);
  backup->loggerRecordCount = static_cast<uint32_t>(records);
  // Longer firmware text is refused as OutOfRange.
  if (Utf16Length(backup->firmwareVersion) > 15) {
    return Fail(problem, BackupFault::OutOfRange, "firmware", "longer than 15 characters");
  }
  // Up to 8 units pass here, including a name that fills the whole field.
  if (Utf16Length(backup->userName) > kUserNameFieldUnits) {
    return Fail(problem, BackupFault::OutOfRange, "user name",
                "longer than the unit's field of 8 characters");
  }
  return true;
}

// The settings as the unit's bytes hold them; whether the unit takes each back is
// FindUnrestorable's to say.
bool ReadSettings(const json& root, DeviceSettings* settings, BackupProblem* problem) {
  const json* object = TakeObject(root, "settings", false, problem);
  if (!object) return false;
  // The range depends only on the sign of field.low: signed fields take -128..127, the others
  // 0..255. The field's own low and high are not enforced here.
  for (const SettingField& field : kSettingFields) {
    const bool isSigned = field.low < 0;
    int64_t number = 0;
    if (!TakeInt(*object, field.key, isSigned ? INT8_MIN : 0, isSigned ? INT8_MAX : UINT8_MAX,
                 "settings", &number, problem)) {
      return false;
    }
    // Stores the checked number into the field it names.
    SetSettingValue(*settings, field.value, static_cast<int>(number));
  }
  return true;
}

bool ReadPois(const json& root, std::array<PoiEntry, 4>* pois, BackupProblem* problem) {
  const json* list = TakeObject(root, "pois", true, problem);
  if (!list) return false;
  // Exactly four entries, matching the four POI slots.
  if (list->size() != pois->size()) {
    return Fail(problem, BackupFault::DamagedPart, kManifestName, "there are not four POIs");
  }
  for (size_t i = 0; i < pois->size(); ++i) {
    const json& poi = (*list)[i];
    // Parts are named "poi 1" to "poi 4", so a problem points at the right one.
    const std::string part = "poi " + std::to_string(i + 1);
    if (!poi.is_object()) {
      return Fail(problem, BackupFault::DamagedPart, kManifestName, part + " is not an object");
    }
    int64_t latitude = 0, longitude = 0;
    // Any int32 is accepted; values off the globe are not refused here.
    if (!TakeInt(poi, "latitude", INT32_MIN, INT32_MAX, part.c_str(), &latitude, problem) ||
        !TakeInt(poi, "longitude", INT32_MIN, INT32_MAX, part.c_str(), &longitude, problem)) {
      return false;
    }
    (*pois)[i] = {static_cast<int32_t>(latitude), static_cast<int32_t>(longitude)};
  }
  return true;
}

// Only the shape is checked here. Whether the names, sizes and hashes match the archive is
// CheckParts' job.
bool ReadParts(const json& root, std::vector<ManifestPart>* parts, BackupProblem* problem) {
  const json* list = TakeObject(root, "parts", true, problem);
  if (!list) return false;
  parts->clear();
  for (const json& item : *list) {
    if (!item.is_object()) {
      return Fail(problem, BackupFault::DamagedPart, kManifestName, "a part is not an object");
    }
    ManifestPart part;
    int64_t size = 0;
    if (!TakeText(item, "name", &part.name, problem) ||
        !TakeInt(item, "size", 0, INT32_MAX, kManifestName, &size, problem) ||
        !TakeText(item, "sha256", &part.sha256, problem)) {
      return false;
    }
    part.size = static_cast<size_t>(size);
    parts->push_back(std::move(part));
  }
  return true;
}

}  // namespace

// Returns an empty string when gmtime_r cannot convert the time. Example: 0 gives
// "1970-01-01T00:00:00Z".
std::string FormatUtc(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  if (!gmtime_r(&time, &parts)) return {};
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

// sscanf must fill all seven fields and the zone must be 'Z'. %n records how many characters were
// used, and that count must equal the text length, so trailing text is refused.
bool ParseUtc(const std::string& text, int64_t* seconds) {
  std::tm parts{};
  char zone = 0;
  int consumed = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &parts.tm_year, &parts.tm_mon,
                  &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &zone,
                  &consumed) != 7 ||
      zone != 'Z' || static_cast<size_t>(consumed) != text.size()) {
    return false;
  }
  // struct tm counts years from 1900 and months from 0.
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  *seconds = static_cast<int64_t>(timegm(&parts));
  // Formatting back also refuses short fields: "2026-1-05T09:30:00Z" scans fine but reformats as
  // "2026-01-05...", which differs.
  return FormatUtc(*seconds) == text;  // refuses 31 February and the like
}

std::string WriteManifest(const UnitBackup& backup, const std::vector<ManifestPart>& parts) {
  json pois = json::array();
  for (const auto& poi : backup.pois) {
    // Copies: the record is packed, and json binds its values by reference.
    const int32_t latitude = poi.latitude, longitude = poi.longitude;
    pois.push_back({{"latitude", latitude}, {"longitude", longitude}});
  }
  json list = json::array();
  for (const auto& part : parts) {
    list.push_back({{"name", part.name}, {"size", part.size}, {"sha256", part.sha256}});
  }
  json settings = json::object();
  for (const SettingField& field : kSettingFields) {
    // Each setting is stored under its field key, the same key ReadSettings looks up.
    settings[field.key] = SettingValue(backup.settings, field.value);
  }
  // nlohmann::json keeps object keys sorted, so the output lists them alphabetically rather than
  // in this order.
  const json root = {{"format", kBackupFormatName},
                     {"version", kBackupVersion},
                     {"taken", FormatUtc(backup.taken)},
                     {"program", backup.program},
                     {"unit",
                      {{"serialNumber", backup.serialNumber},
                       {"firmware", backup.firmwareVersion},
                       {"userName", backup.userName},
                       {"loggerRecordCount", backup.loggerRecordCount}}},
                     {"settings", settings},
                     {"pois", pois},
                     {"parts", list}};
  // The firmware text holds the unit's bytes as they came: any that are not UTF-8 are
  // written as U+FFFD.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool ReadManifest(const std::string& text, UnitBackup* backup, std::vector<ManifestPart>* parts,
                  BackupProblem* problem) {
  // With exceptions off, a syntax error yields a discarded value instead of a throw.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    return Fail(problem, BackupFault::DamagedPart, kManifestName, "not a JSON object");
  }
  // Format and version come first, so a file of another version is reported as UnknownVersion, not
  // as a missing field.
  if (!ReadFormat(root, problem)) return false;
  std::string taken;
  if (!TakeText(root, "taken", &taken, problem) ||
      !TakeText(root, "program", &backup->program, problem)) {
    return false;
  }
  if (!ParseUtc(taken, &backup->taken)) {
    return Fail(problem, BackupFault::DamagedPart, kManifestName,
                "'taken' is not a UTC time such as 2026-12-14T09:30:00Z");
  }
  // Short-circuit evaluation stops at the first failing section, leaving its problem in place.
  return ReadUnit(root, backup, problem) && ReadSettings(root, &backup->settings, problem) &&
         ReadPois(root, &backup->pois, problem) && ReadParts(root, parts, problem);
}

}  // namespace kv
