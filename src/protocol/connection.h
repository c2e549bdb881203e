// Connecting to and disconnecting from the unit: the handshake, and reading its information,
// version, settings and POIs into DeviceState.
#pragma once

#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

// The connect procedure on state.portNames[state.selectedPort]. Creates a new TSerialComm in
// state.serialComm, opens the port at 115200 baud, performs the handshake (two attempts) and
// reads device info, version, settings and the four POIs. On success sets `linked` and
// `connectedPort` and returns true. On failure shows its one message, leaves the port closed
// and `linked` false, and returns false; fields already read keep their new values.
bool Connect(DeviceState& state, Feedback& feedback);

// The protocol side of the disconnect procedure: `linked` false, `connectedPort` -1, the three
// image flags cleared, PID_DISCONNECT sent (result ignored), 300 ms pause, port closed and the
// link stopped. Shows nothing.
void Disconnect(DeviceState& state);

}  // namespace kv
