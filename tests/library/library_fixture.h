// Logger records made to order, and a library file in a folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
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

// `count` records five a second, standing still: the records of one second differ only in
// their milliseconds.
inline std::vector<LoggerRecord> StandingStill(int64_t startUnix, size_t count) {
  std::vector<LoggerRecord> records = RecordsFrom(startUnix, count);
  for (size_t i = 0; i < count; ++i) {
    LoggerRecord& r = records[i];
    const int64_t second = startUnix + static_cast<int64_t>(i / 5);
    r.time = PackDateTime(FromUnixTime(second));
    r.milliseconds = static_cast<uint16_t>(second % 60 * 1000 + static_cast<int64_t>(i % 5) * 200);
    r.satelliteMask = 0x00F0F0F0u;
    r.latitude = 250000000;
    r.longitude = 1215000000;
    r.altitude = 10000;
    r.speed = 0;
    r.course = 0;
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

// Writes `bytes` at the start of a leaf page of the library's records, one well inside them.
inline void OverwriteRecordsPage(const std::string& path, const std::string& bytes) {
  int64_t page = 0, size = 0;
  {
    SqliteDb db;
    ASSERT_TRUE(db.Open(path, SqliteDb::Mode::ReadOnly));
    ASSERT_TRUE(
        db.QueryInt("SELECT pageno FROM dbstat WHERE name = 'records' AND "
                    "pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 40",
                    &page));
    ASSERT_TRUE(db.QueryInt("PRAGMA page_size", &size));
  }
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((page - 1) * size);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Makes a leaf page of the records read as empty: its rows are silently not there.
inline void EmptyARecordsPage(const std::string& path) {
  const char emptyLeaf[8] = {0x0A, 0, 0, 0, 0, 0x10, 0, 0};
  OverwriteRecordsPage(path, std::string(emptyLeaf, sizeof emptyLeaf));
}

inline LibraryUnit UnitWithSerial(uint32_t serial) {
  LibraryUnit unit;
  unit.serial = serial;
  unit.userName = "Ann";
  unit.timeZone = 16;
  unit.logMinSpeed = 3;
  return unit;
}

}  // namespace kv::testing
