// The zone a camera's clock was set to: a fixed offset ("+09:00"), a named zone of the
// system's time zone database ("Europe/Berlin", daylight saving applied at each photo's date),
// or the computer's own zone at that date. The database is read through a time-zone library,
// which answers for any zone without touching the process's environment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kv {

struct CameraZone {
  enum Kind { Computer, Fixed, Named };
  Kind kind = Computer;
  int offsetSeconds = 0;  // Fixed: seconds east of UTC
  std::string name;       // Named

  // "+09:00", "Europe/Berlin", or empty for the computer's zone.
  std::string Text() const;
  bool operator==(const CameraZone&) const = default;
};

// "+09:00", "-03:30" or a zone the system's database holds; nullopt for anything else (the
// database's own files, such as "leapseconds" or "zone.tab", are no zones).
std::optional<CameraZone> ParseCameraZone(const std::string& text);

// What a zone says of a wall time: one offset, or none because the clocks went forward over
// it, or two because the clocks went back over it and it was passed twice. Offsets are
// seconds east of UTC.
struct ZoneOffset {
  int seconds = 0;
  bool operator==(const ZoneOffset&) const = default;
};
struct ZoneSkipped {
  int before = 0;  // the offset until the clocks went forward
  int after = 0;
  bool operator==(const ZoneSkipped&) const = default;
};
struct ZoneAmbiguous {
  int earlier = 0;  // the offset of the first pass, before the clocks went back
  int later = 0;    // the offset of the second pass
  bool operator==(const ZoneAmbiguous&) const = default;
};
using ZoneAnswer = std::variant<ZoneOffset, ZoneSkipped, ZoneAmbiguous>;

// The zone's answer for the wall time `wallMilliseconds` (milliseconds since 1970 read as if
// UTC).
ZoneAnswer ZoneAnswerAt(const CameraZone& zone, int64_t wallMilliseconds);

// The named zones of the system's database, sorted ("Africa/Abidjan", ...), for a zone chooser.
std::vector<std::string> SystemZoneNames();

}  // namespace kv
