// Which instant of a camera time a photo takes, from the zone's answer and the trips: one
// offset is one instant; a time the clocks skipped is none; a time they passed twice is the
// instant a trip holds, and none when trips hold both.
#include <gtest/gtest.h>

#include "geotag/geotag_plan.h"

namespace kv {
namespace {

constexpr int64_t kHour = 3600000;
constexpr int64_t kWall = 10 * kHour;  // the camera's 10:00, read as if UTC

// One trip from `start` to `end` (UTC milliseconds), a fix a minute.
FixSet TripsAt(const std::vector<std::pair<int64_t, int64_t>>& spans) {
  FixSet fixes;
  for (size_t i = 0; i < spans.size(); ++i) {
    std::vector<Fix> trail;
    for (int64_t t = spans[i].first; t <= spans[i].second; t += 60000) {
      trail.push_back({t, 50.0 + static_cast<double>(i), 10.0, 100.0});
    }
    fixes.AddTrip(std::to_string(i + 1), "trip-" + std::to_string(i + 1), std::move(trail));
  }
  return fixes;
}

struct MatchCase {
  const char* legend;
  ZoneAnswer answer;
  std::vector<std::pair<int64_t, int64_t>> trips;
  std::optional<int64_t> utcMs;
  PhotoPlan::Pass pass;
  PhotoPlan::Why problem;
  const char* trip;  // matched in, "" for none
};

const MatchCase kMatchCases[] = {
    {"one offset, in a trip",
     ZoneOffset{3600},
     {{8 * kHour, 10 * kHour}},
     9 * kHour,
     PhotoPlan::OnlyPass,
     PhotoPlan::Matched,
     "1"},
    {"the clocks skipped it, a trip there or not",
     ZoneSkipped{3600, 7200},
     {{7 * kHour, 10 * kHour}},
     std::nullopt,
     PhotoPlan::OnlyPass,
     PhotoPlan::SkippedHour,
     ""},
    {"passed twice, a trip holds the first",
     ZoneAmbiguous{7200, 3600},
     {{7 * kHour + kHour / 2, 8 * kHour + kHour / 2}},
     8 * kHour,
     PhotoPlan::FirstPass,
     PhotoPlan::Matched,
     "1"},
    {"passed twice, a trip holds the second",
     ZoneAmbiguous{7200, 3600},
     {{8 * kHour + kHour / 2, 9 * kHour + kHour / 2}},
     9 * kHour,
     PhotoPlan::SecondPass,
     PhotoPlan::Matched,
     "1"},
    {"passed twice, trips hold both",
     ZoneAmbiguous{7200, 3600},
     {{7 * kHour + kHour / 2, 8 * kHour + kHour / 4},
      {8 * kHour + kHour / 2, 9 * kHour + kHour / 2}},
     std::nullopt,
     PhotoPlan::OnlyPass,
     PhotoPlan::BothPasses,
     "1"},
    {"passed twice, no trip holds either: the first, with its reason",
     ZoneAmbiguous{7200, 3600},
     {{12 * kHour, 13 * kHour}},
     8 * kHour,
     PhotoPlan::FirstPass,
     PhotoPlan::Matched,
     ""},
};

TEST(WallTimeMatchTest, TakesTheInstantATripHoldsAndNeverGuesses) {
  for (const MatchCase& c : kMatchCases) {
    const FixSet fixes = TripsAt(c.trips);
    const TimeMatch match = MatchWallTime(c.answer, kWall, fixes, kDefaultMaxGapMs);
    EXPECT_EQ(match.utcMs, c.utcMs) << c.legend;
    EXPECT_EQ(match.pass, c.pass) << c.legend;
    EXPECT_EQ(match.problem, c.problem) << c.legend;
    EXPECT_EQ(match.match.Tagged() ? match.match.trip : "", c.trip) << c.legend;
  }
}

}  // namespace
}  // namespace kv
