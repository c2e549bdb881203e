/*
 * Turns a trip's records into its highest altitude and a decimated track, packs the track as
 * 12-byte little-endian dots into trip_tracks, and adds one trip_cells row per distinct grid cell
 * it passes. Rows in both tables are keyed by serial and the trip's first record place, which is
 * how DeleteTripTracks removes them by range. FillTripTracks reads every stored trip's records in
 * order and sends them down the same path.
 */
#include "library/library_tracks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "library/record_columns.h"
#include "protocol/geodesic.h"

namespace kv {
namespace {

constexpr size_t kDotBytes = 12;

double Degrees(int32_t e7) { return e7 / 1e7; }

double DistanceMetres(const TrackDot& a, const TrackDot& b) {
  return GeodesicDistance(Degrees(a.latitude), Degrees(a.longitude), Degrees(b.latitude),
                          Degrees(b.longitude));
}

TrackDot DotOf(const LoggerRecord& record) {
  // Altitude is in centimetres: it is rounded to whole metres, then clamped to the int16_t range,
  // so 123456 cm gives 1235 m.
  const double metres = std::round(record.altitude / 100.0);
  return {record.latitude, record.longitude,
          static_cast<int16_t>(std::clamp(metres, -32768.0, 32767.0)), record.speed};
}

// Floor division: cells of negative coordinates count down from zero too.
int64_t CellIndex(int32_t e7) {
  // Subtracting kTrackCellE7 - 1 first turns truncation toward zero into floor: -1 gives (-1 -
  // 99999) / 100000 = -1, while 1 gives 0.
  return (int64_t{e7} - (e7 < 0 ? kTrackCellE7 - 1 : 0)) / kTrackCellE7;
}

// Byte i holds bits 8i to 8i+7, so the stored layout does not depend on the host's byte order.
void Put(uint8_t* out, uint32_t value, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t Get(const uint8_t* in, size_t bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < bytes; ++i) value |= uint32_t{in[i]} << (8 * i);
  return value;
}

}  // namespace

TripTrack TrackOfRecords(std::span<const LoggerRecord> records) {
  TripTrack track;
  bool any = false;
  for (const LoggerRecord& record : records) {
    // Records with the erased time neither set the height nor become dots.
    if (record.time == kErasedTime) continue;
    const TrackDot dot = DotOf(record);
    const double metres = record.altitude / 100.0;
    // The first kept record seeds the maximum, so a trip that stays below sea level keeps its true
    // highest point rather than 0.
    track.highestMetres = any ? std::max(track.highestMetres, metres) : metres;
    // A dot is measured against the last kept dot, not the previous record; the negated test also
    // keeps it when the comparison is false, such as for NaN.
    if (!any || !(DistanceMetres(track.dots.back(), dot) <= kTrackToleranceMetres)) {
      track.dots.push_back(dot);
    }
    any = true;
  }
  return track;
}

// Example: latitude 0 and longitude -1 fall in row 9000 and column -1 + 18000 = 17999, so the cell
// is 9000 * 36000 + 17999 = 324017999.
int64_t TrackCellOf(int32_t latitude, int32_t longitude) {
  // 18,000 rows of 36,000 cells: latitude -90..90 and longitude -180..180 in 0.01 degrees.
  return (CellIndex(latitude) + 9000) * 36000 + (CellIndex(longitude) + 18000);
}

std::vector<int64_t> TrackCellsOf(const TripTrack& track) {
  std::vector<int64_t> cells;
  std::unordered_set<int64_t> seen;
  for (const TrackDot& dot : track.dots) {
    const int64_t cell = TrackCellOf(dot.latitude, dot.longitude);
    if (seen.insert(cell).second) cells.push_back(cell);
  }
  return cells;
}

std::vector<uint8_t> PackTrack(const std::vector<TrackDot>& dots) {
  std::vector<uint8_t> bytes(dots.size() * kDotBytes);
  for (size_t i = 0; i < dots.size(); ++i) {
    uint8_t* out = bytes.data() + i * kDotBytes;
    Put(out, static_cast<uint32_t>(dots[i].latitude), 4);
    Put(out + 4, static_cast<uint32_t>(dots[i].longitude), 4);
    // The signed altitude is stored as its 16 two's-complement bits; UnpackTrack casts back to
    // int16_t to restore the sign.
    Put(out + 8, static_cast<uint16_t>(dots[i].altitudeMetres), 2);
    Put(out + 10, dots[i].speedCms, 2);
  }
  return bytes;
}

bool UnpackTrack(const uint8_t* bytes, size_t size, std::vector<TrackDot>* dots) {
  dots->clear();
  // A size that is not a whole number of dots is rejected with the output left empty; zero bytes
  // give an empty track.
  if (size % kDotBytes != 0) return false;
  dots->resize(size / kDotBytes);
  for (size_t i = 0; i < dots->size(); ++i) {
    const uint8_t* in = bytes + i * kDotBytes;
    TrackDot& dot = (*dots)[i];
    dot.latitude = static_cast<int32_t>(Get(in, 4));
    dot.longitude = static_cast<int32_t>(Get(in + 4, 4));
    dot.altitudeMetres = static_cast<int16_t>(Get(in + 8, 2));
    dot.speedCms = static_cast<uint16_t>(Get(in + 10, 2));
  }
  return true;
}

bool InsertTripTracks(SqliteDb& db, uint32_t serial, std::span<const RecordPlace> firsts,
                      std::span<const RecordPlace> lasts, std::span<const TripTrack> tracks) {
  SqliteStatement track = db.Prepare(
      "INSERT OR REPLACE INTO trip_tracks(serial, first_logger, first_position, last_logger, "
      "last_position, highest, dots) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  // Rows that would break a uniqueness rule of trip_cells are skipped rather than failing the
  // insert.
  SqliteStatement cell = db.Prepare(
      "INSERT OR IGNORE INTO trip_cells(cell, serial, first_logger, first_position) "
      "VALUES(?1, ?2, ?3, ?4)");
  // The three spans must hold one entry per trip, or nothing is written.
  if (!track.Ready() || !cell.Ready() || firsts.size() != tracks.size() ||
      lasts.size() != tracks.size()) {
    return false;
  }
  for (size_t i = 0; i < tracks.size(); ++i) {
    const std::vector<uint8_t> bytes = PackTrack(tracks[i].dots);
    track.Bind(1, int64_t{serial});
    track.Bind(2, firsts[i].logger);
    track.Bind(3, firsts[i].position);
    track.Bind(4, lasts[i].logger);
    track.Bind(5, lasts[i].position);
    track.Bind(6, tracks[i].highestMetres);
    track.BindBlob(7, bytes.data(), bytes.size());
    if (track.Step() != SQLITE_DONE) return false;
    track.Reset();
    for (int64_t id : TrackCellsOf(tracks[i])) {
      cell.Bind(1, id);
      cell.Bind(2, int64_t{serial});
      cell.Bind(3, firsts[i].logger);
      cell.Bind(4, firsts[i].position);
      if (cell.Step() != SQLITE_DONE) return false;
      cell.Reset();
    }
  }
  return true;
}

bool DeleteTripTracks(SqliteDb& db, uint32_t serial, RecordPlace from, RecordPlace to) {
  for (const char* table : {"trip_tracks", "trip_cells"}) {
    // The table name is one of the two above, never outside input.
    const std::string sql = std::string("DELETE FROM ") + table +
                            " WHERE serial = ?1 AND (first_logger, first_position) "
                            "BETWEEN (?2, ?3) AND (?4, ?5)";
    SqliteStatement erase = db.Prepare(sql.c_str());
    erase.Bind(1, int64_t{serial});
    erase.Bind(2, from.logger);
    erase.Bind(3, from.position);
    erase.Bind(4, to.logger);
    erase.Bind(5, to.position);
    if (erase.Step() != SQLITE_DONE) return false;
  }
  return true;
}

bool FillTripTracks(SqliteDb& db) {
  SqliteStatement trips = db.Prepare(
      "SELECT serial, first_logger, first_position, last_logger, last_position FROM trips");
  // Prepared once and bound again for each trip, so it returns only that trip's records, in logger
  // order.
  SqliteStatement records = db.Prepare(
      "SELECT time, latitude, longitude, rest FROM records "
      "WHERE serial = ?1 AND (logger, position) BETWEEN (?2, ?3) AND (?4, ?5) "
      "ORDER BY logger, position");
  if (!trips.Ready() || !records.Ready()) return false;
  std::vector<LoggerRecord> ofTrip;
  int step;
  while ((step = trips.Step()) == SQLITE_ROW) {
    const auto serial = static_cast<uint32_t>(trips.Int(0));
    const RecordPlace first{trips.Int(1), trips.Int(2)};
    const RecordPlace last{trips.Int(3), trips.Int(4)};
    records.Bind(1, int64_t{serial});
    records.Bind(2, first.logger);
    records.Bind(3, first.position);
    records.Bind(4, last.logger);
    records.Bind(5, last.position);
    ofTrip.clear();
    int read;
    while ((read = records.Step()) == SQLITE_ROW) {
      RecordBytes bytes;
      if (!RecordOfRow(records, 0, bytes.data())) return false;
      LoggerRecord record;
      std::memcpy(&record, bytes.data(), sizeof record);
      ofTrip.push_back(record);
    }
    // The reset comes before the result is checked, so the statement is ready for the next trip;
    // any end other than SQLITE_DONE fails the whole fill.
    records.Reset();
    if (read != SQLITE_DONE) return false;
    const TripTrack track = TrackOfRecords(ofTrip);
    if (!InsertTripTracks(db, serial, std::span(&first, 1), std::span(&last, 1),
                          std::span(&track, 1)))
      return false;
  }
  // True only when every trip has been read to the end.
  return step == SQLITE_DONE;
}

}  // namespace kv
