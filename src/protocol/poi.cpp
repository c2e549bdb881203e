/*
 * Stores and clears the unit's four POI slots. Each call checks the slot, builds the payload and
 * hands it to PoiExchange, which settles owed replies, waits for PID_ACK and shows the failure
 * text. Only after the acknowledgement does state.pois change and the success text appear.
 */
#include "protocol/poi.h"

#include <cstring>

#include "link/string_table.h"
#include "protocol/request.h"

namespace kv {
namespace {

// Slots 0-3; an index outside them returns false without sending or showing anything.
constexpr int kPoiSlots = 4;

// Sends one POI command and waits for its acknowledgement; shows "Fail to send data" or
// `failedText` when either fails.
bool PoiExchange(DeviceState& state, const uint8_t* payload, uint16_t size, int failedText,
                 Feedback& feedback) {
  // While waiting, the link's sleeps run the feedback's pump; the earlier pump returns when this
  // scope ends.
  PumpScope pump(state.Comm(), feedback);
  switch (Request(state.Comm(), payload, size, PID_ACK, kPoiTimeoutMs)) {
    case Outcome::SendFailed:
      feedback.ShowMessage(LoadText(kTextFailSend));
      return false;
    case Outcome::NoReply:
      feedback.ShowMessage(LoadText(failedText));
      return false;
    case Outcome::Ok:
      return true;
  }
  return false;
}

}  // namespace

bool SetPoi(DeviceState& state, int index, const PoiEntry& poi, Feedback& feedback) {
  if (index < 0 || index >= kPoiSlots) return false;
  // Ten bytes: ID, slot, latitude at offset 2, longitude at offset 6. The uint32_t cast keeps the
  // signed bits, so latitude -1 goes out as FF FF FF FF.
  uint8_t payload[2 + sizeof(PoiEntry)] = {PID_SET_POI, static_cast<uint8_t>(index)};
  WriteU32(payload + 2, static_cast<uint32_t>(poi.latitude));
  WriteU32(payload + 6, static_cast<uint32_t>(poi.longitude));
  // The copy changes only after the unit has acknowledged.
  if (!PoiExchange(state, payload, sizeof payload, kTextFailedSave, feedback)) return false;
  state.pois[index] = poi;
  feedback.ShowMessage(LoadText(kTextSaved));
  return true;
}

bool DeletePoi(DeviceState& state, int index, Feedback& feedback) {
  if (index < 0 || index >= kPoiSlots) return false;
  const uint8_t payload[] = {PID_DELETE_POI, static_cast<uint8_t>(index)};
  if (!PoiExchange(state, payload, sizeof payload, kTextFailedDelete, feedback)) return false;
  // All zeros is what PoiIsEmpty reads as an empty slot.
  state.pois[index] = PoiEntry{0, 0};
  feedback.ShowMessage(LoadText(kTextDeleted));
  return true;
}

}  // namespace kv
