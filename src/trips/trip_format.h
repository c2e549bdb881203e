// The one-line summary of a trip that kvctl prints, and the trip selections it accepts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "trips/trip_split.h"

namespace kv {

// A duration as hours, minutes and seconds: "0:14:55", "27:03:09".
std::string TripClock(int64_t seconds);
// The unit's local time as "2026-11-28 09:30:00".
std::string TripLocalTime(const DateTimeParts& time);

// "   1  2026-11-28 09:30:00   0:14:55     1.47 km     174 m ascent     180 records":
// the trip's number (from 1), local start, duration (h:mm:ss), distance in km or miles,
// ascent in metres or feet and record count.
std::string FormatTripLine(size_t number, const Trip& trip, bool miles);

// Trips numbered from 1 as the user gives them: "N" or "N-M" (N <= M).
struct TripRange {
  size_t first = 1;
  size_t last = 1;
};
std::optional<TripRange> ParseTripRange(const std::string& text);

}  // namespace kv
