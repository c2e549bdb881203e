#include "library/library_trips.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "library/library_tracks.h"

namespace kv {
namespace {

// A unit's settings as its trips are figured with them, and what the trips table says of it.
struct UnitTrips {
  TripOptions options;
  int64_t storedGap = 0;  // the settings the stored trips were figured with
  double storedMinSpeed = 0;
  bool miles = false;
  int64_t records = 0;  // the records the library holds of the unit
};

bool ReadUnitTrips(Library& library, uint32_t serial, UnitTrips* unit, LibraryFault* fault) {
  SqliteStatement select = library.Db().Prepare(
      "SELECT time_zone, distance_unit, log_min_speed, trip_gap, min_moving_speed, record_count "
      "FROM units WHERE serial = ?1");
  select.Bind(1, int64_t{serial});
  if (select.Step() != SQLITE_ROW) return library.Fail(fault);
  DeviceSettings settings;
  settings.timeZone = static_cast<int8_t>(select.Int(0));
  settings.distanceUnit = static_cast<uint8_t>(select.Int(1));
  settings.logMinSpeed = static_cast<uint8_t>(select.Int(2));
  unit->options = TripOptionsOf(settings);
  unit->miles = settings.distanceUnit != 0;
  unit->storedGap = select.Int(3);
  unit->storedMinSpeed = select.Real(4);
  unit->records = select.Int(5);
  return true;
}

// The minimum speed is not looked at: each record keeps the one of the sync that brought it.
bool Stale(const UnitTrips& unit) { return unit.storedGap != unit.options.gapSeconds; }

// The settings of the syncs that brought a unit's records, each in force from its place on.
struct SyncSettings {
  struct Row {
    RecordPlace place;
    double movingKmh;  // above it a step counts as moving
    int timeZone;      // half hours from UTC
  };
  std::vector<Row> rows;
  Row fallback;  // for a record before every row: the unit's last sync

  const Row& At(RecordPlace place) const {
    auto after = std::upper_bound(rows.begin(), rows.end(), place,
                                  [](RecordPlace p, const Row& row) { return p < row.place; });
    return after == rows.begin() ? fallback : *std::prev(after);
  }
};

bool ReadSyncSettings(Library& library, uint32_t serial, const UnitTrips& unit,
                      SyncSettings* settings, LibraryFault* fault) {
  SqliteStatement select = library.Db().Prepare(
      "SELECT logger, position, distance_unit, log_min_speed, time_zone FROM syncs "
      "WHERE serial = ?1 ORDER BY logger, position");
  select.Bind(1, int64_t{serial});
  settings->fallback = {kFirstPlace, unit.options.minMovingKmh, unit.options.timeZone};
  int step;
  while ((step = select.Step()) == SQLITE_ROW) {
    DeviceSettings device;
    device.distanceUnit = static_cast<uint8_t>(select.Int(2));
    device.logMinSpeed = static_cast<uint8_t>(select.Int(3));
    settings->rows.push_back(
        {{select.Int(0), select.Int(1)}, MinMovingKmhOf(device), static_cast<int>(select.Int(4))});
  }
  return step == SQLITE_DONE || library.Fail(fault);
}

// A trip's local times in the zone of the sync that brought its first record.
void SetLocalTimes(int timeZone, LibraryTrip* entry) {
  Trip& trip = entry->trip;
  entry->timeZone = timeZone;
  trip.startLocal = FromUnixTime(trip.startUtc + timeZone * int64_t{1800});
  trip.endLocal = FromUnixTime(trip.endUtc + timeZone * int64_t{1800});
}

// The trips of `serial` from place `from` on, figured from its records; `read` tells how many
// records they were figured from. With `tracks`, each trip's summary for the overview too.
bool FigureTrips(Library& library, uint32_t serial, RecordPlace from, const UnitTrips& unit,
                 std::vector<LibraryTrip>* trips, int64_t* read, LibraryFault* fault,
                 std::vector<TripTrack>* tracks = nullptr) {
  std::vector<uint8_t> image;
  std::vector<RecordPlace> places;
  if (!library.ReadRecords(serial, from, kLastPlace, &image, fault, &places)) return false;
  const std::vector<LoggerRecord> records = LoggerRecordsOf(image);
  SyncSettings settings;
  if (!ReadSyncSettings(library, serial, unit, &settings, fault)) return false;
  TripOptions options = unit.options;
  // Which steps count as moving follows the settings of the sync that brought each record.
  std::vector<double> movingKmh(places.size());
  for (size_t i = 0; i < places.size(); ++i) movingKmh[i] = settings.At(places[i]).movingKmh;
  options.minMovingKmhOfRecord = movingKmh;
  for (Trip trip : SplitTrips(records, options)) {
    LibraryTrip entry;
    entry.serial = serial;
    entry.first = places[trip.first];
    entry.last = places[trip.last];
    entry.startTime = records[trip.first].time;
    entry.endTime = records[trip.last].time;
    entry.miles = unit.miles;
    if (tracks) {
      tracks->push_back(
          TrackOfRecords(std::span(records).subspan(trip.first, trip.last - trip.first + 1)));
    }
    trip.first = trip.last = 0;
    entry.trip = trip;
    SetLocalTimes(settings.At(entry.first).timeZone, &entry);
    trips->push_back(entry);
  }
  *read = static_cast<int64_t>(places.size());
  return true;
}

bool InsertTrips(Library& library, const std::vector<LibraryTrip>& trips) {
  SqliteStatement insert = library.Db().Prepare(
      "INSERT INTO trips(serial, first_logger, first_position, last_logger, last_position, "
      "start_time, end_time, records, duration, moving_time, distance, ascent, descent, "
      "max_speed, average_speed) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
  if (!insert.Ready()) return false;
  for (const LibraryTrip& entry : trips) {
    const Trip& trip = entry.trip;
    insert.Bind(1, int64_t{entry.serial});
    insert.Bind(2, entry.first.logger);
    insert.Bind(3, entry.first.position);
    insert.Bind(4, entry.last.logger);
    insert.Bind(5, entry.last.position);
    insert.Bind(6, int64_t{entry.startTime});
    insert.Bind(7, int64_t{entry.endTime});
    insert.Bind(8, static_cast<int64_t>(trip.recordCount));
    insert.Bind(9, static_cast<double>(trip.durationSeconds));
    insert.Bind(10, static_cast<double>(trip.movingSeconds));
    insert.Bind(11, trip.distanceMetres);
    insert.Bind(12, trip.ascentMetres);
    insert.Bind(13, trip.descentMetres);
    insert.Bind(14, trip.maxSpeedKmh);
    insert.Bind(15, trip.averageMovingKmh);
    if (insert.Step() != SQLITE_DONE) return false;
    insert.Reset();
  }
  return true;
}

// The first place of the last trip of `serial` that starts at or before `place`; the first
// place of all when none does.
bool StartOfTripAt(Library& library, uint32_t serial, RecordPlace place, RecordPlace* start) {
  SqliteStatement select = library.Db().Prepare(
      "SELECT first_logger, first_position FROM trips WHERE serial = ?1 AND "
      "(first_logger, first_position) <= (?2, ?3) "
      "ORDER BY first_logger DESC, first_position DESC LIMIT 1");
  select.Bind(1, int64_t{serial});
  select.Bind(2, place.logger);
  select.Bind(3, place.position);
  const int step = select.Step();
  *start = step == SQLITE_ROW ? RecordPlace{select.Int(0), select.Int(1)} : kFirstPlace;
  return step == SQLITE_ROW || step == SQLITE_DONE;
}

// Figures the trips of `serial` again from place `from` on and stores them.
bool Resplit(Library& library, uint32_t serial, RecordPlace from, const UnitTrips& unit,
             LibraryFault* fault) {
  SqliteStatement erase = library.Db().Prepare(
      "DELETE FROM trips WHERE serial = ?1 AND (first_logger, first_position) >= (?2, ?3)");
  erase.Bind(1, int64_t{serial});
  erase.Bind(2, from.logger);
  erase.Bind(3, from.position);
  if (erase.Step() != SQLITE_DONE) return library.Fail(fault);
  std::vector<LibraryTrip> trips;
  std::vector<TripTrack> tracks;
  int64_t read = 0;
  if (!FigureTrips(library, serial, from, unit, &trips, &read, fault, &tracks)) return false;
  std::vector<RecordPlace> firsts, lasts;
  for (const LibraryTrip& trip : trips) {
    firsts.push_back(trip.first);
    lasts.push_back(trip.last);
  }
  if (!InsertTrips(library, trips) || !DeleteTripTracks(library.Db(), serial, from, kLastPlace) ||
      !InsertTripTracks(library.Db(), serial, firsts, lasts, tracks)) {
    return library.Fail(fault);
  }
  SqliteStatement stamp = library.Db().Prepare(
      "UPDATE units SET trip_gap = ?2, min_moving_speed = ?3 WHERE serial = ?1");
  stamp.Bind(1, int64_t{serial});
  stamp.Bind(2, unit.options.gapSeconds);
  stamp.Bind(3, unit.options.minMovingKmh);
  return stamp.Step() == SQLITE_DONE || library.Fail(fault);
}

bool StoredTrips(Library& library, uint32_t serial, const UnitTrips& unit,
                 std::vector<LibraryTrip>* trips, LibraryFault* fault) {
  SyncSettings settings;
  if (!ReadSyncSettings(library, serial, unit, &settings, fault)) return false;
  SqliteStatement select = library.Db().Prepare(
      "SELECT first_logger, first_position, last_logger, last_position, start_time, end_time, "
      "records, duration, moving_time, distance, ascent, descent, max_speed, average_speed "
      "FROM trips WHERE serial = ?1 ORDER BY first_logger, first_position");
  select.Bind(1, int64_t{serial});
  int step;
  while ((step = select.Step()) == SQLITE_ROW) {
    LibraryTrip entry;
    entry.serial = serial;
    entry.first = {select.Int(0), select.Int(1)};
    entry.last = {select.Int(2), select.Int(3)};
    entry.startTime = static_cast<uint32_t>(select.Int(4));
    entry.endTime = static_cast<uint32_t>(select.Int(5));
    entry.miles = unit.miles;
    Trip& trip = entry.trip;
    trip.recordCount = static_cast<size_t>(select.Int(6));
    trip.durationSeconds = static_cast<int64_t>(select.Real(7));
    trip.movingSeconds = static_cast<int64_t>(select.Real(8));
    trip.distanceMetres = select.Real(9);
    trip.ascentMetres = select.Real(10);
    trip.descentMetres = select.Real(11);
    trip.maxSpeedKmh = select.Real(12);
    trip.averageMovingKmh = select.Real(13);
    trip.startUtc = ToUnixTime(DecodeDateTime(entry.startTime));
    trip.endUtc = ToUnixTime(DecodeDateTime(entry.endTime));
    SetLocalTimes(settings.At(entry.first).timeZone, &entry);
    trips->push_back(entry);
  }
  return step == SQLITE_DONE || library.Fail(fault);
}

// The trips of one unit as they stand with the settings in force.
bool TripsOfUnit(Library& library, uint32_t serial, std::vector<LibraryTrip>* trips,
                 LibraryFault* fault) {
  UnitTrips unit;
  if (!ReadUnitTrips(library, serial, &unit, fault)) return false;
  if (!Stale(unit)) return StoredTrips(library, serial, unit, trips, fault);
  int64_t read = 0;
  if (!FigureTrips(library, serial, kFirstPlace, unit, trips, &read, fault)) return false;
  return read == unit.records || library.FailCount(fault, unit.records, read);
}

}  // namespace

bool RefreshTrips(Library& library, uint32_t serial, bool changed, RecordPlace firstChanged,
                  LibraryFault* fault) {
  UnitTrips unit;
  if (!ReadUnitTrips(library, serial, &unit, fault)) return false;
  if (Stale(unit)) return Resplit(library, serial, kFirstPlace, unit, fault);
  if (!changed) return true;
  RecordPlace from;
  if (!StartOfTripAt(library, serial, firstChanged, &from)) return library.Fail(fault);
  return Resplit(library, serial, from, unit, fault);
}

bool ListTrips(Library& library, std::vector<LibraryTrip>* trips, LibraryFault* fault) {
  trips->clear();
  std::vector<LibraryUnit> units;
  if (!library.Units(&units, fault)) return false;
  // The trips of each logger of each unit, in the unit's order.
  std::vector<std::vector<LibraryTrip>> ofLogger;
  for (const LibraryUnit& unit : units) {
    std::vector<LibraryTrip> ofUnit;
    if (!TripsOfUnit(library, unit.serial, &ofUnit, fault)) return false;
    for (const LibraryTrip& trip : ofUnit) {
      if (ofLogger.empty() || ofLogger.back().front().serial != trip.serial ||
          ofLogger.back().front().first.logger != trip.first.logger) {
        ofLogger.emplace_back();
      }
      ofLogger.back().push_back(trip);
    }
  }
  // Merged by start time, the trips of one logger keeping their order: a unit whose clock went
  // back lists its trips as the unit cuts them.
  std::vector<size_t> next(ofLogger.size(), 0);
  for (;;) {
    const LibraryTrip* earliest = nullptr;
    size_t from = 0;
    for (size_t k = 0; k < ofLogger.size(); ++k) {
      if (next[k] == ofLogger[k].size()) continue;
      const LibraryTrip& candidate = ofLogger[k][next[k]];
      if (!earliest || candidate.startTime < earliest->startTime) {
        earliest = &candidate;
        from = k;
      }
    }
    if (!earliest) break;
    trips->push_back(*earliest);
    trips->back().trip.number = trips->size();
    ++next[from];
  }
  return true;
}

bool ReadTripRecords(Library& library, const LibraryTrip& trip, std::vector<LoggerRecord>* records,
                     LibraryFault* fault) {
  std::vector<uint8_t> bytes;
  if (!library.ReadRecords(trip.serial, trip.first, trip.last, &bytes, fault)) return false;
  const auto found = static_cast<int64_t>(bytes.size() / kLoggerRecordSize);
  const auto expected = static_cast<int64_t>(trip.trip.recordCount);
  if (found != expected) return library.FailCount(fault, expected, found);
  *records = LoggerRecordsOf(bytes);
  return true;
}

namespace {

// Deletes the trip `shown` when the trips table holds it as shown: its first and last record
// and its count.
TripDeletion DeleteStoredTrip(Library& library, const LibraryTrip& shown, LibraryFault* fault) {
  SqliteDb& db = library.Db();
  const uint32_t serial = shown.serial;
  const RecordPlace first = shown.first;
  // Trips listed with settings they were not stored with are stored first.
  if (!RefreshTrips(library, serial, false, kFirstPlace, fault)) return TripDeletion::Failed;
  SqliteStatement entry = db.Prepare(
      "SELECT last_logger, last_position, records FROM trips "
      "WHERE serial = ?1 AND first_logger = ?2 AND first_position = ?3");
  entry.Bind(1, int64_t{serial});
  entry.Bind(2, first.logger);
  entry.Bind(3, first.position);
  const int step = entry.Step();
  if (step == SQLITE_DONE) return TripDeletion::Gone;
  if (step != SQLITE_ROW) return library.Fail(fault), TripDeletion::Failed;
  const RecordPlace last{entry.Int(0), entry.Int(1)};
  const int64_t expected = entry.Int(2);
  if (last != shown.last || expected != static_cast<int64_t>(shown.trip.recordCount)) {
    return TripDeletion::Changed;
  }
  SqliteStatement records = db.Prepare(
      "DELETE FROM records WHERE serial = ?1 AND "
      "(logger, position) BETWEEN (?2, ?3) AND (?4, ?5)");
  records.Bind(1, int64_t{serial});
  records.Bind(2, first.logger);
  records.Bind(3, first.position);
  records.Bind(4, last.logger);
  records.Bind(5, last.position);
  if (records.Step() != SQLITE_DONE) return library.Fail(fault), TripDeletion::Failed;
  const int64_t deleted = sqlite3_changes(db.Handle());
  if (deleted != expected) return library.FailCount(fault, expected, deleted), TripDeletion::Failed;
  // Records of the unit's current logger gone from the library: the next sync reads the
  // logger whole to find them again.
  SqliteStatement count = db.Prepare(
      "UPDATE units SET record_count = record_count - ?2, "
      "logger_complete = logger_complete AND logger NOT BETWEEN ?3 AND ?4 WHERE serial = ?1");
  count.Bind(1, int64_t{serial});
  count.Bind(2, deleted);
  count.Bind(3, first.logger);
  count.Bind(4, last.logger);
  SqliteStatement erase = db.Prepare(
      "DELETE FROM trips WHERE serial = ?1 AND first_logger = ?2 AND first_position = ?3");
  erase.Bind(1, int64_t{serial});
  erase.Bind(2, first.logger);
  erase.Bind(3, first.position);
  if (count.Step() != SQLITE_DONE || erase.Step() != SQLITE_DONE ||
      !DeleteTripTracks(db, serial, first, first)) {
    return library.Fail(fault), TripDeletion::Failed;
  }
  return TripDeletion::Deleted;
}

}  // namespace

TripDeletion DeleteTrip(Library& library, const LibraryTrip& shown, LibraryFault* fault) {
  *fault = LibraryFault{};
  SqliteDb& db = library.Db();
  if (!db.Execute("BEGIN IMMEDIATE")) return library.Fail(fault), TripDeletion::Failed;
  TripDeletion outcome = DeleteStoredTrip(library, shown, fault);
  if (outcome == TripDeletion::Deleted && !db.Execute("COMMIT")) {
    library.Fail(fault);
    outcome = TripDeletion::Failed;
  }
  if (outcome != TripDeletion::Deleted) db.Execute("ROLLBACK");
  return outcome;
}

}  // namespace kv
