// The time a photo was taken, as the camera wrote it: a wall-clock time without a zone (EXIF
// "YYYY:MM:DD HH:MM:SS" and its sub-seconds, or an XMP date that may carry its own offset), and
// the zone that turns it into UTC. Parsing only: nothing here reads files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// A camera's clock reading, to the millisecond, in no particular zone.
struct WallTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const WallTime&) const = default;
};

// "2024:05:01 10:00:00" (EXIF) with SubSecTimeOriginal's digits ("123", "5"; empty for none).
// Dates out of the calendar and blank dates ("0000:00:00 00:00:00") are refused.
std::optional<WallTime> ParseExifDateTime(std::string_view text, std::string_view subSeconds = {});
// "2024-05-01T10:00:00.123+02:00" (XMP): the wall time, and the offset in seconds when given
// ("Z" is +00:00).
std::optional<WallTime> ParseXmpDateTime(std::string_view text, std::optional<int>* offset);
// "+09:00", "-03:30", "+0530" as seconds east of UTC; nullopt for anything else.
std::optional<int> ParseUtcOffset(std::string_view text);
// "PHOTO=2024-05-01T10:00:00" parts: the wall time written YYYY-MM-DDTHH:MM:SS.
std::optional<WallTime> ParseIsoWallTime(std::string_view text);

// Milliseconds since 1970 of the wall time read as if it were UTC, and back.
int64_t WallMilliseconds(const WallTime& time);
WallTime WallTimeOf(int64_t milliseconds);

// "2024-05-01 10:00:00" (".123" when it has milliseconds).
std::string WallTimeText(const WallTime& time);
// "2024-05-01T08:00:00Z" (".123" when it has milliseconds) of milliseconds since 1970.
std::string UtcText(int64_t milliseconds);
// "+09:00" of seconds east of UTC.
std::string OffsetText(int seconds);

}  // namespace kv
