/*
 * Splits logger records into trips and returns the one stretch of records running from the first
 * to the last trip of a range, or says which trip is missing.
 */
#include "cli/trip_choice.h"

#include <vector>

#include "trips/trip_split.h"

namespace kv::cli {

TripChoice ChooseTrips(std::span<const LoggerRecord> records, const TripRange& range,
                       const TripOptions& options) {
  const std::vector<Trip> trips = SplitTrips(records, options);
  if (range.last > trips.size()) return NoSuchTrip{range.last, trips.size()};
  // Trips are numbered from 1, so trip N is trips[N - 1].
  const Trip& first = trips[range.first - 1];
  const Trip& last = trips[range.last - 1];
  return records.subspan(first.first, last.last - first.first + 1);
}

std::string NoSuchTripText(const NoSuchTrip& problem) {
  return "no trip " + std::to_string(problem.asked) + ": the data logger holds " +
         std::to_string(problem.held) + " trip" + (problem.held == 1 ? "" : "s");
}

}  // namespace kv::cli
