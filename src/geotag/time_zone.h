// The zone a camera's clock was set to: a fixed offset ("+09:00"), a named zone of the
// system's time zone database ("Europe/Berlin", daylight saving applied at each photo's date),
// or the computer's own zone at that date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// "+09:00", "-03:30" or a zone the system's database holds; nullopt for anything else.
std::optional<CameraZone> ParseCameraZone(const std::string& text);

// Seconds east of UTC that the zone is ahead at the wall time `wallMilliseconds` (milliseconds
// since 1970 read as if UTC). A wall time the clocks skipped or passed twice takes the offset
// the C library chooses for it.
int ZoneOffsetAt(const CameraZone& zone, int64_t wallMilliseconds);

// The named zones of the system's database, sorted ("Africa/Abidjan", ...), for a zone chooser.
std::vector<std::string> SystemZoneNames();

}  // namespace kv
