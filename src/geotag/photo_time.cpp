/*
 * Parses EXIF and XMP date texts into WallTime values with fixed character positions, and refuses
 * anything out of the calendar. It also converts a WallTime to milliseconds since 1970 and back
 * through the civil-day functions, and formats times and offsets as text. Digits, Valid and
 * Trimmed are shared by all the parsers.
 */
#include "geotag/photo_time.h"

#include <cstdio>

#include "protocol/civil_days.h"

namespace kv {
namespace {

// Gregorian leap rule: 2000 has a 29-day February, 1900 does not. `month` must be 1 to 12, which
// Valid checks before calling this.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Only ASCII digits are accepted, and a run past the end of the text fails. A sign or a space
// fails too. `value` is left untouched on failure.
bool Digits(std::string_view text, size_t at, size_t count, int* value) {
  if (at + count > text.size()) return false;
  int result = 0;
  for (size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    result = result * 10 + (c - '0');
  }
  *value = result;
  return true;
}

// The year range refuses blank dates such as year 0. The month test comes before DaysInMonth, so
// the `&&` order keeps its index in range.
bool Valid(const WallTime& t) {
  return t.year >= 1900 && t.year <= 2199 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= DaysInMonth(t.year, t.month) && t.hour <= 23 && t.minute <= 59 &&
         t.second <= 59;  // a leap second is no camera's business
}

// "123" (what follows the decimal point) as milliseconds; stops at the first non-digit.
int FractionMilliseconds(std::string_view digits) {
  // Reads at most three digits: "5" gives 500, "05" gives 50, and "123456" gives 123.
  int millis = 0, scale = 100;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    millis += (c - '0') * scale;
    scale /= 10;
    if (scale == 0) break;
  }
  return millis;
}

// Fixed-length EXIF text fields may be padded with spaces or NUL bytes.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

}  // namespace

// Only the first 19 characters are read; anything after them is ignored. For example, "2024:05:01
// 10:00:00" takes its year from characters 0 to 3.
std::optional<WallTime> ParseExifDateTime(std::string_view text, std::string_view subSeconds) {
  text = Trimmed(text);
  WallTime t;
  if (text.size() < 19 || text[4] != ':' || text[7] != ':' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':' || !Digits(text, 0, 4, &t.year) || !Digits(text, 5, 2, &t.month) ||
      !Digits(text, 8, 2, &t.day) || !Digits(text, 11, 2, &t.hour) ||
      !Digits(text, 14, 2, &t.minute) || !Digits(text, 17, 2, &t.second) || !Valid(t)) {
    return std::nullopt;
  }
  t.millisecond = FractionMilliseconds(Trimmed(subSeconds));
  return t;
}

// Accepts "+HH:MM" or "+HHMM", with hours up to 14. For example, "-03:30" gives -(3*3600 + 30*60)
// = -12600.
std::optional<int> ParseUtcOffset(std::string_view text) {
  text = Trimmed(text);
  if (text == "Z") return 0;
  if (text.size() != 6 && text.size() != 5) return std::nullopt;
  if (text[0] != '+' && text[0] != '-') return std::nullopt;
  int hours = 0, minutes = 0;
  const size_t minuteAt = text.size() == 6 ? 4 : 3;
  if (!Digits(text, 1, 2, &hours) || (text.size() == 6 && text[3] != ':') ||
      !Digits(text, minuteAt, 2, &minutes) || hours > 14 || minutes > 59) {
    return std::nullopt;
  }
  const int seconds = hours * 3600 + minutes * 60;
  return text[0] == '-' ? -seconds : seconds;
}

// The offset is cleared first, so a text with no zone leaves it empty. Seconds are optional, and
// the fraction may have any number of digits. Whatever is left must parse as a whole offset:
// "2024-05-01T10:00+02:00" gives 10:00:00 with 7200.
std::optional<WallTime> ParseXmpDateTime(std::string_view text, std::optional<int>* offset) {
  text = Trimmed(text);
  offset->reset();
  WallTime t;
  // Date and time to the minute at least: a bare date says nothing of the hour.
  if (text.size() < 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      !Digits(text, 0, 4, &t.year) || !Digits(text, 5, 2, &t.month) ||
      !Digits(text, 8, 2, &t.day) || !Digits(text, 11, 2, &t.hour) ||
      !Digits(text, 14, 2, &t.minute)) {
    return std::nullopt;
  }
  size_t at = 16;
  if (at < text.size() && text[at] == ':') {
    if (!Digits(text, at + 1, 2, &t.second)) return std::nullopt;
    at += 3;
    if (at < text.size() && text[at] == '.') {
      const size_t start = ++at;
      while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
      t.millisecond = FractionMilliseconds(text.substr(start, at - start));
    }
  }
  if (at < text.size()) {
    *offset = ParseUtcOffset(text.substr(at));
    if (!*offset) return std::nullopt;
  }
  if (!Valid(t)) return std::nullopt;
  return t;
}

// The length is checked on the untrimmed text. Exactly "YYYY-MM-DDTHH:MM:SS" passes; a fraction, a
// zone or surrounding spaces are refused.
std::optional<WallTime> ParseIsoWallTime(std::string_view text) {
  std::optional<int> offset;
  std::optional<WallTime> time = ParseXmpDateTime(text, &offset);
  if (!time || offset || text.size() != 19) return std::nullopt;
  return time;
}

int64_t WallMilliseconds(const WallTime& t) {
  const int64_t days = DaysFromCivil(t.year, t.month, t.day);
  return ((days * 24 + t.hour) * 60 + t.minute) * 60000 + t.second * 1000 + t.millisecond;
}

WallTime WallTimeOf(int64_t milliseconds) {
  // Division that rounds down for times before 1970. For example, -1 gives day -1 with a remainder
  // of 86399999, which is 23:59:59.999 of 1969-12-31.
  int64_t days =
      milliseconds >= 0 ? milliseconds / 86400000 : -((-milliseconds + 86399999) / 86400000);
  int64_t rest = milliseconds - days * 86400000;
  WallTime t;
  const CivilDate date = CivilFromDays(days);
  t.year = static_cast<int>(date.year);
  t.month = date.month;
  t.day = date.day;
  t.hour = static_cast<int>(rest / 3600000);
  rest %= 3600000;
  t.minute = static_cast<int>(rest / 60000);
  rest %= 60000;
  t.second = static_cast<int>(rest / 1000);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

std::string WallTimeText(const WallTime& t) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  std::string result = text;
  if (t.millisecond != 0) {
    std::snprintf(text, sizeof text, ".%03d", t.millisecond);
    result += text;
  }
  return result;
}

std::string UtcText(int64_t milliseconds) {
  std::string text = WallTimeText(WallTimeOf(milliseconds));
  // WallTimeText puts a space at index 10, between the date and the time, and ISO 8601 wants a 'T'
  // there.
  text[10] = 'T';
  return text + "Z";
}

std::string OffsetText(int seconds) {
  char text[16];
  // The sign is written apart from the magnitude, so -12600 gives "-03:30". Any leftover seconds
  // under a minute are dropped.
  const int magnitude = seconds < 0 ? -seconds : seconds;
  std::snprintf(text, sizeof text, "%c%02d:%02d", seconds < 0 ? '-' : '+', magnitude / 3600,
                magnitude % 3600 / 60);
  return text;
}

}  // namespace kv
