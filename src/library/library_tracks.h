// What the library keeps of each stored trip so that its overview never reads the records:
// the trip's highest point and a decimated track, and a grid of the places each track passes.
// They are written with the trip, in the same transaction, and removed with it.
//
// The decimated track keeps a trip's first record and every record farther than
// kTrackToleranceMetres from the last one kept: every record of the trip lies within that
// distance of a kept point, so a kept point within R of a place proves the trip passed
// within R, and none within R + the tolerance proves it did not.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "library/library.h"
#include "protocol/records.h"

namespace kv {

inline constexpr double kTrackToleranceMetres = 50;
// The grid of the places tracks pass: cells of 0.01 degree (about 1.1 km north to south).
inline constexpr int32_t kTrackCellE7 = 100000;

struct TrackDot {
  int32_t latitude = 0;  // degrees x 10,000,000
  int32_t longitude = 0;
  int16_t altitudeMetres = 0;
  uint16_t speedCms = 0;  // the record's speed, cm/s
  auto operator<=>(const TrackDot&) const = default;
};

// A trip's summary beyond its figures: its highest point and its decimated track.
struct TripTrack {
  double highestMetres = 0;
  std::vector<TrackDot> dots;
};

// Pure: the summary of a trip's records, in order (erased records left out).
TripTrack TrackOfRecords(std::span<const LoggerRecord> records);

// The grid cell holding a position, and the cells a track passes (each once, in order).
int64_t TrackCellOf(int32_t latitude, int32_t longitude);
std::vector<int64_t> TrackCellsOf(const TripTrack& track);

// The dots as stored: 12 bytes each, little-endian; false for bytes that are no track.
std::vector<uint8_t> PackTrack(const std::vector<TrackDot>& dots);
bool UnpackTrack(const uint8_t* bytes, size_t size, std::vector<TrackDot>* dots);

// Stores the summaries of a unit's trips from `firsts` to `lasts`, inside the caller's
// transaction.
bool InsertTripTracks(SqliteDb& db, uint32_t serial, std::span<const RecordPlace> firsts,
                      std::span<const RecordPlace> lasts, std::span<const TripTrack> tracks);
// Removes the summaries of the unit's trips that start at or after `from` (all of them up to
// `to`, inclusive).
bool DeleteTripTracks(SqliteDb& db, uint32_t serial, RecordPlace from, RecordPlace to);

// Figures the summary of every stored trip from its records: a library made before the
// library kept them.
bool FillTripTracks(SqliteDb& db);

}  // namespace kv
