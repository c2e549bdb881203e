// Storing and deleting the unit's points of interest.
#pragma once

#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

// Sends PID_SET_POI for slot `index` (0-3); on acknowledgement updates state.pois. Shows the
// outcome.
bool SetPoi(DeviceState& state, int index, const PoiEntry& poi, Feedback& feedback);

// Sends PID_DELETE_POI for slot `index` (0-3); on acknowledgement clears state.pois[index].
// Shows the outcome.
bool DeletePoi(DeviceState& state, int index, Feedback& feedback);

}  // namespace kv
