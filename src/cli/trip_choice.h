// The --trip option of the logger exports: "N" or "N-M", trips numbered as "logger trips"
// prints them.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "cli/cli_common.h"
#include "trips/trip_format.h"

namespace kv::cli {

inline const OptionSpec kTripOption{"trip", "N[-M]",
                                    "export only trip N, or trips N to M (see 'logger trips')"};

// A trip asked for that the logger does not hold: trip `asked` of `held` trips.
struct NoSuchTrip {
  size_t asked = 0;
  size_t held = 0;
};

// The records of the chosen trips (a part of the records given), or why there are none.
using TripChoice = std::variant<std::span<const LoggerRecord>, NoSuchTrip>;

// Cuts `records` (erased ones left out, as LoggerRecordsOf gives them) into trips and chooses
// those of `range`. Consecutive trips follow each other in the records, so their records are
// one stretch of them.
TripChoice ChooseTrips(std::span<const LoggerRecord> records, const TripRange& range,
                       const TripOptions& options);

// "no trip 3: the data logger holds 2 trips".
std::string NoSuchTripText(const NoSuchTrip& problem);

}  // namespace kv::cli
