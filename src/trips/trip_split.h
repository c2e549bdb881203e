// Cutting logger records into trips and measuring each one. Pure: the records come in as a
// plain sequence (from the unit's logger image or from anywhere else) and the trips go out
// as indices into it with their figures; nothing here does I/O.
//
// A new trip starts where the time between two records exceeds the gap, or where time goes
// backwards. Erased records (packed time 0xFFFFFFFF) are never data: they neither start nor
// end a trip, and an erased record between two records of a trip is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/messages.h"
#include "protocol/records.h"

namespace kv {

inline constexpr int kDefaultTripGapMinutes = 10;
// A climb or a drop counts once the altitude has moved this far from the last turning point,
// so that GPS noise of a few metres around a level path adds nothing.
inline constexpr double kClimbHysteresisMetres = 5.0;

struct TripOptions {
  int64_t gapSeconds = kDefaultTripGapMinutes * 60;  // a longer pause starts a new trip
  double minMovingKmh = 0;                           // records faster than this count as moving
  int timeZone = 0;                                  // half hours from UTC, for the local times
  // When not empty, one speed per record given to SplitTrips in place of `minMovingKmh`: the
  // library's records keep the setting of the sync that brought them.
  std::span<const double> minMovingKmhOfRecord;
};

struct Trip {
  // The one number the owner knows the trip by, in every window and in kvctl, from 1: its place
  // among the trips it was cut with (SplitTrips), or in the whole library (ListTrips). A trip
  // chosen out of a list keeps it.
  size_t number = 0;
  // Indices of the first and last record of the trip in the sequence given to SplitTrips;
  // the trip's records are the records between them (inclusive) that are not erased.
  size_t first = 0;
  size_t last = 0;
  size_t recordCount = 0;
  int64_t startUtc = 0;  // seconds since 1970
  int64_t endUtc = 0;
  DateTimeParts startLocal;  // the unit's local time (UTC + timeZone x 30 minutes)
  DateTimeParts endLocal;
  int64_t durationSeconds = 0;
  int64_t movingSeconds = 0;  // time of the steps that end in a moving record
  double distanceMetres = 0;  // GeodesicDistance along the records
  double ascentMetres = 0;    // with kClimbHysteresisMetres
  double descentMetres = 0;
  // Both speeds are the receiver's own (the records' speed), so that the average never
  // exceeds the maximum: the highest one, and over the moving steps, each weighted by its time.
  double maxSpeedKmh = 0;
  double averageMovingKmh = 0;
};

// The unit's gap setting: trip_gap_minutes of the settings file or $KVCONFIG_TRIP_GAP_MINUTES,
// else 10 minutes. A value that is not a whole number of minutes above 0 gives the default.
int64_t TripGapSeconds();

// The options the unit's settings give: its time zone, its minimum logging speed (km/h, or
// miles per hour when the unit shows miles) and the gap setting.
TripOptions TripOptionsOf(const DeviceSettings& settings);
// The unit's minimum logging speed in km/h.
double MinMovingKmhOf(const DeviceSettings& settings);

std::vector<Trip> SplitTrips(std::span<const LoggerRecord> records, const TripOptions& options);

// The records of `trips` (each a trip of `records`), in order, erased records left out.
std::vector<LoggerRecord> RecordsOfTrips(std::span<const LoggerRecord> records,
                                         std::span<const Trip> trips);

}  // namespace kv
