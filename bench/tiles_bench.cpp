// The tile store on its own: a stored tile read back (the store's part of a tile reaching the
// page; target 10 ms at the 95th percentile), tiles stored past the quota (the store must stay
// within it to the tile), and the figures with the CPU time and the machine's load.
// Prints its own table: `bench_tiles_bench [TILES]`.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "process_figures.h"
#include "tiles/tile_service.h"
#include "tiles/tile_store.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kTileBytes = 16 * 1024;  // a busy town tile at zoom 16
constexpr int64_t kQuota = 64ll * 1024 * 1024;

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

std::vector<uint8_t> TileBytes(std::mt19937& random) {
  std::vector<uint8_t> tile(kTileBytes);
  for (auto& byte : tile) byte = static_cast<uint8_t>(random());
  const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::copy(std::begin(png), std::end(png), tile.begin());
  return tile;
}

}  // namespace

int main(int argc, char** argv) {
  const int tiles = argc > 1 ? std::atoi(argv[1]) : 6000;  // 94 MiB into a 64 MiB quota
  char pattern[] = "/tmp/kvbench-tiles-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  const std::string path = folder + "/tiles.sqlite";
  kv::TileStore store(kQuota);
  if (!store.Open(path)) {
    std::fprintf(stderr, "the store did not open: %s\n", store.Problem().c_str());
    return 1;
  }
  std::mt19937 random(7);
  const kv::TileValidators validators{"\"etag\"", "Mon, 07 Dec 2026 10:00:00 GMT",
                                      int64_t{1} << 50};
  std::printf("load average before: %s\n", kv::bench::LoadAverage().c_str());

  // Storing, far past the quota.
  std::vector<double> putMs;
  double cpu = kv::bench::ProcessCpuSeconds();
  auto begin = Clock::now();
  for (int i = 0; i < tiles; ++i) {
    const auto tile = TileBytes(random);
    const auto start = Clock::now();
    store.Put({16, 30000 + i % 100, 20000 + i / 100}, tile, validators, i + 1);
    putMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const double putWall = std::chrono::duration<double>(Clock::now() - begin).count();
  const double putCpu = kv::bench::ProcessCpuSeconds() - cpu;
  const kv::TileStoreStats stats = store.Stats().value_or(kv::TileStoreStats{});
  const int64_t room = kQuota / static_cast<int64_t>(kTileBytes);
  std::printf(
      "store %d tiles of %zu KiB into a %lld MiB quota: %.2f s wall, %.2f s CPU; "
      "put p50 %.3f ms, p95 %.3f ms\n",
      tiles, kTileBytes / 1024, static_cast<long long>(kQuota >> 20), putWall, putCpu,
      Percentile(putMs, 0.5), Percentile(putMs, 0.95));
  std::printf(
      "kept %lld tiles, %lld bytes (quota %lld, room for %lld tiles): %s; file %lld "
      "bytes\n",
      static_cast<long long>(stats.tiles), static_cast<long long>(stats.bytes),
      static_cast<long long>(kQuota), static_cast<long long>(room),
      stats.bytes <= kQuota && stats.tiles == room ? "within the quota to the tile"
                                                   : "NOT within the quota",
      static_cast<long long>(stats.fileBytes));

  // Reading back stored tiles as the page asks for them (fresh: no server involved).
  kv::TileService service(store, "http://127.0.0.1:9/{z}/{x}/{y}.png",
                          [] { return int64_t{1000000}; });
  std::vector<double> lookMs;
  cpu = kv::bench::ProcessCpuSeconds();
  begin = Clock::now();
  for (int i = 0; i < 5000; ++i) {
    const int index = tiles - 1 - static_cast<int>(random() % static_cast<unsigned>(room));
    std::optional<kv::StoredTile> stale;
    const auto start = Clock::now();
    const auto answer = service.Look({16, 30000 + index % 100, 20000 + index / 100}, &stale);
    lookMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!answer || answer->data.size() != kTileBytes) {
      std::fprintf(stderr, "tile %d not answered from the store\n", index);
      return 1;
    }
  }
  std::printf(
      "stored tile read back (5000): p50 %.3f ms, p95 %.3f ms, max %.3f ms; "
      "%.2f s wall, %.2f s CPU\n",
      Percentile(lookMs, 0.5), Percentile(lookMs, 0.95), Percentile(lookMs, 1.0),
      std::chrono::duration<double>(Clock::now() - begin).count(),
      kv::bench::ProcessCpuSeconds() - cpu);
  std::printf("load average after: %s\n", kv::bench::LoadAverage().c_str());
  std::filesystem::remove_all(folder);
  return 0;
}
