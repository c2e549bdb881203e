// The time zone of a place, offline: the zone whose boundaries hold the position (the zones'
// boundaries as drawn from OpenStreetMap, not the nearest city), else, at sea, the nautical
// zone of the longitude ("Etc/GMT-9" east of 127.5 E). The boundaries are built into the
// program as a compact table; nothing is read or fetched at run time.
#pragma once

#include <optional>
#include <string_view>

namespace kv {

// The zone's name as the system's time-zone database knows it ("Asia/Tokyo"); nullopt for a
// position that cannot be (NaN, latitude beyond 90, longitude beyond 180). The view stays
// valid for the whole run.
std::optional<std::string_view> ZoneOfPlace(double latitude, double longitude);

// The nautical zone of a longitude at sea: "Etc/GMT" within 7.5 degrees of Greenwich, then an
// hour a 15 degrees ("Etc/GMT-1" east, "Etc/GMT+1" west, to "Etc/GMT-12" and "Etc/GMT+12").
std::string_view NauticalZone(double longitude);

}  // namespace kv
