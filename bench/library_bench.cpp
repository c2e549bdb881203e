// The trip library: adding a full logger (129,024 records) to an empty library, syncing the
// same logger again with nothing new, and listing the trips of a library of about 40 full
// loggers (5,160,960 records), with its size on disk per record.
//
// The large library is built once in /tmp (about a minute) and kept for later runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "full_logger.h"
#include "library/library.h"
#include "library/library_trips.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLoggersInLargeLibrary = 40;
const std::string kScratch = "/tmp/kv-library-bench-" + std::to_string(getpid());
const std::string kLargeLibrary = "/tmp/kv-library-bench-5M.sqlite";

// A full logger of rides: 3,000 records a second apart, then an hour's pause, from `start`.
std::vector<kv::LoggerRecord> FullLogger(int64_t start) {
  return kv::bench::FullLogger(start, 3000, 3600);
}

constexpr int64_t kFirstRide = 1767225600;  // 1 January 2026
// One logger's span of time: 43 rides of up to 3,000 seconds and 43 pauses of an hour.
constexpr int64_t kLoggerSpan = 43 * (3000 + 3600) + 86400;

kv::LibraryUnit Unit() {
  kv::LibraryUnit unit;
  unit.serial = 12345;
  unit.userName = "USER";
  unit.timeZone = 16;
  unit.logMinSpeed = 3;
  return unit;
}

void RemoveLibrary(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
}

bool Add(kv::Library& library, const std::vector<kv::LoggerRecord>& records,
         kv::SyncCounts* counts) {
  kv::LibraryFault fault;
  return library.AddRecords(Unit(), records, counts, &fault);
}

void BM_AddFullLoggerToEmptyLibrary(benchmark::State& state) {
  const auto image = FullLogger(kFirstRide);
  kv::SyncCounts counts;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveLibrary(kScratch);
    kv::Library library;
    kv::LibraryFault fault;
    if (!library.Open(kScratch, kv::Library::Check::Full, &fault)) state.SkipWithError("open");
    state.ResumeTiming();
    if (!Add(library, image, &counts)) state.SkipWithError("add");
  }
  state.counters["new_records"] = static_cast<double>(counts.newRecords);
  state.counters["trips"] = static_cast<double>(counts.trips);
  RemoveLibrary(kScratch);
}
BENCHMARK(BM_AddFullLoggerToEmptyLibrary)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SyncAgainNothingNew(benchmark::State& state) {
  const auto image = FullLogger(kFirstRide);
  RemoveLibrary(kScratch);
  kv::Library library;
  kv::LibraryFault fault;
  kv::SyncCounts counts;
  if (!library.Open(kScratch, kv::Library::Check::Full, &fault) || !Add(library, image, &counts)) {
    state.SkipWithError("setup");
  }
  for (auto _ : state) {
    if (!Add(library, image, &counts)) state.SkipWithError("add");
  }
  state.counters["new_records"] = static_cast<double>(counts.newRecords);
  RemoveLibrary(kScratch);
}
BENCHMARK(BM_SyncAgainNothingNew)->Unit(benchmark::kMillisecond)->Iterations(5);

// The library of 40 full loggers, one after another in time; built when missing.
bool LargeLibrary(kv::Library& library) {
  kv::LibraryFault fault;
  const bool exists = fs::exists(kLargeLibrary);
  if (!library.Open(kLargeLibrary, kv::Library::Check::Quick, &fault)) return false;
  int64_t records = 0;
  library.Db().QueryInt("SELECT total(record_count) FROM units", &records);
  if (exists && records == int64_t{kLoggersInLargeLibrary} * kv::kMaxLoggerRecords) return true;
  kv::SyncCounts counts;
  for (int i = 0; i < kLoggersInLargeLibrary; ++i) {
    if (!Add(library, FullLogger(kFirstRide + i * kLoggerSpan), &counts)) return false;
  }
  return library.Db().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void BM_ListTripsOf5MillionRecords(benchmark::State& state) {
  kv::Library library;
  if (!LargeLibrary(library)) {
    state.SkipWithError("building the large library failed");
    return;
  }
  std::vector<kv::LibraryTrip> trips;
  kv::LibraryFault fault;
  for (auto _ : state) {
    // Opening belongs to `kvctl library trips` as much as the listing.
    kv::Library fresh;
    if (!fresh.Open(kLargeLibrary, kv::Library::Check::Quick, &fault, kv::Library::Access::Read) ||
        !kv::ListTrips(fresh, &trips, &fault)) {
      state.SkipWithError("list");
    }
  }
  kv::LibraryStats stats;
  library.Stats(&stats, &fault);
  state.counters["records"] = static_cast<double>(stats.records);
  state.counters["trips"] = static_cast<double>(trips.size());
  state.counters["file_MB"] = static_cast<double>(stats.fileBytes) / 1e6;
  state.counters["bytes_per_record"] =
      static_cast<double>(stats.fileBytes) / static_cast<double>(stats.records);
}
BENCHMARK(BM_ListTripsOf5MillionRecords)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
