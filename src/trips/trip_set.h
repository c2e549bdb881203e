// Logger records with their trips and who recorded them: what the logger viewer shows and
// exports, whether the records come from the unit or from anywhere else.
#pragma once

#include <vector>

#include "export/exports.h"
#include "protocol/device_state.h"
#include "trips/trip_split.h"

namespace kv {

struct TripSet {
  std::vector<LoggerRecord> records;
  std::vector<Trip> trips;  // indices into `records`
  LoggerSource source;      // names the exports, gives the time zone and the units
};

// The unit's logger as read into `state` (its image must be current), cut into trips with the
// unit's settings.
TripSet TripSetOfLogger(const DeviceState& state);

}  // namespace kv
