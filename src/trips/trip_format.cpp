#include "trips/trip_format.h"

#include <cstdio>

#include "protocol/records.h"

namespace kv {
namespace {

std::optional<size_t> ParseNumber(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  size_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<size_t>(c - '0');
  }
  if (value == 0) return std::nullopt;
  return value;
}

}  // namespace

std::string TripClock(int64_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

std::string TripLocalTime(const DateTimeParts& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.yearSince2000 + 2000,
                time.month, time.day, time.hour, time.minute, time.second);
  return text;
}

std::string FormatTripLine(size_t number, const Trip& trip, bool miles) {
  const double distance = miles ? trip.distanceMetres / kMetresPerMile : trip.distanceMetres / 1000;
  const double ascent = miles ? trip.ascentMetres * kFeetPerMetre : trip.ascentMetres;
  char line[160];
  std::snprintf(line, sizeof line, "%4zu  %s  %9s  %9.2f %s  %6.0f %s ascent  %6zu records", number,
                TripLocalTime(trip.startLocal).c_str(), TripClock(trip.durationSeconds).c_str(),
                distance, miles ? "mi" : "km", ascent, miles ? "ft" : "m", trip.recordCount);
  return line;
}

std::optional<TripRange> ParseTripRange(const std::string& text) {
  const size_t dash = text.find('-');
  const auto first = ParseNumber(text.substr(0, dash));
  const auto last = dash == std::string::npos ? first : ParseNumber(text.substr(dash + 1));
  if (!first || !last || *last < *first) return std::nullopt;
  return TripRange{*first, *last};
}

}  // namespace kv
