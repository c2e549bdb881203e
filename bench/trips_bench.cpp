// Trips of a full data logger (129,024 records in 24 trips): cutting the records read from the
// logger image into trips with all their figures, and the page statement that carries every
// record to the logger viewer. Target: the trips and their figures within 100 ms.
#include <benchmark/benchmark.h>

#include <cstring>

#include "full_logger.h"
#include "trips/trip_split.h"

namespace {

constexpr size_t kTripLength = 5376;  // 24 trips

const std::vector<uint8_t>& LoggerImage() {
  static const std::vector<uint8_t> image = [] {
    const auto records = kv::bench::FullLogger(kv::bench::FullLoggerStart(), kTripLength, 3600);
    std::vector<uint8_t> bytes(records.size() * sizeof(kv::LoggerRecord));
    std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
  }();
  return image;
}

void BM_TripsOfAFullLogger(benchmark::State& state) {
  const std::vector<uint8_t>& image = LoggerImage();
  kv::TripOptions options;
  options.timeZone = 16;
  options.minMovingKmh = 3;
  size_t trips = 0;
  for (auto _ : state) {
    const auto records = kv::LoggerRecordsOf(image);
    const auto split = kv::SplitTrips(records, options);
    trips = split.size();
    benchmark::DoNotOptimize(split.data());
  }
  state.counters["trips"] = static_cast<double>(trips);
  state.SetItemsProcessed(state.iterations() * kv::kMaxLoggerRecords);
}
BENCHMARK(BM_TripsOfAFullLogger)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
