// Everything the program knows about the unit and the connection. The main window (or kvctl)
// owns one for the whole run; procedures read it and write only their own fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "link/serial_comm.h"
#include "protocol/messages.h"
#include "protocol/records.h"

namespace kv {

inline constexpr size_t kMaxPorts = 128;

// Which of the optional replies of the last connect arrived. A field whose reply did not come
// holds nothing the unit said, whatever its value.
struct ReportedReplies {
  bool info = false;      // userName, serialNumber, loggerRecordCount, infoReserved
  bool version = false;   // firmwareVersion
  bool settings = false;  // settings
  bool All() const { return info && version && settings; }
};

struct DeviceState {
  DeviceState() : trackImage(kTrackImageSize, 0xFF), loggerImage(kLoggerImageSize, 0xFF) {}

  // Ports of the attached units, in the order found (device paths, at most 128).
  std::vector<std::string> portNames;
  int selectedPort = -1;   // index into portNames; -1 for none
  int connectedPort = -1;  // index of the port of the open connection; -1 for none
  bool linked = false;

  // The link of the open connection, or of the last one (then without an open port).
  std::unique_ptr<TSerialComm> serialComm;

  UserNameField userName{};
  uint32_t serialNumber = 0;
  std::string firmwareVersion;  // at most 15 characters
  DeviceSettings settings;
  // Packed records have no alignment of their own; aligned here, their int32 fields can be
  // taken by reference.
  alignas(4) PoiEntry pois[4] = {};
  uint32_t loggerRecordCount = 0;
  uint32_t infoReserved = 0;
  ReportedReplies reported;  // set by the connect

  // Images of the unit's flash: addresses 0x0000-0xFFFF, and the logger from 0x10000.
  std::vector<uint8_t> trackImage;
  std::vector<uint8_t> loggerImage;
  bool activeTracksRead = false;
  bool planTracksRead = false;
  bool loggerRead = false;  // the logger image is whole
  // The logger image's 8 KiB chunks read so far while it is not whole (a sync reads only what
  // the library lacks); cleared with `loggerRead`.
  std::vector<bool> loggerChunksRead;

  std::string programVersion;

  uint8_t* ActiveBlock(int slot) {
    return trackImage.data() + kActiveTrackAddress + slot * kTrackAreaSize;
  }
  uint8_t* PlanBlock(int slot) {
    return trackImage.data() + kPlanTrackAddress + slot * kTrackAreaSize;
  }
  TSerialComm* Comm() { return serialComm.get(); }
};

}  // namespace kv
