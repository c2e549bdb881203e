// Run by the build on the zone table it has just made: reads every node and cell, and looks up
// a few places whose zone is beyond doubt. Any failure fails the build, so that no program
// carries a table it cannot read.
#include <cstdio>
#include <string>

#include "geotag/zone_table.h"

int main() {
  std::string fault;
  kv::ZoneTable table = kv::BuiltInZoneTable();
  if (!table.Check(&fault)) {
    std::fprintf(stderr, "zone table: %s\n", fault.c_str());
    return 1;
  }
  struct Place {
    double latitude, longitude;
    const char* zone;
  };
  const Place kPlaces[] = {
      {35.6812, 139.7671, "Asia/Tokyo"},
      {48.8566, 2.3522, "Europe/Paris"},
      {40.7128, -74.0060, "America/New_York"},
      {-33.8688, 151.2093, "Australia/Sydney"},
      {0.0, -140.0, "Etc/GMT+9"},
      {-1.2921, 36.8219, "Africa/Nairobi"},
  };
  for (const Place& place : kPlaces) {
    const auto zone = table.ZoneOf(place.latitude, place.longitude);
    if (!zone || *zone != place.zone) {
      std::fprintf(stderr, "zone table: %.4f, %.4f gives %s, not %s\n", place.latitude,
                   place.longitude, zone ? std::string(*zone).c_str() : "nothing", place.zone);
      return 1;
    }
  }
  std::printf("zone table: %zu zones, every cell read\n", table.ZoneCount());
  return 0;
}
