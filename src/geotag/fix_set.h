// The fixes photos are matched against, trip by trip: the trip library's records or the
// tracks of a GPX or KML file. A photo's UTC time finds its position by linear interpolation
// between the two fixes around it when both are of one trip and at most the largest gap apart,
// else the nearest fix at a trip's end within a minute, else it stays untagged with a reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct Fix {
  int64_t milliseconds = 0;        // UTC since 1970
  double latitude = 0;             // degrees, north positive
  double longitude = 0;            // degrees, east positive
  std::optional<double> altitude;  // metres above sea level, when the source knows it
};

// How far from a trip's first or last fix a photo still takes that fix.
inline constexpr int64_t kTripEndReachMs = 60000;

struct FixMatch {
  enum Kind {
    Interpolated,  // between two fixes of one trip (also exactly on a fix)
    TripEnd,       // the nearest fix, at a trip's start or end
    NoFixes,       // nothing to match against
    BeforeFirst,   // `distanceMs` before the first fix of all
    AfterLast,     // `distanceMs` after the last fix of all
    BetweenTrips,
    InGap,  // inside a trip, between fixes `distanceMs` apart (more than the largest gap)
  };
  Kind kind = NoFixes;
  bool Tagged() const { return kind == Interpolated || kind == TripEnd; }
  Fix position;              // when tagged; its time is the photo's
  std::string trip;          // the trip's label when tagged or in a gap
  std::string tripIdentity;  // who that trip is, whatever its label (see AddTrip)
  int64_t distanceMs = 0;    // tagged: to the nearest fix; else as the kind says
};

class FixSet {
 public:
  // Adds a trip: its fixes in the order recorded (sorted by time here; a trip's fixes do not
  // go back in time, since the clock going back starts a trip). `label` is what the user is
  // shown ("3"), `identity` what stays the same when other trips come and go.
  void AddTrip(std::string label, std::string identity, std::vector<Fix> fixes);
  size_t TripCount() const { return trips_.size(); }
  size_t FixCount() const { return fixes_.size(); }

  FixMatch Match(int64_t utcMilliseconds, int64_t maxGapMs) const;

  // The zones the fixes of the trips within `reachMs` of `utcMilliseconds` lie in, each once;
  // when no trip is that near, the zone at the nearest trip's nearest end. Empty when no fix
  // has a zone (no fixes, or none at a possible position).
  std::vector<std::string_view> ZonesNear(int64_t utcMilliseconds, int64_t reachMs) const;

  // A trip's fixes for a map: the trips photos fall in.
  struct TripView {
    const std::string& label;
    const std::string& identity;
    const Fix* fixes;
    size_t count;
  };
  std::vector<TripView> Trips() const;

 private:
  struct Trip {
    std::string label;
    std::string identity;
    size_t first = 0;  // into fixes_
    size_t count = 0;
    int64_t start = 0;
    int64_t end = 0;
    std::vector<std::string_view> zones;  // of its fixes, each once, in the order reached
    std::string_view startZone, endZone;  // of its first and last fix with a zone
  };
  FixMatch MatchInTrip(const Trip& trip, int64_t t, int64_t maxGapMs) const;

  std::vector<Fix> fixes_;   // every trip's, one trip after another
  std::vector<Trip> trips_;  // in the order added
  int64_t firstTime_ = INT64_MAX;
  int64_t lastTime_ = INT64_MIN;
};

}  // namespace kv
