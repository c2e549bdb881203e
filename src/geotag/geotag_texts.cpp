/*
 * Turns a photo's plan and a run's counts into the user's texts, filling numbered texts from the
 * string table. UntaggedText first looks at the plan's outcome and reason. Only for Matched or
 * NoMatch does it fall back on how the fix match failed, with durations from DurationText.
 */
#include "geotag/geotag_texts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "geotag/photo_time.h"
#include "link/string_table.h"

namespace kv {

std::string DurationText(int64_t milliseconds) {
  // The sign is dropped and the time rounds down to whole seconds. For example, 7,500,000 ms is
  // 7500 s, which reads as 2 h 5 min.
  const int64_t seconds = (milliseconds < 0 ? -milliseconds : milliseconds) / 1000;
  if (seconds < 60) return FillText(LoadText(kTextSeconds), {std::to_string(seconds)});
  if (seconds < 3600) return FillText(LoadText(kTextMinutes), {std::to_string(seconds / 60)});
  // From 172,800 s (two days) on, only whole days are shown, so 47 h 59 min still reads in hours.
  if (seconds < 2 * 86400) {
    return FillText(LoadText(kTextHoursMinutes),
                    {std::to_string(seconds / 3600), std::to_string(seconds % 3600 / 60)});
  }
  return FillText(LoadText(kTextDays), {std::to_string(seconds / 86400)});
}

std::string UntaggedText(const PhotoPlan& plan) {
  if (plan.outcome == PhotoPlan::Failed) return FillText(LoadText(kTextCannotRead), {plan.failure});
  // Reasons that need no match detail return at once. Matched and NoMatch go on to the match kind.
  switch (plan.why) {
    case PhotoPlan::NoTime:
      return LoadText(kTextNoTimeTaken);
    case PhotoPlan::HasPosition:
      return LoadText(kTextHasPosition);
    case PhotoPlan::SkippedHour:
      return LoadText(kTextClocksSkipped);
    case PhotoPlan::BothPasses:
      return LoadText(kTextClocksWentBack);
    case PhotoPlan::ReadOnly:
      return LoadText(kTextReadOnly);
    case PhotoPlan::NoZone:
      return LoadText(kTextNoZone);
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
    // A match that found a position has no untagged reason, so the text is empty.
    case FixMatch::Interpolated:
    case FixMatch::TripEnd:
      break;
  }
  return {};
}

std::string AltitudeText(const std::optional<double>& metres) {
  if (!metres) return "-";
  // The value written: whole centimetres.
  const long long centimetres = std::llround(*metres * 100.0);
  char text[48];
  // The sign is written apart from the digits. Otherwise -0.5 m (-50 cm) would lose its sign,
  // because -50 / 100 is 0.
  std::snprintf(text, sizeof text, "%s%lld.%02lld", centimetres < 0 ? "-" : "",
                std::llabs(centimetres) / 100, std::llabs(centimetres) % 100);
  std::string result = text;
  // One trailing zero is dropped, and at least one decimal is kept. "-18.00" becomes "-18.0" and
  // "16.90" becomes "16.9".
  if (result.back() == '0') result.pop_back();
  return result + " m";
}

std::string PassText(const PhotoPlan& plan) {
  switch (plan.pass) {
    case PhotoPlan::FirstPass:
      return LoadText(kTextFirstPass);
    case PhotoPlan::SecondPass:
      return LoadText(kTextSecondPass);
    case PhotoPlan::OnlyPass:
      break;
  }
  return {};
}

std::string SidecarInsteadText(const std::string& sidecar, size_t lost) {
  return FillText(LoadText(kTextSidecarInstead), {sidecar, std::to_string(lost)});
}

std::string ZoneUsedText(const PhotoPlan& plan) {
  // A photo with no time taken was read in no zone, so there is nothing to show.
  if (plan.outcome == PhotoPlan::Failed || !plan.metadata.taken) return {};
  // A named zone is shown by its name. A fixed offset is shown as OffsetText writes it.
  const std::string zone = plan.zoneName.empty() ? OffsetText(plan.zoneOffset) : plan.zoneName;
  switch (plan.zoneSource) {
    case PhotoPlan::FromPhoto:
      return FillText(LoadText(kTextZoneFromPhoto), {zone});
    case PhotoPlan::FromTrack:
      // A zone from the track is named only when it has a name. A bare offset from the track
      // yields no text.
      return plan.zoneName.empty() ? std::string() : FillText(LoadText(kTextZoneFromTrack), {zone});
    case PhotoPlan::OfComputer:
      return FillText(LoadText(kTextZoneOfComputer), {zone});
    case PhotoPlan::Chosen:
      break;
  }
  // A zone chosen for the run is shown bare, with no note of where it came from.
  return zone;
}

std::string GeotagSummaryText(size_t tagged, size_t untagged, size_t failed) {
  return FillText(LoadText(kTextGeotagSummary),
                  {std::to_string(tagged), std::to_string(untagged), std::to_string(failed)});
}

}  // namespace kv
