#include "geotag/geotag_texts.h"

#include "link/string_table.h"

namespace kv {

std::string DurationText(int64_t milliseconds) {
  const int64_t seconds = (milliseconds < 0 ? -milliseconds : milliseconds) / 1000;
  if (seconds < 60) return FillText(LoadText(kTextSeconds), {std::to_string(seconds)});
  if (seconds < 3600) return FillText(LoadText(kTextMinutes), {std::to_string(seconds / 60)});
  if (seconds < 2 * 86400) {
    return FillText(LoadText(kTextHoursMinutes),
                    {std::to_string(seconds / 3600), std::to_string(seconds % 3600 / 60)});
  }
  return FillText(LoadText(kTextDays), {std::to_string(seconds / 86400)});
}

std::string UntaggedText(const PhotoPlan& plan) {
  if (plan.outcome == PhotoPlan::Failed) return FillText(LoadText(kTextCannotRead), {plan.failure});
  switch (plan.why) {
    case PhotoPlan::NoTime:
      return LoadText(kTextNoTimeTaken);
    case PhotoPlan::HasPosition:
      return LoadText(kTextHasPosition);
    case PhotoPlan::Matched:
    case PhotoPlan::NoMatch:
      break;
  }
  const FixMatch& match = plan.match;
  switch (match.kind) {
    case FixMatch::BeforeFirst:
      return FillText(LoadText(kTextBeforeFirstFix), {DurationText(match.distanceMs)});
    case FixMatch::AfterLast:
      return FillText(LoadText(kTextAfterLastFix), {DurationText(match.distanceMs)});
    case FixMatch::BetweenTrips:
      return LoadText(kTextBetweenTrips);
    case FixMatch::InGap:
      return FillText(LoadText(kTextInGap), {DurationText(match.distanceMs), match.trip});
    case FixMatch::NoFixes:
      return LoadText(kTextNoFixes);
    case FixMatch::Interpolated:
    case FixMatch::TripEnd:
      break;
  }
  return {};
}

std::string GeotagSummaryText(size_t tagged, size_t untagged, size_t failed) {
  return FillText(LoadText(kTextGeotagSummary),
                  {std::to_string(tagged), std::to_string(untagged), std::to_string(failed)});
}

}  // namespace kv
