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

std::string FormatTripLine(size_t number, const Trip& trip, bool miles) {
  const DateTimeParts& start = trip.startLocal;
  const double distance = miles ? trip.distanceMetres / kMetresPerMile : trip.distanceMetres / 1000;
  const double ascent = miles ? trip.ascentMetres * kFeetPerMetre : trip.ascentMetres;
  char line[160];
  std::snprintf(line, sizeof line,
                "%4zu  %04d-%02d-%02d %02d:%02d:%02d  %3lld:%02d:%02d  %9.2f %s  %6.0f %s ascent  "
                "%6zu records",
                number, start.yearSince2000 + 2000, start.month, start.day, start.hour,
                start.minute, start.second, static_cast<long long>(trip.durationSeconds / 3600),
                static_cast<int>(trip.durationSeconds / 60 % 60),
                static_cast<int>(trip.durationSeconds % 60), distance, miles ? "mi" : "km", ascent,
                miles ? "ft" : "m", trip.recordCount);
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
