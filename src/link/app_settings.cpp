/*
 * Answers each setting from, in turn, an environment variable, the settings file and a table of
 * built-in defaults that other layers can extend. Each lookup that the environment does not answer
 * reads the file again, and only a regular file of at most 64 KiB is used. The first matching
 * "key=value" line wins, whatever its section. AppSettingsProblem reads the same path the same way
 * to say why that file cannot be used.
 */
#include "link/app_settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <sstream>

#include "link/regular_file.h"

namespace kv {
namespace {

// A function-local static is built on first use, whoever calls first; RegisterSettings overwrites
// a key's existing default.
std::map<std::string, std::string>& Defaults() {
  static std::map<std::string, std::string> defaults = {
      {kSettingEpoUrl, "https://epo.kv70gps.com"},
      {kSettingProbeUrl, "https://www.openstreetmap.org/"},
      {kSettingUpdateUrl, "https://update.kv70gps.com/kvconfig"},
      {kSettingIconHost, "maps.google.com"},
      {kSettingTileUrl, "https://tile.openstreetmap.org/{z}/{x}/{y}.png"},
      {kSettingRoutingUrl, "https://router.project-osrm.org/route/v1"},
      {kSettingGeocodeUrl, "https://nominatim.openstreetmap.org/search"},
      {kSettingElevationUrl, "https://api.open-elevation.com/api/v1/lookup"},
      {kSettingDriverCheck, "1"},
      {kSettingProjectUrl, "https://www.kv70gps.com/kvconfig"},
      {kSettingTripGapMinutes, "10"},
      {kSettingGeotagJournalMb, "2048"},
      {kSettingGeotagWorkers, "2"},
  };
  return defaults;
}

// A line of only blanks gives ""; for example "  a = b \r" gives "a = b".
std::string Trim(const std::string& text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

constexpr size_t kMaxSettingsFileBytes = 64 * 1024;

// A value written between double quotes (as an INI writer quotes one holding "=", "," or ";")
// means the text inside them.
std::string Unquoted(const std::string& value) {
  // Only one outer pair of quotes is removed, with no escapes, and a lone '"' is kept: "\"a;b\""
  // gives a;b.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::string FromFile(const std::string& key) {
  const InputFile file = ReadRegularFile(AppSettingsPath(), kMaxSettingsFileBytes);
  if (file.status != InputFileStatus::Ok) return "";
  std::istringstream text(std::string(file.bytes.begin(), file.bytes.end()));
  std::string line;
  while (std::getline(text, line)) {
    line = Trim(line);
    // Section headers are skipped rather than tracked, so a key matches in any section.
    if (line.empty() || line[0] == '[' || line[0] == ';' || line[0] == '#') continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (Trim(line.substr(0, eq)) == key) return Unquoted(Trim(line.substr(eq + 1)));
  }
  return "";
}

}  // namespace

bool RegisterSettings(std::span<const SettingDefault> settings) {
  for (const SettingDefault& setting : settings) Defaults()[setting.key] = setting.value;
  return true;
}

std::string AppSettingsPath() {
  // Both variables count as unset when empty; KVCONFIG_CONFIG names the file itself.
  if (const char* path = std::getenv("KVCONFIG_CONFIG"); path && *path) return path;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    return std::string(config) + "/kvconfig/kvconfig.ini";
  }
  const char* home = std::getenv("HOME");
  // Without HOME the path is relative to the working directory.
  return std::string(home ? home : ".") + "/.config/kvconfig/kvconfig.ini";
}

std::string AppSetting(const std::string& key) {
  // The key "trip_gap_minutes" is read from KVCONFIG_TRIP_GAP_MINUTES.
  std::string envName = "KVCONFIG_" + key;
  std::transform(envName.begin(), envName.end(), envName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (const char* value = std::getenv(envName.c_str()); value && *value) return value;
  // An empty file value falls through to the default, so the file cannot blank out a setting.
  if (std::string value = FromFile(key); !value.empty()) return value;
  auto it = Defaults().find(key);
  return it == Defaults().end() ? "" : it->second;
}

std::string AppSettingsProblem() {
  const std::string path = AppSettingsPath();
  const InputFile file = ReadRegularFile(path, kMaxSettingsFileBytes);
  switch (file.status) {
    case InputFileStatus::Ok:
      return "";
    case InputFileStatus::CannotOpen:
      // A missing file is not a problem; any other open failure is reported with the system's
      // reason.
      return file.error == ENOENT ? "" : SystemErrorText(path, file.error);
    case InputFileStatus::NotRegular:
      return path + ": not a regular file";
    case InputFileStatus::WrongSize:
      return path + ": larger than 64 KiB";
  }
  return "";
}

std::string ProgramUserAgent() {
  return "KVconfig/" KV_VERSION " (+" + AppSetting(kSettingProjectUrl) + ")";
}

}  // namespace kv
