// A full logger of made-up records for the benchmarks: a drive around Taipei, one record a
// second, with a pause after every `rideSeconds` records when asked.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "protocol/records.h"

namespace kv::bench {

// The first record of the benchmarks' logger: 2014-03-01 00:00:00 UTC.
inline int64_t FullLoggerStart() { return ToUnixTime({14, 3, 1, 0, 0, 0}); }

inline std::vector<LoggerRecord> FullLogger(int64_t start, size_t rideSeconds = 0,
                                            int64_t pauseSeconds = 0) {
  std::vector<LoggerRecord> records(kMaxLoggerRecords);
  double lat = 25.0330, lon = 121.5654, heading = 0;
  int64_t time = start;
  for (size_t i = 0; i < records.size(); ++i) {
    LoggerRecord& r = records[i];
    r = LoggerRecord{};
    if (i > 0) time += rideSeconds > 0 && i % rideSeconds == 0 ? pauseSeconds : 1;
    heading += std::sin(i * 0.001) * 0.05;
    lat += std::cos(heading) * 0.00012;
    lon += std::sin(heading) * 0.00012;
    const DateTimeParts t = FromUnixTime(time);
    r.hdop = static_cast<uint8_t>(4 + i % 7);
    r.satellites = static_cast<uint8_t>(6 + i % 6);
    r.milliseconds = static_cast<uint16_t>(t.second * 1000 + i % 1000);
    r.time = PackDateTime(t);
    r.satelliteMask = static_cast<uint32_t>(i * 2654435761u);
    r.latitude = static_cast<int32_t>(std::lround(lat * 1e7));
    r.longitude = static_cast<int32_t>(std::lround(lon * 1e7));
    r.altitude = static_cast<int32_t>(1000 + 800 * std::sin(i * 0.0003));
    r.speed = static_cast<uint16_t>(1300 + i % 700);
    r.course = static_cast<uint16_t>(i * 7 % 36000);
  }
  return records;
}

}  // namespace kv::bench
