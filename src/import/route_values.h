// The values inside route files: decimal numbers, XML date-times and KML coordinate tuples.
// Pure functions of text; the full stop is the decimal separator whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// A decimal number with surrounding white space; "nan" and "inf" are numbers here, so that
// the caller can name them. Nothing else may follow the number.
std::optional<double> ParseDecimal(std::string_view text);

// An XML date-time "2013-05-13T10:20:30[.fff][Z|+hh:mm|-hh:mm]" as seconds since 1970 UTC
// (fractions dropped; no zone counts as UTC). Nothing for anything else, a date alone included.
std::optional<int64_t> ParseXmlTime(std::string_view text);

struct KmlTuple {
  double longitude = 0;
  double latitude = 0;
  std::optional<double> altitude;
};

// "lon,lat[,alt]" of a KML <coordinates> entry, or "lon lat [alt]" of a gx:coord.
std::optional<KmlTuple> ParseKmlTuple(std::string_view text, char separator);

// Why a position is not one on the earth ("latitude 95 is outside -90..90"), or nothing.
std::optional<std::string> PositionFault(double latitude, double longitude);

}  // namespace kv
