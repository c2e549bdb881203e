/*
 * Splits logger records into trips and measures each one. SplitTrips walks the records in order,
 * skipping erased ones, and starts a new trip when time goes back or jumps past the gap. A
 * TripMeter is fed each record of the current trip and finished into a Trip when the next trip
 * starts or the records end.
 */
#include "trips/trip_split.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "link/app_settings.h"
#include "protocol/geodesic.h"

namespace kv {
namespace {

int64_t RecordSeconds(const LoggerRecord& record) {
  return ToUnixTime(DecodeDateTime(record.time));
}

double StepMetres(const LoggerRecord& a, const LoggerRecord& b) {
  const double metres = GeodesicDistance(a.latitude * kCoordScale, a.longitude * kCoordScale,
                                         b.latitude * kCoordScale, b.longitude * kCoordScale);
  // Nearly antipodal neighbours (a broken fix) do not converge: they add nothing.
  return std::isfinite(metres) ? metres : 0;
}

// Measures one trip while its records are fed in order.
class TripMeter {
 public:
  // The first record sets the start and end times, the speed maximum and the climb reference.
  // Distance and moving time only grow from the second record on. options is held by reference, so
  // the meter must not outlive it.
  TripMeter(const TripOptions& options, size_t index, const LoggerRecord& record)
      : options_(options), climbReference_(record.altitude * 0.01) {
    trip_.first = trip_.last = index;
    trip_.recordCount = 1;
    trip_.startUtc = trip_.endUtc = RecordSeconds(record);
    trip_.maxSpeedKmh = KmhOfCmPerSecond(record.speed);
    previous_ = record;
  }

  void Add(size_t index, const LoggerRecord& record, int64_t seconds) {
    const int64_t step = seconds - trip_.endUtc;
    const double metres = StepMetres(previous_, record);
    const double kmh = KmhOfCmPerSecond(record.speed);
    // A per-record threshold list, when given, is indexed by the record's place among all records,
    // erased ones included.
    const double minMoving = options_.minMovingKmhOfRecord.empty()
                                 ? options_.minMovingKmh
                                 : options_.minMovingKmhOfRecord[index];
    trip_.distanceMetres += metres;
    // The record that ends a step decides whether the step counts as moving. For example, 60 s
    // arriving at 20 km/h plus 60 s arriving at 40 km/h give 120 moving seconds, and Finish then
    // averages 30 km/h.
    if (kmh > minMoving) {
      trip_.movingSeconds += step;
      movingKmhSeconds_ += kmh * static_cast<double>(step);
    }
    trip_.maxSpeedKmh = std::max(trip_.maxSpeedKmh, kmh);
    Climb(record.altitude * 0.01);
    trip_.last = index;
    trip_.endUtc = seconds;
    ++trip_.recordCount;
    previous_ = record;
  }

  Trip Finish() {
    trip_.durationSeconds = trip_.endUtc - trip_.startUtc;
    // timeZone counts half hours, so a value of 16 adds 28800 s (8 hours) to the UTC times.
    trip_.startLocal = FromUnixTime(trip_.startUtc + options_.timeZone * int64_t{1800});
    trip_.endLocal = FromUnixTime(trip_.endUtc + options_.timeZone * int64_t{1800});
    if (trip_.movingSeconds > 0) {
      trip_.averageMovingKmh = movingKmhSeconds_ / static_cast<double>(trip_.movingSeconds);
    }
    return trip_;
  }

 private:
  // The altitude counts once it is kClimbHysteresisMetres away from the last turning point.
  void Climb(double metres) {
    // Altitude changes smaller than the hysteresis never count. Once the altitude has moved that
    // far, the whole change from the reference is added and the reference moves to the new
    // altitude.
    const double change = metres - climbReference_;
    if (change >= kClimbHysteresisMetres) {
      trip_.ascentMetres += change;
      climbReference_ = metres;
    } else if (-change >= kClimbHysteresisMetres) {
      trip_.descentMetres -= change;
      climbReference_ = metres;
    }
  }

  const TripOptions& options_;
  Trip trip_;
  LoggerRecord previous_{};
  double movingKmhSeconds_ = 0;  // speed times time over the moving steps
  double climbReference_;
};

}  // namespace

int64_t TripGapSeconds() {
  const std::string text = AppSetting(kSettingTripGapMinutes);
  int64_t minutes = 0;
  for (char c : text) {
    // Only digits are accepted, and the limit checked before each multiplication keeps minutes
    // from overflowing. "30" gives 1800 seconds, while anything else, an empty setting or zero
    // gives the default.
    if (c < '0' || c > '9' || minutes > 100000) return kDefaultTripGapMinutes * 60;
    minutes = minutes * 10 + (c - '0');
  }
  return minutes > 0 ? minutes * 60 : kDefaultTripGapMinutes * 60;
}

double MinMovingKmhOf(const DeviceSettings& settings) {
  // When distanceUnit is 0 the setting is taken as km/h; otherwise it is taken as miles per hour
  // and converted.
  return settings.distanceUnit == 0 ? settings.logMinSpeed : settings.logMinSpeed * kKmhPerMph;
}

TripOptions TripOptionsOf(const DeviceSettings& settings) {
  TripOptions options;
  options.gapSeconds = TripGapSeconds();
  options.timeZone = settings.timeZone;
  options.minMovingKmh = MinMovingKmhOf(settings);
  return options;
}

std::vector<Trip> SplitTrips(std::span<const LoggerRecord> records, const TripOptions& options) {
  std::vector<Trip> trips;
  std::optional<TripMeter> meter;
  int64_t lastSeconds = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    const LoggerRecord& record = records[i];
    if (IsErased(record)) continue;
    const int64_t seconds = RecordSeconds(record);
    // For example, with a 600 s gap, records at 0, 300 and 1000 s make two trips, and the record
    // at 1000 s stands alone. Erased records leave lastSeconds unchanged.
    const bool newTrip =
        !meter || seconds < lastSeconds || seconds - lastSeconds > options.gapSeconds;
    if (newTrip) {
      if (meter) {
        trips.push_back(meter->Finish());
        trips.back().number = trips.size();
      }
      meter.emplace(options, i, record);
    } else {
      meter->Add(i, record, seconds);
    }
    lastSeconds = seconds;
  }
  if (meter) {
    trips.push_back(meter->Finish());
    trips.back().number = trips.size();
  }
  return trips;
}

std::vector<LoggerRecord> RecordsOfTrips(std::span<const LoggerRecord> records,
                                         std::span<const Trip> trips) {
  std::vector<LoggerRecord> chosen;
  for (const Trip& trip : trips) {
    // Records come out trip by trip, without the erased ones, and indices past the end of records
    // are ignored.
    for (size_t i = trip.first; i <= trip.last && i < records.size(); ++i) {
      if (!IsErased(records[i])) chosen.push_back(records[i]);
    }
  }
  return chosen;
}

}  // namespace kv
