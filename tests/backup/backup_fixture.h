// What the backup tests share: a backup of the demo unit, a second planned track, the
// commands that change the unit, and the check that the unit holds what a backup holds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "backup/backup.h"
#include "protocol/upload.h"
#include "sim/kv70_sim.h"

namespace kv::test {

// The demo unit as a backup taken on 14 December 2026 at 09:30 UTC.
inline UnitBackup DemoBackup() {
  std::vector<uint8_t> flash(sim::kFlashSize, 0xFF);
  DeviceInfo info;
  DeviceSettings settings;
  PoiEntry pois[4];
  sim::LoadDemoData(flash, info, settings, pois);
  UnitBackup backup;
  backup.taken = 1797240600;
  backup.program = "v1.0.0";
  backup.serialNumber = info.serialNumber;
  backup.firmwareVersion = "V1.00";
  backup.userName = "USER";
  backup.settings = settings;
  std::copy(pois, pois + 4, backup.pois.begin());
  backup.trackImage.assign(flash.begin(), flash.begin() + kTrackImageSize);
  backup.loggerRecordCount = info.loggerRecordCount;
  backup.logger.assign(flash.begin() + kLoggerAddress,
                       flash.begin() + kLoggerAddress + info.loggerRecordCount * kLoggerRecordSize);
  return backup;
}

// A planned track of `points` points near Kaohsiung, as the planning windows build one.
inline std::vector<uint8_t> PlannedBlock(uint16_t points, int32_t offset = 0) {
  std::vector<uint8_t> block(kTrackBlockSize, 0xFF);
  for (uint16_t i = 0; i < points; ++i) {
    TrackPoint point{0x2D5A0000u + i,
                     226000000 + offset + i * 1000,
                     1203000000 - i * 1000,
                     static_cast<uint16_t>(1010 + i),
                     0xFF,
                     0};
    WriteTrackPoint(block.data(), i, point);
  }
  FinishPlanBlock(block.data(), points, 1234u * points, 0x2D5A1234u);
  return block;
}

// Requests that change something on the unit.
inline bool IsWrite(const std::vector<uint8_t>& request) {
  static const std::set<uint8_t> kWrites = {PID_SET_SETTINGS,    PID_SET_USER_NAME, PID_SET_POI,
                                            PID_DELETE_POI,      PID_SFM_ERASE,     PID_SFM_WRITE,
                                            PID_SFM_WRITE_BEGIN, PID_SFM_WRITE_END};
  if (request.empty()) return false;
  if (request[0] == PID_DEVICE_CMD)
    return request.size() > 1 && request[1] == kDeviceCmdEraseLogger;
  return kWrites.count(request[0]) != 0;
}

// The message IDs of the writes the unit received, in order.
inline std::vector<uint8_t> WriteIds(sim::Kv70Sim& sim) {
  std::vector<uint8_t> ids;
  for (const auto& request : sim.Requests()) {
    if (IsWrite(request)) ids.push_back(request[0]);
  }
  return ids;
}

inline size_t WriteCount(sim::Kv70Sim& sim) { return WriteIds(sim).size(); }

// The unit's name as the program shows it.
inline std::string UnitName(sim::Kv70Sim& sim) {
  UserNameField name = sim.Info().userName;
  ApplyDefaultUserName(name);
  return UserNameText(name);
}

// Settings, name, POIs and both planned-track areas as the backup holds them, byte for byte.
inline void ExpectUnitHolds(sim::Kv70Sim& sim, const UnitBackup& backup) {
  EXPECT_EQ(sim.Settings(), backup.settings);
  EXPECT_EQ(UnitName(sim), backup.userName);
  // Compared as copies: the POI fields are packed, and a reference to one is misaligned.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(int32_t{sim.Poi(i).latitude}, int32_t{backup.pois[i].latitude}) << "POI " << i + 1;
    EXPECT_EQ(int32_t{sim.Poi(i).longitude}, int32_t{backup.pois[i].longitude}) << "POI " << i + 1;
  }
  EXPECT_EQ(
      sim.ReadFlash(kPlanTrackAddress, 2 * kTrackAreaSize),
      std::vector<uint8_t>(backup.trackImage.begin() + kPlanTrackAddress, backup.trackImage.end()));
}

// Changes everything a restore writes back: settings, name, POIs and both planned tracks.
inline void ChangeUnit(sim::Kv70Sim& sim) {
  sim.SetSettings(DeviceSettings{3, -10, 1, 2, 1});
  DeviceInfo info = sim.Info();
  info.userName = UserNameFromText("Bob");
  sim.SetInfo(info);
  sim.SetPoi(0, PoiEntry{0, 0});
  sim.SetPoi(2, PoiEntry{-338688000, 1512093000});
  sim.WriteFlash(kPlanTrackAddress, std::vector<uint8_t>(kTrackAreaSize, 0xFF));
  sim.WriteFlash(kPlanTrackAddress + kTrackAreaSize, PlannedBlock(40, 5000));
}

}  // namespace kv::test
