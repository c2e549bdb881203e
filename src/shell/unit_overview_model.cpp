/*
 * Builds the main window's overview from a DeviceState in one pass. A field the unit reports is
 * copied only once its report has arrived, and a track or logger image is looked at only once it
 * has been read. SlotsOf turns each half of trackImage into two slot pointers and tests each one;
 * OverviewModelOf fills in the info, version, settings, POIs, both track halves and the logger
 * times, in that order.
 */
#include "shell/unit_overview_model.h"

#include <algorithm>

#include "protocol/memory.h"

namespace kv {
namespace {

std::array<OverviewTrackSlot, 2> SlotsOf(const DeviceState& state, uint32_t address, bool read) {
  std::array<OverviewTrackSlot, 2> trackSlots;
  // An unread half leaves both slots with a null block and holdsTrack false, so the model never
  // points into image bytes that have not been read.
  if (!read) return trackSlots;
  for (size_t slot = 0; slot < trackSlots.size(); ++slot) {
    // The two slots of a half lie back to back from the half's address: slot 1 starts
    // kTrackAreaSize bytes after slot 0.
    trackSlots[slot].block = state.trackImage.data() + address + slot * kTrackAreaSize;
    trackSlots[slot].holdsTrack = BlockHoldsTrack(trackSlots[slot].block);
  }
  return trackSlots;
}

}  // namespace

UnitOverviewModel OverviewModelOf(const DeviceState& state) {
  UnitOverviewModel model;
  model.linked = state.linked;
  model.infoReported = state.reported.info;
  if (model.infoReported) {
    model.userName = UserNameText(state.userName);
    model.serialNumber = state.serialNumber;
    model.loggerRecords = state.loggerRecordCount;
    // The reported count can be larger than the memory holds; loggerUsed is clamped to
    // kMaxLoggerRecords while loggerRecords keeps the raw value.
    model.loggerUsed = std::min(state.loggerRecordCount, kMaxLoggerRecords);
  }
  model.versionReported = state.reported.version;
  if (model.versionReported) model.firmwareVersion = state.firmwareVersion;
  model.settingsReported = state.reported.settings;
  model.settings = state.settings;
  for (size_t i = 0; i < model.pois.size(); ++i) {
    // An empty POI stays nullopt.
    if (!PoiIsEmpty(state.pois[i])) model.pois[i] = state.pois[i];
  }

  model.activeTracksRead = state.activeTracksRead;
  model.activeSlots = SlotsOf(state, kActiveTrackAddress, state.activeTracksRead);
  model.planTracksRead = state.planTracksRead;
  model.planSlots = SlotsOf(state, kPlanTrackAddress, state.planTracksRead);

  model.loggerRead = state.loggerRead;
  const uint32_t inImage = state.loggerRead ? LoggerRecordsInImage(state) : 0;
  // Times are set only when the image holds at least one record, which keeps the index inImage - 1
  // from wrapping below zero.
  if (model.infoReported && inImage > 0) {
    model.loggerFirstTime = ReadLoggerRecord(state.loggerImage.data(), 0).time;
    model.loggerLastTime = ReadLoggerRecord(state.loggerImage.data(), inImage - 1).time;
  }
  return model;
}

}  // namespace kv
