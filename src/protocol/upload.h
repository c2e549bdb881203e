// Writing a planned track into the unit's flash.
#pragma once

#include <cstdint>

#include "link/feedback.h"
#include "protocol/device_state.h"
#include "protocol/records.h"

namespace kv {

// Writes the 16384-byte TrackBlock `block` to the planned-track area at `address` (0x8000 or
// 0xC000): checks marker and point count, erases the area, brackets the write with
// PID_SFM_WRITE_BEGIN/END, writes the points in blocks of 240 bytes (three tries each) and the
// trailer last. Shows only transport failures; the caller shows the outcome.
bool WritePlanTrack(DeviceState& state, const uint8_t* block, uint32_t address, Feedback& feedback);

// A point of a planned track built by the program: heading 0xFF, speed 0, the altitude stored
// as `metres` + 1000 in 16 bits.
TrackPoint PlannedPoint(int32_t latitude, int32_t longitude, int32_t metres, uint32_t time);

// Builds a planned track into `block`: points with heading 0xFF and speed 0 are expected from
// the caller; fills the trailer (marker, pointCount, distance, created, 0xFF fill, checksum)
// and the erased rest.
void FinishPlanBlock(uint8_t* block, uint16_t pointCount, uint32_t distanceMetres,
                     uint32_t created);

}  // namespace kv
