/*
 * Turns the texts a map page wrote into its result elements into integers, floats, positions and
 * timed positions; each parser returns nullopt instead of a partial result. One scanner walks a
 * text in the manner of sscanf. The list parsers read a fixed count of entries with it and skip
 * each entry's tail. Range checks keep a POI within the globe and a trail time within the unit's
 * packed time word, and PageTimeParts then converts an accepted trail time into the unit's time
 * parts.
 */
#include "maps/page_parsers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kv {
namespace {

// Limits in 1e-7 degrees: 900000000 is 90 degrees and 1800000000 is 180 degrees.
constexpr int32_t kMaxLatitudeE7 = 900000000;
constexpr int32_t kMaxLongitudeE7 = 1800000000;
// Month index 1 is January of this year.
constexpr int kFirstYear = 2000;
constexpr int kMaxMonthIndex = 1023;  // 10 bits of the packed time word

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Walks one text the way sscanf walks its input for a format of integers and separators.
class EntryScanner {
 public:
  explicit EntryScanner(std::string_view text) : text_(text) {}

  // "%d": white space, an optional sign and at least one digit, within 32 bits.
  bool Integer(int32_t* value) {
    // White space is consumed even when no number follows.
    Blanks();
    size_t pos = pos_;
    bool negative = false;
    if (pos < text_.size() && (text_[pos] == '+' || text_[pos] == '-')) {
      negative = text_[pos] == '-';
      ++pos;
    }
    const size_t digitsStart = pos;
    int64_t magnitude = 0;
    while (pos < text_.size() && text_[pos] >= '0' && text_[pos] <= '9') {
      magnitude = magnitude * 10 + (text_[pos] - '0');
      // Stops once the magnitude passes 2147483648, one above the int32 maximum, so a long digit
      // run cannot overflow int64 and -2147483648 can still be read.
      if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
      ++pos;
    }
    if (pos == digitsStart) return false;
    const int64_t signedValue = negative ? -magnitude : magnitude;
    // A positive 2147483648 fails here; the negative one was kept.
    if (signedValue > std::numeric_limits<int32_t>::max()) return false;
    *value = static_cast<int32_t>(signedValue);
    // The position moves past the sign and digits only on success.
    pos_ = pos;
    return true;
  }

  // A separator character of the format, which must be there.
  bool Literal(char c) {
    // No white space is skipped before a separator: "1 ,2" fails at the comma, while "1, 2" passes
    // because Integer skips the blank.
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // A blank of the format: any white space, also none.
  void Blanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }

  // Drops the rest of the entry up to and including its first ">"; without one, the rest.
  void EndEntry() {
    const size_t close = text_.find('>', pos_);
    // Example: with the scanner at "<br>12,3<br>", it moves just past the first ">" and lands on
    // "12".
    pos_ = close == std::string_view::npos ? text_.size() : close + 1;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

bool ReadPosition(EntryScanner& scanner, int32_t* latitude, int32_t* longitude) {
  return scanner.Integer(latitude) && scanner.Literal(',') && scanner.Integer(longitude);
}

// Example: year 2085 with month 3 gives 85*12+3 = 1023 and passes, while month 4 gives 1024 and
// fails. Years before 2000 fail before the index is computed.
bool FitsPackedTime(const PageTimedPosition& p) {
  if (p.month < 1 || p.month > 12 || p.day < 1 || p.day > 31) return false;
  if (p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59) return false;
  if (p.second < 0 || p.second > 59) return false;
  if (p.year < kFirstYear) return false;
  const int64_t monthIndex = int64_t{p.year - kFirstYear} * 12 + p.month;
  return monthIndex <= kMaxMonthIndex;
}

}  // namespace

// Only the leading integer counts: "42 points" gives 42.
std::optional<int32_t> ParsePageInteger(std::string_view text) {
  EntryScanner scanner(text);
  int32_t value = 0;
  if (!scanner.Integer(&value)) return std::nullopt;
  return value;
}

std::optional<float> ParsePageFloat(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  // from_chars takes no leading plus, so one "+" is skipped here. "+-1" is refused because
  // from_chars would then read it as -1.
  if (pos < text.size() && text[pos] == '+') {
    ++pos;
    if (pos < text.size() && text[pos] == '-') return std::nullopt;
  }
  float value = 0;
  const char* begin = text.data() + pos;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  // from_chars reports a value too large for a float, such as "1e40", as out of range. It does
  // accept "inf" and "nan", which isfinite then refuses.
  if (error != std::errc() || end == begin || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A negative count is refused and zero gives an empty list. Entries past the count are never read,
// and the positions are not range-checked.
std::optional<std::vector<PagePosition>> ParseRoadsLatLng(std::string_view text, int count) {
  if (count < 0) return std::nullopt;
  std::vector<PagePosition> points;
  points.reserve(static_cast<size_t>(count));
  EntryScanner scanner(text);
  for (int i = 0; i < count; ++i) {
    PagePosition point;
    if (!ReadPosition(scanner, &point.latitude, &point.longitude)) return std::nullopt;
    scanner.EndEntry();
    points.push_back(point);
  }
  return points;
}

std::optional<std::vector<PageTimedPosition>> ParseTrailsLatLng(std::string_view text, int count) {
  if (count < 0) return std::nullopt;
  std::vector<PageTimedPosition> points;
  points.reserve(static_cast<size_t>(count));
  EntryScanner scanner(text);
  for (int i = 0; i < count; ++i) {
    PageTimedPosition p;
    int32_t year, month, day, hour, minute, second;
    // Expects "lat,lng,year-month-day hour:minute:second"; EndEntry then drops the tail, such as "
    // UTC<br>".
    const bool read = ReadPosition(scanner, &p.latitude, &p.longitude) && scanner.Literal(',') &&
                      scanner.Integer(&year) && scanner.Literal('-') && scanner.Integer(&month) &&
                      scanner.Literal('-') && scanner.Integer(&day) &&
                      (scanner.Blanks(), scanner.Integer(&hour)) && scanner.Literal(':') &&
                      scanner.Integer(&minute) && scanner.Literal(':') && scanner.Integer(&second);
    if (!read) return std::nullopt;
    p.year = year;
    p.month = month;
    p.day = day;
    p.hour = hour;
    p.minute = minute;
    p.second = second;
    // One time out of range rejects the whole list, not only that point.
    if (!FitsPackedTime(p)) return std::nullopt;
    scanner.EndEntry();
    points.push_back(p);
  }
  return points;
}

std::optional<std::vector<int32_t>> ParseElevations(std::string_view text, int count) {
  if (count < 0) return std::nullopt;
  std::vector<int32_t> heights;
  heights.reserve(static_cast<size_t>(count));
  EntryScanner scanner(text);
  for (int i = 0; i < count; ++i) {
    int32_t metres = 0;
    // Example: "12<br>-3<BR>" gives {12, -3} with count 2 and fails with count 3.
    if (!scanner.Integer(&metres)) return std::nullopt;
    scanner.EndEntry();
    heights.push_back(metres);
  }
  return heights;
}

std::optional<PoiEntry> ParsePoiLatLng(std::string_view text) {
  EntryScanner scanner(text);
  PoiEntry poi{};
  // Unlike the list parsers, nothing after the longitude is looked at.
  if (!ReadPosition(scanner, &poi.latitude, &poi.longitude)) return std::nullopt;
  if (poi.latitude < -kMaxLatitudeE7 || poi.latitude > kMaxLatitudeE7) return std::nullopt;
  if (poi.longitude < -kMaxLongitudeE7 || poi.longitude > kMaxLongitudeE7) return std::nullopt;
  return poi;
}

// Expects a point accepted by ParseTrailsLatLng, so yearSince2000 lies between 0 and 85.
DateTimeParts PageTimeParts(const PageTimedPosition& point) {
  DateTimeParts parts;
  parts.yearSince2000 = point.year - kFirstYear;
  parts.month = point.month;
  parts.day = point.day;
  parts.hour = point.hour;
  parts.minute = point.minute;
  parts.second = point.second;
  return parts;
}

}  // namespace kv
