// Writing a planned track into the unit's flash.
#pragma once

#include <cstdint>
#include <string>

#include "link/feedback.h"
#include "protocol/device_state.h"
#include "protocol/records.h"

namespace kv {

// Writes the 16384-byte TrackBlock `block` to the planned-track area at `address` (0x8000 or
// 0xC000): checks marker and point count, erases the area, brackets the write with
// PID_SFM_WRITE_BEGIN/END, writes the points in blocks of 240 bytes (three tries each) and the
// trailer last. Shows only transport failures; the caller shows the outcome.
bool WritePlanTrack(DeviceState& state, const uint8_t* block, uint32_t address, Feedback& feedback);

// How far a write of a planned track got, which tells what the unit's area holds after a
// failure: untouched until the erase went out; empty, or as it was, while the erase is
// unanswered; empty (the trailer goes last) until the trailer is acknowledged.
enum class PlanWriteStage { NothingSent, EraseSent, Erased, TrailerWritten, Finished };
struct PlanWriteReport {
  PlanWriteStage stage = PlanWriteStage::NothingSent;
  bool linkLost = false;  // a request could not be sent: the unit is gone
  uint32_t blocksAcknowledged = 0;
  uint32_t blockCount = 0;
};

// The same, filling `report`; transport failures are then left to the caller, which says in
// one message what happened and what the unit holds (PlanWriteFailureText).
bool WritePlanTrack(DeviceState& state, const uint8_t* block, uint32_t address, Feedback& feedback,
                    PlanWriteReport& report);

// "The KV-70 was disconnected.\nPlanned track 1 may be incomplete: write it again." for a
// write of planned track `slot` (0 or 1) that ended as `report` says.
std::string PlanWriteFailureText(const PlanWriteReport& report, int slot);

// A point of a planned track built by the program: heading 0xFF, speed 0, the altitude stored
// as `metres` + 1000 in 16 bits.
TrackPoint PlannedPoint(int32_t latitude, int32_t longitude, int32_t metres, uint32_t time);

// Builds a planned track into `block`: points with heading 0xFF and speed 0 are expected from
// the caller; fills the trailer (marker, pointCount, distance, created, 0xFF fill, checksum)
// and the erased rest.
void FinishPlanBlock(uint8_t* block, uint16_t pointCount, uint32_t distanceMetres,
                     uint32_t created);

}  // namespace kv
