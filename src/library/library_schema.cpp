#include "library/library_schema.h"

#include <string>

#include "library/library_tracks.h"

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

// Version 2: every record the unit held is kept, in the unit's own order.
// records: keyed by the unit, the logger the record came from and its index in that logger.
// `logger` counts the unit's loggers as the library met them, from 1 (a new one after each
// erase); records kept by version 1 form logger 0, in the time order version 1 kept them. A
// unit's records in key order are the order the unit logged them, and trips are cut in that
// order. `records_by_time` finds the records of a time span, which the library compares with
// a logger whole, byte for byte.
// units: `logger` is the unit's current logger, `logger_records` how many records it held at
// the last sync and `logger_last` the last of them (32 bytes as the unit holds them), so that
// a logger that only grew is told from one erased and written again.
// trips: each trip's first and last record by their keys. Every unit is marked as figured with
// no settings (-1), so that its trips are figured again in the unit's order.
constexpr const char* kSchemaVersion2 = R"sql(
CREATE TABLE records_v2(
  serial INTEGER NOT NULL,
  logger INTEGER NOT NULL,
  position INTEGER NOT NULL,
  time INTEGER NOT NULL,
  latitude INTEGER NOT NULL,
  longitude INTEGER NOT NULL,
  rest BLOB NOT NULL,
  PRIMARY KEY(serial, logger, position)) WITHOUT ROWID;
INSERT INTO records_v2(serial, logger, position, time, latitude, longitude, rest)
  SELECT serial, 0,
         row_number() OVER (PARTITION BY serial ORDER BY time, latitude, longitude) - 1,
         time, latitude, longitude, rest
  FROM records;
DROP TABLE records;
ALTER TABLE records_v2 RENAME TO records;
CREATE INDEX records_by_time ON records(serial, time);
DROP TABLE trips;
CREATE TABLE trips(
  serial INTEGER NOT NULL,
  first_logger INTEGER NOT NULL,
  first_position INTEGER NOT NULL,
  last_logger INTEGER NOT NULL,
  last_position INTEGER NOT NULL,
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
  PRIMARY KEY(serial, first_logger, first_position)) WITHOUT ROWID;
ALTER TABLE units ADD COLUMN logger INTEGER NOT NULL DEFAULT 0;
ALTER TABLE units ADD COLUMN logger_records INTEGER NOT NULL DEFAULT 0;
ALTER TABLE units ADD COLUMN logger_last BLOB;
UPDATE units SET trip_gap = -1, min_moving_speed = -1;
)sql";

// Version 3: a sync that reads only the records after the last one's, and trip figures fixed
// when their records were synced.
// units: `logger_complete` is 0 once records of the current logger before `logger_records`
// were deleted from the library, so that the next sync reads the unit's logger whole again.
// syncs: the settings the unit had when a sync brought its records, in force for the records
// from `position` of `logger` on until the next row: the distance unit and the minimum logging
// speed in that unit decide which steps of a trip count as moving. Records kept before this
// version take the settings of their unit's last sync. Every unit's trips are figured again.
constexpr const char* kSchemaVersion3 = R"sql(
ALTER TABLE units ADD COLUMN logger_complete INTEGER NOT NULL DEFAULT 1;
CREATE TABLE syncs(
  serial INTEGER NOT NULL,
  logger INTEGER NOT NULL,
  position INTEGER NOT NULL,
  distance_unit INTEGER NOT NULL,
  log_min_speed INTEGER NOT NULL,
  PRIMARY KEY(serial, logger, position)) WITHOUT ROWID;
INSERT INTO syncs(serial, logger, position, distance_unit, log_min_speed)
  SELECT serial, 0, 0, distance_unit, log_min_speed FROM units;
UPDATE units SET trip_gap = -1, min_moving_speed = -1;
)sql";

// Version 4: a trip's local times fixed when its records were synced.
// syncs: `time_zone` (half hours from UTC) is the unit's zone setting at that sync, in force for
// the records of the row as the distance unit is; a later change of the unit's setting leaves
// the local times of the trips stored before as they were. Rows kept before this version take
// the zone the library knew of their unit.
constexpr const char* kSchemaVersion4 = R"sql(
ALTER TABLE syncs ADD COLUMN time_zone INTEGER NOT NULL DEFAULT 0;
UPDATE syncs SET time_zone = (SELECT u.time_zone FROM units AS u WHERE u.serial = syncs.serial);
)sql";

// Version 5: what the overview reads instead of the records.
// trip_tracks: each stored trip's last record (as in trips), its highest point (metres) and its
// decimated track (`dots`, 12
// bytes a point: latitude and longitude x 1e7 as int32, altitude in metres as int16 and the
// speed in cm/s as uint16, little-endian), keyed as its trip.
// trip_cells: the grid cells of 0.01 degree each trip's decimated track passes, to find the
// trips that passed near a place without reading every track. Filled for the stored trips by
// the step's own code; a file whose version was set back with the tables in it gets them
// figured again.
constexpr const char* kSchemaVersion5 = R"sql(
CREATE TABLE IF NOT EXISTS trip_tracks(
  serial INTEGER NOT NULL,
  first_logger INTEGER NOT NULL,
  first_position INTEGER NOT NULL,
  last_logger INTEGER NOT NULL,
  last_position INTEGER NOT NULL,
  highest REAL NOT NULL,
  dots BLOB NOT NULL,
  PRIMARY KEY(serial, first_logger, first_position)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS trip_cells(
  cell INTEGER NOT NULL,
  serial INTEGER NOT NULL,
  first_logger INTEGER NOT NULL,
  first_position INTEGER NOT NULL,
  PRIMARY KEY(cell, serial, first_logger, first_position)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS trip_cells_by_trip ON trip_cells(serial, first_logger, first_position);
DELETE FROM trip_tracks;
DELETE FROM trip_cells;
)sql";

struct MigrationStep {
  int64_t toVersion;
  const char* sql;
  bool (*fill)(SqliteDb& db) = nullptr;  // what SQL alone cannot figure, after the SQL
};

// A later version appends its step here; a file is brought up one step at a time.
constexpr MigrationStep kSteps[] = {
    {1, kSchemaVersion1},
    {2, kSchemaVersion2},
    {3, kSchemaVersion3},
    {4, kSchemaVersion4},
    {5, kSchemaVersion5, FillTripTracks},
};

}  // namespace

bool MigrateLibrary(SqliteDb& db, int64_t fromVersion) {
  for (const MigrationStep& step : kSteps) {
    if (step.toVersion <= fromVersion) continue;
    if (!db.Execute(step.sql)) return false;
    if (step.fill && !step.fill(db)) return false;
  }
  // PRAGMA takes no bound parameters; both values are the program's own constants.
  const std::string stamp = "PRAGMA application_id = " + std::to_string(kLibraryApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kLibrarySchemaVersion) +
                            ";";
  return db.Execute(stamp.c_str());
}

}  // namespace kv
