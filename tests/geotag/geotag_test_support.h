// A trip library with two trips recorded where the geotagging cases need them, and what
// exiftool reads back from a photo.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "library/library.h"
#include "protocol/records.h"
#include "support/required_tool.h"

namespace kv::test {

// 2024-03-31 00:00:00 UTC, the night Europe/Berlin moves from +01:00 to +02:00 (at 01:00 UTC).
inline constexpr int64_t kNightStart = 1711843200;
// 2024-05-01 12:00:00 UTC.
inline constexpr int64_t kMayNoon = 1714564800;

struct TripShape {
  int64_t start;                                     // UTC seconds
  int count;                                         // records, 10 s apart
  double latitude, longitude, altitude;              // of the first record
  double latitudeStep, longitudeStep, altitudeStep;  // per record
};

// Trip 1: the DST night near Berlin, two hours from 00:00 UTC; trip 2: ten minutes south-west
// of Santiago, below sea level.
inline const TripShape kBerlinNight{kNightStart, 721, 52.5, 13.4, 100.0, 1e-5, 1e-5, 0.1};
inline const TripShape kSouthWest{kMayNoon, 61, -33.9, -70.6, -15.0, -1e-4, -1e-4, -0.1};

inline std::vector<LoggerRecord> RecordsOf(const TripShape& shape) {
  std::vector<LoggerRecord> records(shape.count);
  for (int i = 0; i < shape.count; ++i) {
    LoggerRecord& r = records[i];
    r = LoggerRecord{};
    r.hdop = 4;
    r.satellites = 9;
    const int64_t t = shape.start + int64_t{i} * 10;
    r.time = PackDateTime(FromUnixTime(t));
    r.milliseconds = static_cast<uint16_t>(t % 60 * 1000);
    r.latitude =
        static_cast<int32_t>(std::llround((shape.latitude + i * shape.latitudeStep) * 1e7));
    r.longitude =
        static_cast<int32_t>(std::llround((shape.longitude + i * shape.longitudeStep) * 1e7));
    r.altitude =
        static_cast<int32_t>(std::llround((shape.altitude + i * shape.altitudeStep) * 100));
  }
  return records;
}

// Writes the library of both trips to `path`.
inline void MakeTripLibrary(const std::string& path) {
  Library library;
  LibraryFault fault;
  ASSERT_TRUE(library.Open(path, Library::Check::Full, &fault)) << fault.reason;
  std::vector<LoggerRecord> records = RecordsOf(kBerlinNight);
  const std::vector<LoggerRecord> second = RecordsOf(kSouthWest);
  records.insert(records.end(), second.begin(), second.end());
  LibraryUnit unit;
  unit.serial = 7001;
  unit.userName = "TEST";
  SyncCounts counts;
  ASSERT_TRUE(library.AddRecords(unit, records, &counts, &fault)) << fault.reason;
  ASSERT_EQ(counts.trips, 2);
}

inline bool ExiftoolInstalled() { return CommandRuns("exiftool -ver"); }

// What exiftool reads from `path`: the values of `tags` (numbers as numbers), one a line.
inline std::vector<std::string> ExiftoolRead(const std::string& path,
                                             const std::vector<std::string>& tags) {
  std::string command = "exiftool -n -s3 -f";
  for (const std::string& tag : tags) command += " '-" + tag + "'";
  command += " '" + path + "' 2>/dev/null";
  std::vector<std::string> values;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return values;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string value = line;
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    values.push_back(value);
  }
  ::pclose(pipe);
  return values;
}

}  // namespace kv::test
