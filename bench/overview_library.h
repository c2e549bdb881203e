// A library of 1,000 trips and 5,160,960 records for the overview's benchmarks: 40 full
// loggers of 25 rides each (5,161 records a second apart, then an hour's pause), one logger
// after another in time, all from the same start in Taipei. Built once in /tmp (a few
// minutes) and kept for later runs.
#pragma once

#include <filesystem>
#include <string>

#include "full_logger.h"
#include "library/library.h"

namespace kv::bench {

inline constexpr int kOverviewLoggers = 40;
inline constexpr size_t kOverviewRideRecords = 5161;
inline const std::string kOverviewLibrary = "/tmp/kv-overview-bench-1000.sqlite";

inline LibraryUnit OverviewUnit() {
  LibraryUnit unit;
  unit.serial = 24680;
  unit.userName = "USER";
  unit.timeZone = 16;
  unit.logMinSpeed = 3;
  return unit;
}

// Opens (and when missing, makes) the library at `path`.
inline bool OverviewLibrary(Library& library, const std::string& path = kOverviewLibrary) {
  LibraryFault fault;
  const bool exists = std::filesystem::exists(path);
  if (!library.Open(path, Library::Check::Quick, &fault)) return false;
  int64_t records = 0;
  library.Db().QueryInt("SELECT total(record_count) FROM units", &records);
  if (exists && records == int64_t{kOverviewLoggers} * kMaxLoggerRecords) return true;
  // 2024-01-01 on: a logger fills about 12 days, so the rides span more than a year.
  const int64_t first = 1704067200;
  const int64_t span = 25 * (int64_t{kOverviewRideRecords} + 3600) + 86400;
  SyncCounts counts;
  for (int i = 0; i < kOverviewLoggers; ++i) {
    const auto logger = FullLogger(first + i * span, kOverviewRideRecords, 3600);
    if (!library.AddRecords(OverviewUnit(), logger, &counts, &fault)) return false;
  }
  return library.Db().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace kv::bench
