#include "library/library_schema.h"

#include <string>

namespace kv {
namespace {

// Version 1.
// records: one row per logger record, keyed by the unit and the record's packed time and
// position, in time order within a unit. The key columns hold bytes 4-7 and 12-19 of the
// record; `rest` holds the other 20 bytes (0-3, 8-11, 20-31) as they came from the unit.
// trips: each unit's trips with their figures, rebuilt by every sync from the first trip the
// sync touched. A unit's `trip_gap` (seconds) and `min_moving_speed` (km/h) are the settings
// its trips were figured with.
constexpr const char* kSchemaVersion1 = R"sql(
CREATE TABLE units(
  serial INTEGER PRIMARY KEY,
  user_name TEXT NOT NULL,
  time_zone INTEGER NOT NULL,
  distance_unit INTEGER NOT NULL,
  log_min_speed INTEGER NOT NULL,
  trip_gap INTEGER NOT NULL,
  min_moving_speed REAL NOT NULL,
  record_count INTEGER NOT NULL,
  last_sync INTEGER NOT NULL);
CREATE TABLE records(
  serial INTEGER NOT NULL,
  time INTEGER NOT NULL,
  latitude INTEGER NOT NULL,
  longitude INTEGER NOT NULL,
  rest BLOB NOT NULL,
  PRIMARY KEY(serial, time, latitude, longitude)) WITHOUT ROWID;
CREATE TABLE trips(
  serial INTEGER NOT NULL,
  start_time INTEGER NOT NULL,
  end_time INTEGER NOT NULL,
  records INTEGER NOT NULL,
  duration REAL NOT NULL,
  moving_time REAL NOT NULL,
  distance REAL NOT NULL,
  ascent REAL NOT NULL,
  descent REAL NOT NULL,
  max_speed REAL NOT NULL,
  average_speed REAL NOT NULL,
  PRIMARY KEY(serial, start_time)) WITHOUT ROWID;
CREATE INDEX trips_by_start ON trips(start_time);
)sql";

struct MigrationStep {
  int64_t toVersion;
  const char* sql;
};

// A later version appends its step here; a file is brought up one step at a time.
constexpr MigrationStep kSteps[] = {
    {1, kSchemaVersion1},
};

}  // namespace

bool MigrateLibrary(SqliteDb& db, int64_t fromVersion) {
  for (const MigrationStep& step : kSteps) {
    if (step.toVersion <= fromVersion) continue;
    if (!db.Execute(step.sql)) return false;
  }
  // PRAGMA takes no bound parameters; both values are the program's own constants.
  const std::string stamp = "PRAGMA application_id = " + std::to_string(kLibraryApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kLibrarySchemaVersion) +
                            ";";
  return db.Execute(stamp.c_str());
}

}  // namespace kv
