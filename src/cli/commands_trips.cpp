// kvctl logger trips: the data logger cut into trips, one line each.
#include <iostream>

#include "cli/cli_common.h"
#include "export/export_steps.h"
#include "trips/trip_format.h"

namespace kv::cli {
namespace {

int RunLoggerTrips(const Invocation& in) {
  return RunOnUnit(in, [](DeviceState& state, Feedback& feedback) {
    // Erased flash past the last record is no part of any trip.
    const std::optional<std::vector<LoggerRecord>> records = LoadLoggerRecords(state, feedback);
    if (!records) return false;
    const std::vector<Trip> trips = SplitTrips(*records, TripOptionsOf(state.settings));
    const bool miles = state.settings.distanceUnit != 0;
    for (const Trip& trip : trips) std::cout << FormatTripLine(trip, miles) << "\n";
    return true;
  });
}

const bool kRegistered = RegisterCommand(
    {.words = {"logger", "trips"},
     .summary = "list the data logger's trips: number, local start, duration, distance, "
                "ascent, records",
     .details = "A pause of more than trip_gap_minutes (a setting, 10 by default) or a clock "
                "that goes back starts a new trip.\nAscent counts climbs of at least 5 m (16 "
                "ft), so GPS noise does not add up.",
     .run = RunLoggerTrips});

}  // namespace
}  // namespace kv::cli
