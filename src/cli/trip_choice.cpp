#include "cli/trip_choice.h"

#include <span>

#include "trips/trip_split.h"

namespace kv::cli {

LoggerRecordSelector SelectTrips(const TripRange& range, const DeviceSettings& settings,
                                 std::string* outOfRange) {
  return [range, settings, outOfRange](
             std::span<const LoggerRecord> all) -> std::optional<std::vector<LoggerRecord>> {
    const std::vector<Trip> trips = SplitTrips(all, TripOptionsOf(settings));
    if (range.last > trips.size()) {
      *outOfRange = "no trip " + std::to_string(range.last) + ": the data logger holds " +
                    std::to_string(trips.size()) + " trip" + (trips.size() == 1 ? "" : "s");
      return std::nullopt;
    }
    return RecordsOfTrips(all,
                          std::span(trips).subspan(range.first - 1, range.last - range.first + 1));
  };
}

}  // namespace kv::cli
