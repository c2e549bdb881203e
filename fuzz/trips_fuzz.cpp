// Trips of whatever the unit's logger holds: the first byte chooses the time zone and the gap,
// the rest are logger records. Any records must split without a fault, and the trips must
// cover every record that is not erased exactly once, in order, with figures that make sense.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "trips/trip_format.h"
#include "trips/trip_split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  kv::TripOptions options;
  options.timeZone = static_cast<int>(data[0] % 51) - 24;
  options.gapSeconds = 60 * (1 + data[0] / 51);
  options.minMovingKmh = data[0] % 16;
  // Whole records as they come, erased ones among them: the splitter passes over those itself.
  std::vector<kv::LoggerRecord> records((size - 1) / sizeof(kv::LoggerRecord));
  if (!records.empty())
    std::memcpy(records.data(), data + 1, records.size() * sizeof(kv::LoggerRecord));
  const std::vector<kv::Trip> trips = kv::SplitTrips(records, options);

  size_t covered = 0;
  size_t next = 0;
  for (size_t i = 0; i < trips.size(); ++i) {
    const kv::Trip& trip = trips[i];
    if (trip.first < next || trip.last < trip.first || trip.last >= records.size()) std::abort();
    if (trip.number != i + 1) std::abort();  // numbered from 1 in their order
    if (trip.durationSeconds < 0 || trip.movingSeconds < 0 ||
        trip.movingSeconds > trip.durationSeconds || trip.recordCount == 0) {
      std::abort();
    }
    if (!(trip.distanceMetres >= 0) || !(trip.ascentMetres >= 0) || !(trip.descentMetres >= 0) ||
        !std::isfinite(trip.averageMovingKmh)) {
      std::abort();
    }
    // Both speeds are the receiver's: the average of the moving steps never passes the maximum.
    if (trip.averageMovingKmh > trip.maxSpeedKmh * (1 + 1e-12)) std::abort();
    covered += trip.recordCount;
    next = trip.last + 1;
    if (kv::FormatTripLine(trip, data[0] & 1).empty()) std::abort();
  }
  size_t data_records = 0;
  for (const kv::LoggerRecord& r : records) data_records += kv::IsErased(r) ? 0 : 1;
  if (covered != data_records || kv::RecordsOfTrips(records, trips).size() != covered) std::abort();
  return 0;
}
