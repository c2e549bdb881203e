// What the overview of the main window shows, taken from DeviceState alone: the values the
// unit reported, what the images read so far hold, and which items have something for their
// commands to act on. Plain C++: the overview turns it into words and button states.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "protocol/device_state.h"

namespace kv {

struct OverviewTrackSlot {
  const uint8_t* block = nullptr;  // the slot's block in trackImage once its half is read
  bool holdsTrack = false;
};

struct UnitOverviewModel {
  bool linked = false;
  bool infoReported = false;  // user name, serial number and the logger's record count
  std::string userName;
  uint32_t serialNumber = 0;
  bool versionReported = false;
  std::string firmwareVersion;
  bool settingsReported = false;
  // As DeviceState holds them: the summaries take their distance unit and time zone from here
  // even when the unit did not report them.
  DeviceSettings settings;
  std::array<std::optional<PoiEntry>, 4> pois;  // none for an empty POI

  bool activeTracksRead = false;
  std::array<OverviewTrackSlot, 2> activeSlots;
  bool planTracksRead = false;
  std::array<OverviewTrackSlot, 2> planSlots;

  uint32_t loggerRecords = 0;  // as the unit reported them
  uint32_t loggerUsed = 0;     // the records the memory holds, at most kMaxLoggerRecords
  bool loggerRead = false;
  // The packed UTC times of the first and last record, once the logger is read.
  std::optional<uint32_t> loggerFirstTime;
  std::optional<uint32_t> loggerLastTime;

  bool LoggerHoldsRecords() const { return infoReported && loggerRecords > 0; }
  bool LoggerToRead() const { return LoggerHoldsRecords() && !loggerRead; }
};

UnitOverviewModel OverviewModelOf(const DeviceState& state);

}  // namespace kv
