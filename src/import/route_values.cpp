/*
 * Turns the texts found in GPX and KML files into numbers, UTC times and coordinate tuples, and
 * says whether a latitude and longitude lie on the earth. Each parser returns nothing for text it
 * cannot read in full, so the caller can record a fault for that point.
 */
#include "import/route_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "protocol/records.h"

namespace kv {
namespace {

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Exactly `width` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t width) {
  // The width is checked before any character is read, so a short text such as "2013-05" yields
  // nothing for the day rather than reading past its end.
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool CharAt(std::string_view text, size_t at, char wanted) {
  return at < text.size() && text[at] == wanted;
}

// The zone suffix after the seconds: "Z", "+hh:mm", "-hh:mm" or nothing; its offset in
// seconds east of UTC.
std::optional<int> ZoneOffset(std::string_view zone) {
  // For example, "+05:30" gives 5 * 3600 + 30 * 60 = 19800, and "-05:30" gives -19800; hours above
  // 14 are refused.
  if (zone.empty() || zone == "Z") return 0;
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
  auto hours = Digits(zone, 1, 2);
  auto minutes = Digits(zone, 4, 2);
  if (!hours || !minutes || *hours > 14 || *minutes > 59) return std::nullopt;
  const int offset = *hours * 3600 + *minutes * 60;
  return zone[0] == '+' ? offset : -offset;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no leading plus sign, so "+12.5" is read as "12.5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value too large for a double is still a number: infinite, refused by the caller.
  if (error == std::errc::result_out_of_range) return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int64_t> ParseXmlTime(std::string_view text) {
  text = Trim(text);
  // YYYY-MM-DDThh:mm:ss
  auto year = Digits(text, 0, 4);
  auto month = Digits(text, 5, 2);
  auto day = Digits(text, 8, 2);
  auto hour = Digits(text, 11, 2);
  auto minute = Digits(text, 14, 2);
  auto second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second || !CharAt(text, 4, '-') ||
      !CharAt(text, 7, '-') || !CharAt(text, 10, 'T') || !CharAt(text, 13, ':') ||
      !CharAt(text, 16, ':')) {
    return std::nullopt;
  }
  // The seconds end at index 19; an optional fraction, of at least one digit, is skipped and
  // dropped, and what follows must be a zone suffix or nothing.
  size_t at = 19;
  if (CharAt(text, at, '.')) {
    ++at;
    const size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == digits) return std::nullopt;
  }
  auto offset = ZoneOffset(text.substr(at));
  if (!offset || *month < 1 || *month > 12 || *day < 1 || *hour > 23 || *minute > 59 ||
      *second > 59) {
    return std::nullopt;
  }
  // The year is passed less 2000 because that is how DateTimeParts is filled here. Hour 24 and
  // second 60 were already refused above.
  const DateTimeParts parts{*year - 2000, *month, *day, *hour, *minute, *second};
  const int64_t local = ToUnixTime(parts);
  // A day that the month does not have (30 February) comes back as another date.
  if (FromUnixTime(local) != parts) return std::nullopt;
  // Subtracting the offset gives UTC: 10:20:30+02:00 becomes 08:20:30.
  return local - *offset;
}

std::optional<KmlTuple> ParseKmlTuple(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  text = Trim(text);
  while (true) {
    const size_t cut = text.find(separator);
    fields.push_back(text.substr(0, cut));
    // The loop stops once a fourth field exists, so "1,2,3,4" gives four fields and is refused
    // below.
    if (cut == std::string_view::npos || fields.size() > 3) break;
    text = Trim(text.substr(cut + 1));
  }
  if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
  auto longitude = ParseDecimal(fields[0]);
  auto latitude = ParseDecimal(fields[1]);
  if (!longitude || !latitude) return std::nullopt;
  KmlTuple tuple{*longitude, *latitude, std::nullopt};
  if (fields.size() == 3) {
    tuple.altitude = ParseDecimal(fields[2]);
    if (!tuple.altitude) return std::nullopt;
  }
  return tuple;
}

// A NaN or infinity fails std::isfinite and is reported through %g, as in "latitude nan is outside
// -90..90". Latitude is checked first, so only one fault is named.
std::optional<std::string> PositionFault(double latitude, double longitude) {
  char text[96];
  if (!std::isfinite(latitude) || latitude < -90 || latitude > 90) {
    std::snprintf(text, sizeof text, "latitude %g is outside -90..90", latitude);
    return std::string(text);
  }
  if (!std::isfinite(longitude) || longitude < -180 || longitude > 180) {
    std::snprintf(text, sizeof text, "longitude %g is outside -180..180", longitude);
    return std::string(text);
  }
  return std::nullopt;
}

}  // namespace kv
