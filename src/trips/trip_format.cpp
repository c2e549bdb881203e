/*
 * Turns a Trip into one text per column, taking captions, unit words and decimals from a fixed
 * column table, and builds kvctl's one-line summary from that same row so both round alike. It
 * also parses the trip numbers and ranges a user types.
 */
#include "trips/trip_format.h"

#include <cstdio>

#include "export/text_format.h"
#include "link/string_table.h"

namespace kv {
namespace {

// Accepts only 1 to 9 decimal digits with a value of at least 1, so the value stays below 10^9 and
// cannot overflow. For example, "007" gives 7, while "0", "" and "1a" give none.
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

// Kept in TripColumn order because Cell and SetFigure index this array by the enum's value.
// Decimals must stay 0, 1 or 2 to pick one of SetFigure's formats.
constexpr std::array<TripColumnSpec, kTripColumnCount> kColumns = {{
    {TripColumn::Number, kTextColumnTrip, std::nullopt, 0, false},
    {TripColumn::Start, kTextColumnStart, std::nullopt, 0, false},
    {TripColumn::Duration, kTextColumnDuration, std::nullopt, 0, true},
    {TripColumn::Distance, kTextDistance, UnitWord::Distance, 2, true},
    {TripColumn::MovingTime, kTextColumnMovingTime, std::nullopt, 0, true},
    {TripColumn::Ascent, kTextColumnAscent, UnitWord::Altitude, 0, true},
    {TripColumn::Descent, kTextColumnDescent, UnitWord::Altitude, 0, true},
    {TripColumn::MaxSpeed, kTextColumnMaxSpeed, UnitWord::Speed, 1, true},
    {TripColumn::AverageSpeed, kTextColumnAverageSpeed, UnitWord::Speed, 1, true},
    {TripColumn::Records, kTextColumnRecords, std::nullopt, 0, true},
}};

std::string& Cell(TripRow& row, TripColumn column) { return row[static_cast<size_t>(column)]; }

// A measured figure with its column's decimals.
void SetFigure(TripRow& row, TripColumn column, double value) {
  // The column's decimals choose the format: Distance has 2, so 1.4736 becomes "1.47".
  const char* format[] = {"%.0f", "%.1f", "%.2f"};
  Cell(row, column) = Format(format[kColumns[static_cast<size_t>(column)].decimals], {value});
}

}  // namespace

// Hours are not wrapped at 24. For example, 97389 seconds is 27 hours (97200 s), 3 minutes and 9
// seconds, which prints as "27:03:09".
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

const std::array<TripColumnSpec, kTripColumnCount>& TripColumns() { return kColumns; }

std::string TripColumnCaption(const TripColumnSpec& column, bool miles) {
  std::string caption = LoadText(column.caption);
  // Only columns with a unit word get it in brackets; the trip number, times and record count keep
  // their bare caption.
  if (column.measure) caption += " (" + UnitText(*column.measure, miles) + ")";
  return caption;
}

TripRow TripRowOf(const Trip& trip, bool miles) {
  TripRow row;
  Cell(row, TripColumn::Number) = std::to_string(trip.number);
  Cell(row, TripColumn::Start) = TripLocalTime(trip.startLocal);
  Cell(row, TripColumn::Duration) = TripClock(trip.durationSeconds);
  SetFigure(row, TripColumn::Distance, ShownDistance(trip.distanceMetres, miles));
  Cell(row, TripColumn::MovingTime) = TripClock(trip.movingSeconds);
  SetFigure(row, TripColumn::Ascent, ShownHeight(trip.ascentMetres, miles));
  SetFigure(row, TripColumn::Descent, ShownHeight(trip.descentMetres, miles));
  SetFigure(row, TripColumn::MaxSpeed, ShownSpeed(trip.maxSpeedKmh, miles));
  SetFigure(row, TripColumn::AverageSpeed, ShownSpeed(trip.averageMovingKmh, miles));
  Cell(row, TripColumn::Records) = std::to_string(trip.recordCount);
  return row;
}

// Reuses the row's cells so the figures round as in the table, and adds km or mi and m or ft
// itself. Moving time, descent and both speeds are left out.
std::string FormatTripLine(const Trip& trip, bool miles) {
  TripRow row = TripRowOf(trip, miles);
  // kvctl's own short words, in English like the rest of its output.
  return Format(
      "%4s  %s  %9s  %9s %s  %6s %s ascent  %6s records",
      {Cell(row, TripColumn::Number), Cell(row, TripColumn::Start), Cell(row, TripColumn::Duration),
       Cell(row, TripColumn::Distance), miles ? "mi" : "km", Cell(row, TripColumn::Ascent),
       miles ? "ft" : "m", Cell(row, TripColumn::Records)});
}

std::optional<TripRange> ParseTripRange(const std::string& text) {
  const size_t dash = text.find('-');
  const auto first = ParseNumber(text.substr(0, dash));
  // Without a dash, the single number is both ends. "3-" and "-3" fail because an empty side is
  // rejected, and "5-3" fails because the last number is below the first.
  const auto last = dash == std::string::npos ? first : ParseNumber(text.substr(dash + 1));
  if (!first || !last || *last < *first) return std::nullopt;
  return TripRange{*first, *last};
}

}  // namespace kv
