// The small data set the export tests write: three logger records and two active-track slots
// (slot 1 marked as a track but empty, slot 2 with three points), chosen to cross midnight and
// the year in local time, to sit south and west, and to round minutes up to a whole degree.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "protocol/device_state.h"
#include "protocol/records.h"

namespace kv::test {

inline uint32_t Packed(int year, int month, int day, int hour, int minute, int second) {
  return PackDateTime({year - 2000, month, day, hour, minute, second});
}

inline std::vector<LoggerRecord> FixtureLoggerRecords() {
  LoggerRecord a{};
  a.hdop = 6;
  a.satellites = 8;
  a.milliseconds = 30250;
  a.time = Packed(2013, 5, 13, 23, 50, 30);
  a.satelliteMask = 5;
  a.latitude = 241234567;
  a.longitude = 1217654321;
  a.altitude = 12345;
  a.speed = 1000;
  a.course = 12345;

  LoggerRecord b{};
  b.hdop = 255;
  b.satellites = 12;
  b.milliseconds = 5000;
  b.time = Packed(2013, 5, 14, 0, 0, 5);
  b.satelliteMask = 0x0000ABCD;
  b.latitude = 249999992;    // 24 deg 59.99995 min: rounds up to 25 deg 00.0000 min
  b.longitude = 1212166659;  // 121 deg 12.99995 min: rounds up to 121 deg 13.0000 min
  b.altitude = -250;
  b.speed = 0;
  b.course = 0;

  LoggerRecord c{};
  c.hdop = 1;
  c.satellites = 3;
  c.milliseconds = 59999;
  c.time = Packed(2013, 12, 31, 23, 59, 59);
  c.satelliteMask = 0x80000001;
  c.latitude = -338688197;
  c.longitude = -1512093000;
  c.altitude = 0;
  c.speed = 65535;
  c.course = 35999;
  return {a, b, c};
}

inline std::vector<TrackPoint> FixtureTrackPoints() {
  return {
      {Packed(2014, 1, 1, 0, 10, 0), 241234567, 1217654321, 0, 0, 0},
      {Packed(2014, 1, 1, 0, 10, 30), 241240000, 1217660000, 1000, 45, 50},
      {Packed(2014, 1, 1, 0, 11, 0), -241250000, -1217670000, 1500, 179, 255},
  };
}

inline void PutActiveTrack(DeviceState& state, int slot, const std::vector<TrackPoint>& points,
                           uint32_t distance) {
  uint8_t* block = state.ActiveBlock(slot);
  for (size_t i = 0; i < points.size(); ++i) WriteTrackPoint(block, i, points[i]);
  TrackTrailer trailer;
  std::memset(&trailer, 0xFF, sizeof trailer);
  trailer.marker = kTrackMarker;
  trailer.pointCount = static_cast<uint16_t>(points.size());
  trailer.distance = distance;
  WriteTrailer(block, trailer);
}

inline void PutLogger(DeviceState& state, const std::vector<LoggerRecord>& records) {
  std::memcpy(state.loggerImage.data(), records.data(), records.size() * sizeof(LoggerRecord));
  state.loggerRecordCount = static_cast<uint32_t>(records.size());
}

// A state as if connected and already read: user "Zoë&Co", serial 123456, the fixture data.
inline DeviceState FixtureState(int timeZone, bool miles) {
  DeviceState state;
  state.userName = UserNameFromText("Zoë&Co");
  state.serialNumber = 123456;
  state.settings.timeZone = static_cast<int8_t>(timeZone);
  state.settings.distanceUnit = miles ? 1 : 0;
  PutActiveTrack(state, 0, {}, 0);
  PutActiveTrack(state, 1, FixtureTrackPoints(), 1609344);
  PutLogger(state, FixtureLoggerRecords());
  state.activeTracksRead = true;
  state.loggerRead = true;
  state.reported = {true, true, true};
  return state;
}

inline std::string DataPath(const std::string& name) {
  return std::string(KV_TEST_DATA) + "/export/" + name;
}

}  // namespace kv::test
