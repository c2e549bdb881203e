// A trip as it is shown: one row of columns, each with its caption, its unit word and its
// rounding, used by kvctl's trip lines, the logger viewer and the Library window; and the trip
// selections kvctl accepts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "link/string_table.h"
#include "protocol/units.h"
#include "trips/trip_split.h"

namespace kv {

// A duration as hours, minutes and seconds: "0:14:55", "27:03:09".
std::string TripClock(int64_t seconds);
// The unit's local time as "2026-11-28 09:30:00".
std::string TripLocalTime(const DateTimeParts& time);

enum class TripColumn {
  Number,
  Start,
  Duration,
  Distance,
  MovingTime,
  Ascent,
  Descent,
  MaxSpeed,
  AverageSpeed,
  Records,
};
inline constexpr size_t kTripColumnCount = 10;

struct TripColumnSpec {
  TripColumn column;
  int caption;                      // the caption's number in the string table
  std::optional<UnitWord> measure;  // the unit word that goes with the figures
  int decimals;                     // of a measured figure
  bool figure;                      // a number or a duration, aligned to the right
};

// Trip, start (local), duration, distance, moving time, ascent, descent, maximum speed,
// average moving speed, records.
const std::array<TripColumnSpec, kTripColumnCount>& TripColumns();

// "Distance (KM)": the caption in the language in force with the unit word of the system.
std::string TripColumnCaption(const TripColumnSpec& column, bool miles);

// The texts of a trip's row (its own number first), without unit words: distances in km or miles,
// heights in metres or feet, speeds in km/h or miles per hour, each with its column's decimals;
// times as TripClock and TripLocalTime.
using TripRow = std::array<std::string, kTripColumnCount>;
TripRow TripRowOf(const Trip& trip, bool miles);

// "   1  2026-11-28 09:30:00   0:14:55     1.47 km     174 m ascent     180 records":
// kvctl's line of a trip: its number, local start, duration, distance, ascent and record
// count.
std::string FormatTripLine(const Trip& trip, bool miles);

// Trips numbered from 1 as the user gives them: "N" or "N-M" (N <= M).
struct TripRange {
  size_t first = 1;
  size_t last = 1;
};
std::optional<TripRange> ParseTripRange(const std::string& text);

}  // namespace kv
