// The full logger the benchmarks work on.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "protocol/records.h"

namespace kv::bench {

// A full logger (129,024 records): drives around Taipei, one record a second; with
// `tripLength`, an hour's pause after every `tripLength` records starts a new trip.
inline std::vector<kv::LoggerRecord> FullLogger(size_t tripLength = 0) {
  std::vector<kv::LoggerRecord> records(kv::kMaxLoggerRecords);
  const int64_t start = kv::ToUnixTime({14, 3, 1, 0, 0, 0});
  double lat = 25.0330, lon = 121.5654, heading = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    kv::LoggerRecord& r = records[i];
    heading += std::sin(i * 0.001) * 0.05;
    lat += std::cos(heading) * 0.00012;
    lon += std::sin(heading) * 0.00012;
    const int64_t pauses = tripLength ? static_cast<int64_t>(i / tripLength) * 3600 : 0;
    const kv::DateTimeParts t = kv::FromUnixTime(start + static_cast<int64_t>(i) + pauses);
    r.hdop = static_cast<uint8_t>(4 + i % 7);
    r.satellites = static_cast<uint8_t>(6 + i % 6);
    r.milliseconds = static_cast<uint16_t>(t.second * 1000 + i % 1000);
    r.time = kv::PackDateTime(t);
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
