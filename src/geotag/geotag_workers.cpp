/*
 * Reads the geotag_workers setting and spreads jobs over threads that pull indices from one shared
 * atomic counter.
 */
#include "geotag/geotag_workers.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <string>
#include <thread>
#include <vector>

#include "link/app_settings.h"

namespace kv {

int GeotagWorkersInForce() {
  const std::string text = AppSetting(kSettingGeotagWorkers);
  int workers = 2;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), workers);
  // The whole text must be a number from 1 to 8. Otherwise the run uses 2 workers.
  if (error != std::errc() || end != text.data() + text.size() || workers < 1 || workers > 8) {
    return 2;
  }
  return workers;
}

void ForEachOnWorkers(size_t count, int workers,
                      const std::function<void(size_t index, int worker)>& work) {
  std::atomic<size_t> next{0};
  auto run = [&](int worker) {
    // Each fetch hands out a distinct index, so every job runs exactly once.
    for (size_t i = next++; i < count; i = next++) work(i, worker);
  };
  // No more threads than jobs are started. With count 0, no thread starts and run(0) returns at
  // once.
  const int threads = static_cast<int>(std::min<size_t>(std::max(workers, 1), count));
  std::vector<std::thread> others;
  for (int worker = 1; worker < threads; ++worker) others.emplace_back(run, worker);
  run(0);
  for (std::thread& thread : others) thread.join();
}

}  // namespace kv
