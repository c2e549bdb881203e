// What a geotagging run tells its user, in the language in force (numbered texts 2500-2549,
// 2650-2699 and 2800-2809):
// the reason a photo stays untagged, durations, and the closing count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "geotag/geotag_plan.h"

namespace kv {

// "40 s", "14 min", "2 h 5 min", "3 days": a duration as people say it, rounded down.
std::string DurationText(int64_t milliseconds);
// Why a photo stays untagged ("between trips", "14 min before the first fix").
std::string UntaggedText(const PhotoPlan& plan);
// "16.97 m", "-18.0 m": an altitude as the GPS tags hold it, to the centimetre (at least one
// decimal); "-" when the fix has none.
std::string AltitudeText(const std::optional<double>& metres);
// Which of the two instants of a camera time the clocks passed twice was used ("first of the
// two: before the clocks went back"); empty for a time passed once.
std::string PassText(const PhotoPlan& plan);
// The zone a photo's camera time was read in: "Asia/Tokyo, from the track", "+09:00, from the
// photo", "Europe/Berlin, the computer's zone", "Europe/Berlin" as chosen; empty without a time.
std::string ZoneUsedText(const PhotoPlan& plan);
// "Tagged N photos, M left untagged, K failed."
std::string GeotagSummaryText(size_t tagged, size_t untagged, size_t failed);
// The position went into `sidecar` because the photo would have lost `lost` Exif tags.
std::string SidecarInsteadText(const std::string& sidecar, size_t lost);

}  // namespace kv
