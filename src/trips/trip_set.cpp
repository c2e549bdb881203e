/*
 * Gathers the logger records in state, splits them into trips using the unit's settings, and notes
 * their source.
 */
#include "trips/trip_set.h"

#include "protocol/memory.h"

namespace kv {

TripSet TripSetOfLogger(const DeviceState& state) {
  TripSet set;
  set.records = LoggerRecordsOf(state);
  set.trips = SplitTrips(set.records, TripOptionsOf(state.settings));
  set.source = LoggerSourceOf(state);
  return set;
}

}  // namespace kv
