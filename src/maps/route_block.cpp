/*
 * Builds planned-track blocks from the texts of a planning page. Both builders check the point
 * count first, then parse the length, positions and elevations, and write nothing into the block
 * until all of them parse. Roads stamps every point with the creation time, while Trails packs
 * each point's own page time. Both then finish the block with the count, the length in whole
 * metres and the creation time.
 */
#include "maps/route_block.h"

#include <cmath>
#include <optional>
#include <vector>

#include "maps/page_parsers.h"
#include "protocol/records.h"
#include "protocol/upload.h"

namespace kv {
namespace {

constexpr double kMetresPerKm = 1000;
constexpr double kMetresPerPageMile = 1609;  // the unit's own factor, not 1609.344

// The count of "number": 0 means no points; outside 0..1000 or not a number, refused.
std::optional<int> RouteCount(const std::string& number, RouteVerdict* verdict) {
  std::optional<int32_t> count = ParsePageInteger(number);
  // For example, "1001", "-3" or "abc" give Refused and "0" gives NoPoints; when a count is
  // returned, the caller's verdict is left as it was.
  if (!count || *count < 0 || *count > static_cast<int32_t>(kMaxTrackPoints)) {
    *verdict = RouteVerdict::Refused;
    return std::nullopt;
  }
  if (*count == 0) {
    *verdict = RouteVerdict::NoPoints;
    return std::nullopt;
  }
  return *count;
}

// The length read as a 32-bit float and scaled in double precision, then truncated toward
// zero; a length that does not fit the trailer's 32 bits is refused.
std::optional<uint32_t> RouteMetres(const std::string& dist, double metresPerUnit) {
  std::optional<float> value = ParsePageFloat(dist);
  if (!value) return std::nullopt;
  // Example: trails in miles with "2.5" gives 2.5 x 1609 = 4022.5, truncated to 4022 metres. A NaN
  // fails the range check below because every comparison with NaN is false.
  const double metres = std::trunc(static_cast<double>(*value) * metresPerUnit);
  if (!(metres >= 0 && metres <= 4294967295.0)) return std::nullopt;
  return static_cast<uint32_t>(metres);
}

}  // namespace

RouteVerdict BuildRoadsBlock(const RouteTexts& texts, uint32_t created, uint8_t* block) {
  RouteVerdict verdict = RouteVerdict::Built;
  std::optional<int> count = RouteCount(texts.number, &verdict);
  if (!count) return verdict;
  std::optional<uint32_t> metres = RouteMetres(texts.dist, 1.0);
  auto positions = ParseRoadsLatLng(texts.latLng, *count);
  auto heights = ParseElevations(texts.elevation, *count);
  // The block is written only past this point, so a Refused verdict leaves it as it was.
  if (!metres || !positions || !heights) return RouteVerdict::Refused;

  for (int i = 0; i < *count; ++i) {
    const PagePosition& p = (*positions)[i];
    WriteTrackPoint(block, i, PlannedPoint(p.latitude, p.longitude, (*heights)[i], created));
  }
  FinishPlanBlock(block, static_cast<uint16_t>(*count), *metres, created);
  return RouteVerdict::Built;
}

RouteVerdict BuildTrailsBlock(const RouteTexts& texts, bool miles, uint32_t created,
                              uint8_t* block) {
  RouteVerdict verdict = RouteVerdict::Built;
  std::optional<int> count = RouteCount(texts.number, &verdict);
  if (!count) return verdict;
  // Kilometres scale by 1000, so a page length of "3.2" is stored as 3200 metres.
  std::optional<uint32_t> metres =
      RouteMetres(texts.dist, miles ? kMetresPerPageMile : kMetresPerKm);
  auto points = ParseTrailsLatLng(texts.latLng, *count);
  auto heights = ParseElevations(texts.elevation, *count);
  if (!metres || !points || !heights) return RouteVerdict::Refused;

  for (int i = 0; i < *count; ++i) {
    const PageTimedPosition& p = (*points)[i];
    const uint32_t time = PackDateTime(PageTimeParts(p));
    WriteTrackPoint(block, i, PlannedPoint(p.latitude, p.longitude, (*heights)[i], time));
  }
  FinishPlanBlock(block, static_cast<uint16_t>(*count), *metres, created);
  return RouteVerdict::Built;
}

}  // namespace kv
