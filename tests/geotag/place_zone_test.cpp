// The zone of a place from the built-in boundary table, and its offset at an instant: on each
// side of land borders where the nearest large city lies across the border, at sea, on the
// days the clocks change, in a zone whose offset changed lately, and at impossible positions.
#include "geotag/place_zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "geotag/photo_time.h"
#include "geotag/time_zone.h"

namespace kv {
namespace {

struct PlaceCase {
  const char* what;
  double latitude, longitude;
  const char* utc;  // YYYY-MM-DDTHH:MM:SS
  const char* zone;
  int offsetSeconds;
};

const PlaceCase kPlaces[] = {
    // Elvas lies 10 km west of the border, Badajoz 6 km east of it; each is the other's
    // nearest large town, and their clocks are an hour apart.
    {"Elvas, Portugal", 38.8810, -7.1630, "2024-07-01T12:00:00", "Europe/Lisbon", 3600},
    {"Badajoz, Spain", 38.8794, -6.9707, "2024-07-01T12:00:00", "Europe/Madrid", 7200},
    // Raxaul and Birgunj face each other across the border, 4 km apart: 15 minutes apart.
    {"Raxaul, India", 26.9787, 84.8496, "2024-07-01T12:00:00", "Asia/Kolkata", 19800},
    {"Birgunj, Nepal", 27.0150, 84.8800, "2024-07-01T12:00:00", "Asia/Kathmandu", 20700},
    // Kehl, 3 km east of the Rhine from Strasbourg, keeps Germany's zone.
    {"Strasbourg, France", 48.5734, 7.7521, "2024-01-15T12:00:00", "Europe/Paris", 3600},
    {"Kehl, Germany", 48.5760, 7.8160, "2024-01-15T12:00:00", "Europe/Berlin", 3600},
    // El Paso and Ciudad Juarez across the Rio Grande.
    {"El Paso, USA", 31.7700, -106.4900, "2024-01-15T12:00:00", "America/Denver", -25200},
    {"Ciudad Juarez, Mexico", 31.7000, -106.4300, "2024-01-15T12:00:00", "America/Ciudad_Juarez",
     -25200},
    // At sea: the nautical zone of the longitude.
    {"Pacific Ocean", 0.0, -140.0, "2024-07-01T12:00:00", "Etc/GMT+9", -32400},
    {"Atlantic Ocean", 30.0, -40.0, "2024-07-01T12:00:00", "Etc/GMT+3", -10800},
    {"Indian Ocean", -30.0, 80.0, "2024-07-01T12:00:00", "Etc/GMT-5", 18000},
    // Paris goes forward at 01:00 UTC on 2024-03-31 and back at 01:00 UTC on 2024-10-27.
    {"Paris, before spring", 48.8566, 2.3522, "2024-03-31T00:59:59", "Europe/Paris", 3600},
    {"Paris, after spring", 48.8566, 2.3522, "2024-03-31T01:00:00", "Europe/Paris", 7200},
    {"Paris, before autumn", 48.8566, 2.3522, "2024-10-27T00:59:59", "Europe/Paris", 7200},
    {"Paris, after autumn", 48.8566, 2.3522, "2024-10-27T01:00:00", "Europe/Paris", 3600},
    // Mexico gave up summer time after 2022.
    {"Mexico City, summer 2022", 19.4326, -99.1332, "2022-07-01T12:00:00", "America/Mexico_City",
     -18000},
    {"Mexico City, summer 2023", 19.4326, -99.1332, "2023-07-01T12:00:00", "America/Mexico_City",
     -21600},
    {"Tokyo", 35.6812, 139.7671, "2024-07-01T12:00:00", "Asia/Tokyo", 32400},
};

int64_t UtcMilliseconds(const char* text) {
  const std::optional<WallTime> wall = ParseIsoWallTime(text);
  EXPECT_TRUE(wall) << text;
  return wall ? WallMilliseconds(*wall) : 0;
}

TEST(PlaceZoneTest, ZoneAndOffsetOfPlaces) {
  for (const PlaceCase& c : kPlaces) {
    const std::optional<std::string_view> zone = ZoneOfPlace(c.latitude, c.longitude);
    ASSERT_TRUE(zone) << c.what;
    EXPECT_EQ(*zone, c.zone) << c.what;
    EXPECT_EQ(ZoneOffsetAt(std::string(*zone), UtcMilliseconds(c.utc)), c.offsetSeconds) << c.what;
  }
}

TEST(PlaceZoneTest, ImpossiblePositionsHaveNoZone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double kImpossible[][2] = {{nan, 10},
                                   {10, nan},
                                   {90.5, 10},
                                   {-91, 10},
                                   {10, 180.5},
                                   {10, -181},
                                   {std::numeric_limits<double>::infinity(), 0}};
  for (const auto& p : kImpossible) {
    EXPECT_FALSE(ZoneOfPlace(p[0], p[1])) << p[0] << ", " << p[1];
  }
  // The poles and the date line are places.
  EXPECT_TRUE(ZoneOfPlace(90, 0));
  EXPECT_TRUE(ZoneOfPlace(-90, 0));
  EXPECT_TRUE(ZoneOfPlace(0, 180));
  EXPECT_TRUE(ZoneOfPlace(0, -180));
}

TEST(PlaceZoneTest, NauticalZonesByLongitude) {
  const struct {
    double longitude;
    const char* zone;
  } kCases[] = {{0, "Etc/GMT"},        {7.4, "Etc/GMT"},      {7.6, "Etc/GMT-1"},
                {-7.6, "Etc/GMT+1"},   {180, "Etc/GMT-12"},   {-180, "Etc/GMT+12"},
                {172.6, "Etc/GMT-12"}, {-172.6, "Etc/GMT+12"}};
  for (const auto& c : kCases) EXPECT_EQ(NauticalZone(c.longitude), c.zone) << c.longitude;
}

TEST(PlaceZoneTest, EveryZoneOfTheTableIsInTheSystemDatabase) {
  // A zone the system cannot give an offset for would leave its photos untagged.
  for (double lat = -60; lat <= 75; lat += 1.5) {
    for (double lon = -180; lon <= 180; lon += 1.5) {
      const std::optional<std::string_view> zone = ZoneOfPlace(lat, lon);
      ASSERT_TRUE(zone) << lat << ", " << lon;
      EXPECT_TRUE(ZoneOffsetAt(std::string(*zone), 1719835200000)) << *zone;
    }
  }
}

}  // namespace
}  // namespace kv
