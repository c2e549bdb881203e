// What a geotagging run tells its user, in the language in force (numbered texts 2500-2549):
// the reason a photo stays untagged, durations, and the closing count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "geotag/geotag_plan.h"

namespace kv {

enum GeotagTextId : int {
  kTextGeotagSummary = 2500,
  kTextBetweenTrips = 2501,
  kTextBeforeFirstFix = 2502,
  kTextAfterLastFix = 2503,
  kTextInGap = 2504,
  kTextNoFixes = 2505,
  kTextNoTimeTaken = 2506,
  kTextHasPosition = 2507,
  kTextSeconds = 2508,
  kTextMinutes = 2509,
  kTextHoursMinutes = 2510,
  kTextDays = 2511,
  kTextCannotRead = 2512,
  kTextCannotWrite = 2513,
  kTextChangedSinceRun = 2514,
  kTextUndoneRun = 2515,
  kTextNoRunToUndo = 2516,
  kTextRunUndone = 2517,
  kTextRunCounts = 2518,
  kTextTripNumber = 2519,
  kTextNearestFix = 2520,
};

// "40 s", "14 min", "2 h 5 min", "3 days": a duration as people say it, rounded down.
std::string DurationText(int64_t milliseconds);
// Why a photo stays untagged ("between trips", "14 min before the first fix").
std::string UntaggedText(const PhotoPlan& plan);
// "Tagged N photos, M left untagged, K failed."
std::string GeotagSummaryText(size_t tagged, size_t untagged, size_t failed);

}  // namespace kv
