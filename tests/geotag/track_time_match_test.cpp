// Which instant of a camera time a photo takes by the clock of the place: a trip across a
// border reads each fix in its own zone, a fix at an impossible position has no zone and says
// so, and no fixes at all leave nothing to read the time by.
#include <gtest/gtest.h>

#include "geotag/geotag_plan.h"
#include "geotag/photo_time.h"

namespace kv {
namespace {

int64_t Ms(const char* text) {
  const std::optional<WallTime> wall = ParseIsoWallTime(text);
  EXPECT_TRUE(wall) << text;
  return wall ? WallMilliseconds(*wall) : 0;
}

// A walk from Badajoz (Spain, +02:00 in summer) west over the border into Portugal (+01:00),
// 12:00 to 13:00 UTC on 2024-07-01, a fix a minute.
FixSet BorderWalk() {
  FixSet fixes;
  std::vector<Fix> trail;
  for (int minute = 0; minute <= 60; ++minute) {
    trail.push_back({Ms("2024-07-01T12:00:00") + minute * 60000, 38.8794,
                     -6.9707 - 0.2 * minute / 60.0, std::nullopt});
  }
  fixes.AddTrip("1", "walk", std::move(trail));
  return fixes;
}

TEST(TrackTimeMatchTest, EachFixInTheZoneOfItsPlace) {
  const FixSet fixes = BorderWalk();
  struct Case {
    const char* wall;
    const char* utc;
    const char* zone;
  } const kCases[] = {
      // Still in Spain: 14:05 there is 12:05 UTC.
      {"2024-07-01T14:05:00", "2024-07-01T12:05:00", "Europe/Madrid"},
      // Over the border: 13:55 in Portugal is 12:55 UTC.
      {"2024-07-01T13:55:00", "2024-07-01T12:55:00", "Europe/Lisbon"},
  };
  for (const Case& c : kCases) {
    const TimeMatch time = MatchTrackTime(Ms(c.wall), fixes, 300000);
    EXPECT_EQ(time.problem, PhotoPlan::Matched) << c.wall;
    ASSERT_TRUE(time.utcMs) << c.wall;
    EXPECT_EQ(*time.utcMs, Ms(c.utc)) << c.wall;
    EXPECT_EQ(time.zone, c.zone) << c.wall;
    EXPECT_TRUE(time.match.Tagged()) << c.wall;
  }
}

TEST(TrackTimeMatchTest, AFixAtAnImpossiblePositionHasNoZone) {
  FixSet fixes;
  fixes.AddTrip("1", "bad",
                {{Ms("2024-07-01T12:00:00"), 95.0, 10.0, std::nullopt},
                 {Ms("2024-07-01T12:10:00"), 95.0, 10.0, std::nullopt}});
  const TimeMatch time = MatchTrackTime(Ms("2024-07-01T12:05:00"), fixes, 3600000);
  EXPECT_EQ(time.problem, PhotoPlan::NoZone);
  EXPECT_FALSE(time.utcMs);
}

TEST(TrackTimeMatchTest, NoFixesNoZone) {
  const TimeMatch time = MatchTrackTime(Ms("2024-07-01T12:05:00"), FixSet(), 300000);
  EXPECT_EQ(time.problem, PhotoPlan::Matched);
  EXPECT_EQ(time.match.kind, FixMatch::NoFixes);
  EXPECT_FALSE(time.utcMs);
}

}  // namespace
}  // namespace kv
