// Logger records made to order, and a library file in a folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "library/library.h"
#include "protocol/records.h"

namespace kv::testing {

// `count` records `step` seconds apart from `startUnix`, walking north-east and climbing.
inline std::vector<LoggerRecord> RecordsFrom(int64_t startUnix, size_t count, int step = 5) {
  std::vector<LoggerRecord> records(count);
  for (size_t i = 0; i < count; ++i) {
    LoggerRecord& r = records[i];
    r = LoggerRecord{};
    r.hdop = 4;
    r.satellites = 9;
    r.time = PackDateTime(FromUnixTime(startUnix + static_cast<int64_t>(i) * step));
    r.milliseconds = static_cast<uint16_t>((i * step % 60) * 1000);
    r.satelliteMask = 0x00F0F0F0u + static_cast<uint32_t>(i);
    r.latitude = 250000000 + static_cast<int32_t>(i) * 700;
    r.longitude = 1215000000 + static_cast<int32_t>(i) * 500;
    r.altitude = 10000 + static_cast<int32_t>(i) * 40;
    r.speed = static_cast<uint16_t>(150 + i % 7 * 10);
    r.course = static_cast<uint16_t>(4500 + i);
  }
  return records;
}

inline std::vector<LoggerRecord> Join(std::vector<LoggerRecord> a,
                                      const std::vector<LoggerRecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::vector<uint8_t> ImageOf(const std::vector<LoggerRecord>& records) {
  std::vector<uint8_t> image(records.size() * sizeof(LoggerRecord));
  if (!image.empty()) std::memcpy(image.data(), records.data(), image.size());
  return image;
}

// 1 December 2026 08:00 UTC.
inline constexpr int64_t kMorning = 1796112000;

// A folder removed at the end of the test, holding library.sqlite.
struct LibraryFolder {
  LibraryFolder() {
    char pattern[] = "/tmp/kvtest-library-XXXXXX";
    dir = ::mkdtemp(pattern);
    path = dir + "/library.sqlite";
  }
  ~LibraryFolder() { std::filesystem::remove_all(dir); }
  std::string dir;
  std::string path;
};

inline LibraryUnit UnitWithSerial(uint32_t serial) {
  LibraryUnit unit;
  unit.serial = serial;
  unit.userName = "Ann";
  unit.timeZone = 16;
  unit.logMinSpeed = 3;
  return unit;
}

}  // namespace kv::testing
