// Settings of the implementation: server addresses and service URLs. Each comes from the
// environment variable KVCONFIG_<KEY> (upper case) if set, else from the settings file
// (KVCONFIG_CONFIG, else ~/.config/kvconfig/kvconfig.ini, "key=value" lines in any
// section), else from its built-in default. kvctl flags override all three. The program only
// reads this file: what it stores itself (the language choice) goes to a file of its own.
#pragma once

#include <span>
#include <string>

namespace kv {

// Keys of the settings file.
inline constexpr const char* kSettingEpoUrl = "epo_url";          // base URL of the EPO server
inline constexpr const char* kSettingProbeUrl = "probe_url";      // connectivity probe
inline constexpr const char* kSettingUpdateUrl = "update_url";    // version file and installer
inline constexpr const char* kSettingIconHost = "map_icon_host";  // icons named in KML files
inline constexpr const char* kSettingTileUrl = "tile_url";        // map tiles
inline constexpr const char* kSettingRoutingUrl = "routing_url";  // road and foot routing
inline constexpr const char* kSettingGeocodeUrl = "geocode_url";  // place search
inline constexpr const char* kSettingElevationUrl = "elevation_url";
inline constexpr const char* kSettingDriverCheck = "driver_check";  // "0" turns it off
inline constexpr const char* kSettingProjectUrl = "project_url";    // named in the User-Agent
// Minutes without a logger record after which a new trip starts.
inline constexpr const char* kSettingTripGapMinutes = "trip_gap_minutes";
// The geotagging undo journal's bound in MB, and the threads a geotagging run uses.
inline constexpr const char* kSettingGeotagJournalMb = "geotag_journal_mb";
inline constexpr const char* kSettingGeotagWorkers = "geotag_workers";

// A setting of a layer above and its built-in default ("" for none).
struct SettingDefault {
  const char* key;
  const char* value;
};
// Registers a layer's own settings with the one table, so that AppSetting answers them with
// their defaults too. Returns true.
bool RegisterSettings(std::span<const SettingDefault> settings);

// The value of a setting, or its built-in default.
std::string AppSetting(const std::string& key);

// The path of the settings file in force.
std::string AppSettingsPath();

// Why the settings file in force cannot be used ("<path>: <reason>"), or empty when it can (a
// missing file at the usual place is fine: the built-in values hold). Only a regular file of
// at most 64 KiB is read.
std::string AppSettingsProblem();

// The User-Agent of every request the program makes (downloads, map tiles):
// "KVconfig/<version> (+<project_url>)", as tile servers' usage policies ask.
std::string ProgramUserAgent();

}  // namespace kv
