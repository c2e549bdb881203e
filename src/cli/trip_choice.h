// The --trip option of the logger exports: "N" or "N-M", trips numbered as "logger trips"
// prints them.
#pragma once

#include <optional>
#include <string>

#include "cli/cli_common.h"
#include "export/exports.h"
#include "trips/trip_format.h"

namespace kv::cli {

inline const OptionSpec kTripOption{"trip", "N[-M]",
                                    "export only trip N, or trips N to M (see 'logger trips')"};

// The selector for an export of the chosen trips; sets `*outOfRange` with the problem when
// the logger has fewer trips, and then nothing is written.
LoggerRecordSelector SelectTrips(const TripRange& range, const DeviceSettings& settings,
                                 std::string* outOfRange);

}  // namespace kv::cli
