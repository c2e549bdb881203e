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
  // Track: the camera showed the local time of wherever the unit was, each fix's own zone.
  enum Kind { Track, Computer, Fixed, Named };
  Kind kind = Track;
  int offsetSeconds = 0;  // Fixed: seconds east of UTC
  std::string name;       // Named

  // "+09:00", "Europe/Berlin", "local" for the computer's zone, "track" for the track's.
  std::string Text() const;
  bool operator==(const CameraZone&) const = default;
};

// "+09:00", "-03:30", a zone the system's database holds, "local" (the computer's zone) or
// "track" (each fix's own); nullopt for anything else (the database's own files, such as
// "leapseconds" or "zone.tab", are no zones).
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
// UTC). The track's zone has no answer of its own: it answers as UTC (see MatchTrackTime).
ZoneAnswer ZoneAnswerAt(const CameraZone& zone, int64_t wallMilliseconds);

// The name of the computer's zone ("Europe/Berlin"; "UTC" when it names none).
std::string ComputerZoneName();

// The offset of the zone of the database named `name` at the instant `utcMilliseconds`, in
// seconds east of UTC; nullopt for a name the database does not hold.
std::optional<int> ZoneOffsetAt(const std::string& name, int64_t utcMilliseconds);

// The named zones of the system's database, sorted ("Africa/Abidjan", ...), for a zone chooser.
std::vector<std::string> SystemZoneNames();

}  // namespace kv
