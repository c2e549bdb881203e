/*
 * Keeps all fixes in one vector, one trip's time-sorted run after another, and finds the best
 * position for a UTC time. AddTrip sorts a trip, records its span and the zones it passes, and
 * appends its fixes. Match tries each trip whose span, widened by kTripEndReachMs, holds the time,
 * keeps the best by Better, and otherwise names a reason. Trips returns pointers into fixes_, so a
 * later AddTrip may move the fixes they point at; views should be taken after the last trip is
 * added.
 */
#include "geotag/fix_set.h"

#include <algorithm>
#include <cmath>

#include "geotag/place_zone.h"

namespace kv {
namespace {

Fix Between(const Fix& a, const Fix& b, int64_t t) {
  // The share is the fraction of the way from a to b: a at 1000, b at 3000 and t at 1500 give
  // 0.25. Equal times give 0, which is a's position.
  const double share = b.milliseconds == a.milliseconds
                           ? 0.0
                           : static_cast<double>(t - a.milliseconds) /
                                 static_cast<double>(b.milliseconds - a.milliseconds);
  double longitudeStep = b.longitude - a.longitude;
  // Across the antimeridian the short way round.
  if (longitudeStep > 180) longitudeStep -= 360;
  if (longitudeStep < -180) longitudeStep += 360;
  Fix fix;
  fix.milliseconds = t;
  fix.latitude = a.latitude + (b.latitude - a.latitude) * share;
  fix.longitude = a.longitude + longitudeStep * share;
  if (fix.longitude > 180) fix.longitude -= 360;
  if (fix.longitude < -180) fix.longitude += 360;
  // A height only between two known heights: none is made up.
  if (a.altitude && b.altitude) fix.altitude = *a.altitude + (*b.altitude - *a.altitude) * share;
  return fix;
}

// Whether `a` is a better match than `b`: tagged before untagged, interpolated before a trip's
// end, then the nearer fix.
bool Better(const FixMatch& a, const FixMatch& b) {
  // Each test decides only when the two matches differ in it, so the distance counts only between
  // matches of one tag state and one kind.
  if (a.Tagged() != b.Tagged()) return a.Tagged();
  if (a.kind != b.kind) return a.kind == FixMatch::Interpolated;
  return a.distanceMs < b.distanceMs;
}

}  // namespace

void FixSet::AddTrip(std::string label, std::string identity, std::vector<Fix> fixes) {
  // An empty trip is dropped entirely, so it gets no label and no span.
  if (fixes.empty()) return;
  // The stable sort keeps fixes with equal times in their recorded order.
  std::stable_sort(fixes.begin(), fixes.end(),
                   [](const Fix& a, const Fix& b) { return a.milliseconds < b.milliseconds; });
  Trip trip;
  trip.label = std::move(label);
  trip.identity = std::move(identity);
  // The trip's fixes will start at the current end of fixes_.
  trip.first = fixes_.size();
  trip.count = fixes.size();
  trip.start = fixes.front().milliseconds;
  trip.end = fixes.back().milliseconds;
  // The zones the trip passes through, for matching photos by the clock of the place; a fix
  // where the one before was looks nothing up.
  const Fix* previous = nullptr;
  std::optional<std::string_view> zone;
  for (const Fix& fix : fixes) {
    // ZoneOfPlace is called only when the position changes; otherwise the previous fix's zone, or
    // its lack of one, carries over.
    if (!previous || fix.latitude != previous->latitude || fix.longitude != previous->longitude) {
      zone = ZoneOfPlace(fix.latitude, fix.longitude);
    }
    previous = &fix;
    // Fixes with no zone are skipped, so startZone and endZone come from the first and last fixes
    // that have one.
    if (!zone) continue;
    if (trip.startZone.empty()) trip.startZone = *zone;
    trip.endZone = *zone;
    if (std::find(trip.zones.begin(), trip.zones.end(), *zone) == trip.zones.end()) {
      trip.zones.push_back(*zone);
    }
  }
  // These track the earliest and latest fix over all trips, for the reasons given when no trip
  // matches.
  firstTime_ = std::min(firstTime_, trip.start);
  lastTime_ = std::max(lastTime_, trip.end);
  fixes_.insert(fixes_.end(), fixes.begin(), fixes.end());
  trips_.push_back(std::move(trip));
}

FixMatch FixSet::MatchInTrip(const Trip& trip, int64_t t, int64_t maxGapMs) const {
  const Fix* begin = fixes_.data() + trip.first;
  const Fix* end = begin + trip.count;
  FixMatch match;
  match.trip = trip.label;
  match.tripIdentity = trip.identity;
  // Outside the span, the result is the nearest end fix carrying the photo's time. Match calls
  // this only within kTripEndReachMs of that end.
  if (t < trip.start || t > trip.end) {
    const Fix& nearest = t < trip.start ? *begin : *(end - 1);
    match.kind = FixMatch::TripEnd;
    match.position = nearest;
    match.position.milliseconds = t;
    match.distanceMs = std::llabs(nearest.milliseconds - t);
    return match;
  }
  // The result is the first fix at or after t; since t is at most trip.end, it is inside the trip.
  const Fix* next = std::lower_bound(
      begin, end, t, [](const Fix& fix, int64_t time) { return fix.milliseconds < time; });
  if (next->milliseconds == t) {
    match.kind = FixMatch::Interpolated;
    match.position = *next;
    match.distanceMs = 0;
    return match;
  }
  const Fix* previous = next - 1;  // t > trip.start, so next is not the first
  const int64_t gap = next->milliseconds - previous->milliseconds;
  // With maxGapMs 10000 and fixes at 0 and 15000, t 5000 gives InGap with distanceMs 15000 and no
  // position.
  if (gap > maxGapMs) {
    match.kind = FixMatch::InGap;
    match.distanceMs = gap;
    return match;
  }
  match.kind = FixMatch::Interpolated;
  match.position = Between(*previous, *next, t);
  // For fixes at 0 and 10000 and t 4000, distanceMs is 4000.
  match.distanceMs = std::min(t - previous->milliseconds, next->milliseconds - t);
  return match;
}

FixMatch FixSet::Match(int64_t t, int64_t maxGapMs) const {
  FixMatch best;
  bool found = false;
  for (const Trip& trip : trips_) {
    // Only trips within kTripEndReachMs of t are tried.
    if (t < trip.start - kTripEndReachMs || t > trip.end + kTripEndReachMs) continue;
    FixMatch match = MatchInTrip(trip, t, maxGapMs);
    // A later trip replaces the current best only when it is strictly better, so on a tie the trip
    // added first wins.
    if (!found || Better(match, best)) best = std::move(match);
    found = true;
  }
  if (found) return best;
  FixMatch none;
  if (trips_.empty()) {
    none.kind = FixMatch::NoFixes;
  } else if (t < firstTime_) {
    none.kind = FixMatch::BeforeFirst;
    none.distanceMs = firstTime_ - t;
  } else if (t > lastTime_) {
    none.kind = FixMatch::AfterLast;
    none.distanceMs = t - lastTime_;
  } else {
    none.kind = FixMatch::BetweenTrips;
  }
  return none;
}

std::vector<std::string_view> FixSet::ZonesNear(int64_t t, int64_t reachMs) const {
  std::vector<std::string_view> zones;
  const Trip* nearest = nullptr;
  int64_t nearestDistance = INT64_MAX;
  bool nearestIsStart = true;
  for (const Trip& trip : trips_) {
    if (trip.zones.empty()) continue;
    // A time inside a trip's span has distance 0.
    const int64_t distance = t < trip.start ? trip.start - t : t > trip.end ? t - trip.end : 0;
    if (distance <= reachMs) {
      for (std::string_view zone : trip.zones) {
        if (std::find(zones.begin(), zones.end(), zone) == zones.end()) zones.push_back(zone);
      }
    }
    // Trips with no zone were skipped above, so the nearest trip always has a zone to offer.
    if (distance < nearestDistance) {
      nearest = &trip;
      nearestDistance = distance;
      nearestIsStart = t < trip.start;
    }
  }
  if (zones.empty() && nearest) {
    zones.push_back(nearestIsStart ? nearest->startZone : nearest->endZone);
  }
  return zones;
}

std::vector<FixSet::TripView> FixSet::Trips() const {
  std::vector<TripView> views;
  for (const Trip& trip : trips_)
    views.push_back({trip.label, trip.identity, fixes_.data() + trip.first, trip.count});
  return views;
}

}  // namespace kv
