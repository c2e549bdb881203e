// What the system's zones say of a wall time, read through the time-zone library: one offset,
// a time the clocks skipped, or one they passed twice; and which names are zones at all.
#include "geotag/time_zone.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "geotag/photo_time.h"

namespace kv {
namespace {

struct ZoneCase {
  const char* zone;
  const char* wall;  // YYYY-MM-DDTHH:MM:SS
  ZoneAnswer answer;
};

constexpr int kCet = 3600;
constexpr int kCest = 7200;

const ZoneCase kZoneCases[] = {
    // Europe/Berlin goes forward at 02:00 on 2024-03-31: 02:00 to 02:59:59 never were.
    {"Europe/Berlin", "2024-03-31T01:59:59", ZoneOffset{kCet}},
    {"Europe/Berlin", "2024-03-31T02:00:00", ZoneSkipped{kCet, kCest}},
    {"Europe/Berlin", "2024-03-31T02:30:00", ZoneSkipped{kCet, kCest}},
    {"Europe/Berlin", "2024-03-31T02:59:59", ZoneSkipped{kCet, kCest}},
    {"Europe/Berlin", "2024-03-31T03:00:00", ZoneOffset{kCest}},
    // ... and back at 03:00 on 2024-10-27: 02:00 to 02:59:59 were twice, in summer time first.
    {"Europe/Berlin", "2024-10-27T01:59:59", ZoneOffset{kCest}},
    {"Europe/Berlin", "2024-10-27T02:00:00", ZoneAmbiguous{kCest, kCet}},
    {"Europe/Berlin", "2024-10-27T02:30:00", ZoneAmbiguous{kCest, kCet}},
    {"Europe/Berlin", "2024-10-27T02:59:59", ZoneAmbiguous{kCest, kCet}},
    {"Europe/Berlin", "2024-10-27T03:00:00", ZoneOffset{kCet}},
    {"Europe/Berlin", "2024-07-01T12:00:00", ZoneOffset{kCest}},
    // A fixed offset knows no change of the clocks, on Berlin's nights or any other.
    {"+05:30", "2024-03-31T02:30:00", ZoneOffset{19800}},
    {"+05:30", "2024-10-27T02:30:00", ZoneOffset{19800}},
    {"-03:00", "2024-10-27T02:30:00", ZoneOffset{-10800}},
    // A named zone without daylight saving.
    {"Asia/Tokyo", "2024-10-27T02:30:00", ZoneOffset{32400}},
};

TEST(TimeZoneTest, AnswersOffsetSkippedOrAmbiguous) {
  for (const ZoneCase& c : kZoneCases) {
    const std::optional<CameraZone> zone = ParseCameraZone(c.zone);
    ASSERT_TRUE(zone) << c.zone;
    const std::optional<WallTime> wall = ParseIsoWallTime(c.wall);
    ASSERT_TRUE(wall) << c.wall;
    EXPECT_EQ(ZoneAnswerAt(*zone, WallMilliseconds(*wall)), c.answer) << c.zone << " " << c.wall;
  }
}

TEST(TimeZoneTest, OnlyZonesAreZones) {
  struct NameCase {
    const char* text;
    bool zone;
  };
  const NameCase kNames[] = {
      {"Europe/Berlin", true},
      {"UTC", true},
      {"+09:00", true},
      {"leapseconds", false},
      {"zone.tab", false},
      {"tzdata.zi", false},
      {"posixrules", false},
      {"right/UTC", false},
      {"../../etc/passwd", false},
      {"/etc/localtime", false},
      {"Europe/Nowhere", false},
      {"Z", false},
      {"", false},
  };
  for (const NameCase& c : kNames) EXPECT_EQ(ParseCameraZone(c.text).has_value(), c.zone) << c.text;
}

TEST(TimeZoneTest, ListsRegionCityZones) {
  const std::vector<std::string> names = SystemZoneNames();
  EXPECT_TRUE(std::binary_search(names.begin(), names.end(), "Europe/Berlin"));
  EXPECT_TRUE(std::binary_search(names.begin(), names.end(), "Asia/Tokyo"));
  EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "CET"));
  EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "Etc/GMT-3"));
}

}  // namespace
}  // namespace kv
