#include "library/library_trips.h"

namespace kv {
namespace {

constexpr uint32_t kLastTime = 0xFFFFFFFE;  // the newest packed time a record can have

// The options a unit's trips are figured with, from the settings of its last sync.
bool UnitTripOptions(Library& library, uint32_t serial, TripOptions* options, int64_t* storedGap,
                     double* storedMinSpeed) {
  SqliteStatement select = library.Db().Prepare(
      "SELECT time_zone, distance_unit, log_min_speed, trip_gap, min_moving_speed FROM units "
      "WHERE serial = ?1");
  select.Bind(1, int64_t{serial});
  if (select.Step() != SQLITE_ROW) return false;
  DeviceSettings settings;
  settings.timeZone = static_cast<int8_t>(select.Int(0));
  settings.distanceUnit = static_cast<uint8_t>(select.Int(1));
  settings.logMinSpeed = static_cast<uint8_t>(select.Int(2));
  *options = TripOptionsOf(settings);
  *storedGap = select.Int(3);
  *storedMinSpeed = select.Real(4);
  return true;
}

// The start of the last trip of `serial` that starts at or before `time`; 0 when none does.
bool ResplitFrom(Library& library, uint32_t serial, uint32_t time, uint32_t* from) {
  SqliteStatement select = library.Db().Prepare(
      "SELECT max(start_time) FROM trips WHERE serial = ?1 AND start_time <= ?2");
  select.Bind(1, int64_t{serial});
  select.Bind(2, int64_t{time});
  if (select.Step() != SQLITE_ROW) return false;
  *from = static_cast<uint32_t>(select.Int(0));  // NULL reads as 0
  return true;
}

bool InsertTrips(Library& library, uint32_t serial, const std::vector<LoggerRecord>& records,
                 const std::vector<Trip>& trips) {
  SqliteStatement insert = library.Db().Prepare(
      "INSERT INTO trips(serial, start_time, end_time, records, duration, moving_time, "
      "distance, ascent, descent, max_speed, average_speed) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  if (!insert.Ready()) return false;
  insert.Bind(1, int64_t{serial});
  for (const Trip& trip : trips) {
    insert.Bind(2, int64_t{records[trip.first].time});
    insert.Bind(3, int64_t{records[trip.last].time});
    insert.Bind(4, static_cast<int64_t>(trip.recordCount));
    insert.Bind(5, static_cast<double>(trip.durationSeconds));
    insert.Bind(6, static_cast<double>(trip.movingSeconds));
    insert.Bind(7, trip.distanceMetres);
    insert.Bind(8, trip.ascentMetres);
    insert.Bind(9, trip.descentMetres);
    insert.Bind(10, trip.maxSpeedKmh);
    insert.Bind(11, trip.averageMovingKmh);
    if (insert.Step() != SQLITE_DONE) return false;
    insert.Reset();
  }
  return true;
}

// Figures the trips of `serial` again from packed time `from` on.
bool Resplit(Library& library, uint32_t serial, uint32_t from, const TripOptions& options) {
  SqliteStatement erase =
      library.Db().Prepare("DELETE FROM trips WHERE serial = ?1 AND start_time >= ?2");
  erase.Bind(1, int64_t{serial});
  erase.Bind(2, int64_t{from});
  if (erase.Step() != SQLITE_DONE) return false;
  std::vector<LoggerRecord> records;
  LibraryFault fault;
  if (!library.ReadRecords(serial, from, kLastTime, &records, &fault)) return false;
  if (!InsertTrips(library, serial, records, SplitTrips(records, options))) return false;
  SqliteStatement stamp = library.Db().Prepare(
      "UPDATE units SET trip_gap = ?2, min_moving_speed = ?3 WHERE serial = ?1");
  stamp.Bind(1, int64_t{serial});
  stamp.Bind(2, options.gapSeconds);
  stamp.Bind(3, options.minMovingKmh);
  return stamp.Step() == SQLITE_DONE;
}

bool Stale(const TripOptions& options, int64_t storedGap, double storedMinSpeed) {
  return storedGap != options.gapSeconds || storedMinSpeed != options.minMovingKmh;
}

// Refigures every unit whose trips were figured with other settings, in one transaction.
bool RefreshStaleUnits(Library& library, LibraryFault* fault) {
  std::vector<LibraryUnit> units;
  if (!library.Units(&units, fault)) return false;
  std::vector<uint32_t> stale;
  for (const LibraryUnit& unit : units) {
    TripOptions options;
    int64_t gap = 0;
    double minSpeed = 0;
    if (UnitTripOptions(library, unit.serial, &options, &gap, &minSpeed) &&
        Stale(options, gap, minSpeed)) {
      stale.push_back(unit.serial);
    }
  }
  if (stale.empty()) return true;
  if (!library.Db().Execute("BEGIN IMMEDIATE")) return library.Fail(fault);
  for (uint32_t serial : stale) {
    if (!RefreshTrips(library, serial, false, 0)) {
      library.Fail(fault);
      library.Db().Execute("ROLLBACK");
      return false;
    }
  }
  return library.Db().Execute("COMMIT") || library.Fail(fault);
}

}  // namespace

bool RefreshTrips(Library& library, uint32_t serial, bool added, uint32_t firstNewTime) {
  TripOptions options;
  int64_t storedGap = 0;
  double storedMinSpeed = 0;
  if (!UnitTripOptions(library, serial, &options, &storedGap, &storedMinSpeed)) return false;
  if (Stale(options, storedGap, storedMinSpeed)) return Resplit(library, serial, 0, options);
  if (!added) return true;
  uint32_t from = 0;
  return ResplitFrom(library, serial, firstNewTime, &from) &&
         Resplit(library, serial, from, options);
}

bool ListTrips(Library& library, std::vector<LibraryTrip>* trips, LibraryFault* fault) {
  trips->clear();
  if (!RefreshStaleUnits(library, fault)) return false;
  SqliteStatement select = library.Db().Prepare(
      "SELECT t.serial, t.start_time, t.end_time, t.records, t.duration, t.moving_time, "
      "t.distance, t.ascent, t.descent, t.max_speed, t.average_speed, u.time_zone, "
      "u.distance_unit FROM trips AS t JOIN units AS u ON u.serial = t.serial "
      "ORDER BY t.start_time, t.serial");
  int step;
  while ((step = select.Step()) == SQLITE_ROW) {
    LibraryTrip entry;
    entry.number = trips->size() + 1;
    entry.serial = static_cast<uint32_t>(select.Int(0));
    entry.startTime = static_cast<uint32_t>(select.Int(1));
    entry.endTime = static_cast<uint32_t>(select.Int(2));
    const int64_t halfHours = select.Int(11);
    entry.miles = select.Int(12) != 0;
    Trip& trip = entry.trip;
    trip.recordCount = static_cast<size_t>(select.Int(3));
    trip.durationSeconds = static_cast<int64_t>(select.Real(4));
    trip.movingSeconds = static_cast<int64_t>(select.Real(5));
    trip.distanceMetres = select.Real(6);
    trip.ascentMetres = select.Real(7);
    trip.descentMetres = select.Real(8);
    trip.maxSpeedKmh = select.Real(9);
    trip.averageMovingKmh = select.Real(10);
    trip.startUtc = ToUnixTime(DecodeDateTime(entry.startTime));
    trip.endUtc = ToUnixTime(DecodeDateTime(entry.endTime));
    trip.startLocal = FromUnixTime(trip.startUtc + halfHours * 1800);
    trip.endLocal = FromUnixTime(trip.endUtc + halfHours * 1800);
    trips->push_back(entry);
  }
  return step == SQLITE_DONE || library.Fail(fault);
}

bool ReadTripRecords(Library& library, const LibraryTrip& trip, std::vector<LoggerRecord>* records,
                     LibraryFault* fault) {
  return library.ReadRecords(trip.serial, trip.startTime, trip.endTime, records, fault);
}

bool DeleteTrip(Library& library, const LibraryTrip& trip, LibraryFault* fault) {
  SqliteDb& db = library.Db();
  if (!db.Execute("BEGIN IMMEDIATE")) return library.Fail(fault);
  SqliteStatement records =
      db.Prepare("DELETE FROM records WHERE serial = ?1 AND time BETWEEN ?2 AND ?3");
  records.Bind(1, int64_t{trip.serial});
  records.Bind(2, int64_t{trip.startTime});
  records.Bind(3, int64_t{trip.endTime});
  bool ok = records.Step() == SQLITE_DONE;
  const int64_t deleted = sqlite3_changes(db.Handle());
  SqliteStatement count =
      db.Prepare("UPDATE units SET record_count = record_count - ?2 WHERE serial = ?1");
  count.Bind(1, int64_t{trip.serial});
  count.Bind(2, deleted);
  SqliteStatement entry = db.Prepare("DELETE FROM trips WHERE serial = ?1 AND start_time = ?2");
  entry.Bind(1, int64_t{trip.serial});
  entry.Bind(2, int64_t{trip.startTime});
  ok = ok && count.Step() == SQLITE_DONE && entry.Step() == SQLITE_DONE && db.Execute("COMMIT");
  if (!ok) {
    library.Fail(fault);
    db.Execute("ROLLBACK");
  }
  return ok;
}

}  // namespace kv
