// Routes from other tools: reading and fitting a 100,000-point GPX track, and the fitting
// alone at 10k, 100k and 1M points (it should grow as n log n), side by side with GPSBabel
// reading the same file and simplifying it to 1000 points.
//
// Part 1 (Google Benchmark): FitRoute on winding routes of each size; ReadRouteFile plus
// PrepareRoute (read, fit, length, block) on the 100,000-point file.
// Part 2 (table): `kvctl plan import 1 FILE --dry-run` and GPSBabel (`-x simplify,count=1000`,
// and reading alone) on that file, each under /usr/bin/time -v: wall time and peak memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "command_timer.h"
#include "import/import_test_support.h"
#include "import/route_file.h"
#include "import/route_fit.h"
#include "import/route_import.h"

namespace {

const std::string kScratch = "/tmp/kv-import-bench-" + std::to_string(getpid());
const std::string kGpx = kScratch + "/track-100000.gpx";
constexpr size_t kFilePoints = 100000;

void BM_FitRoute(benchmark::State& state) {
  const auto points = kv::test::WindingRoute(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    kv::RouteFit fit = kv::FitRoute(points, 1000);
    benchmark::DoNotOptimize(fit);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FitRoute)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// A regular zigzag: every tooth ties with every other, the case where Douglas-Peucker splits
// its spans worst.
void BM_FitZigzag(benchmark::State& state) {
  const auto points = kv::test::Zigzag(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    kv::RouteFit fit = kv::FitRoute(points, 1000);
    state.counters["kept"] = static_cast<double>(fit.indices.size());
    benchmark::DoNotOptimize(fit);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FitZigzag)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(600000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_ReadAndFitGpx(benchmark::State& state) {
  for (auto _ : state) {
    kv::RouteFile file = kv::ReadRouteFile(kGpx, kv::RouteChoice{});
    if (file.points.size() != kFilePoints) state.SkipWithError("the file did not read");
    kv::PreparedRoute route = kv::PrepareRoute(file.points, kv::CurrentPackedUtc());
    benchmark::DoNotOptimize(route);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kFilePoints));
}
BENCHMARK(BM_ReadAndFitGpx)->Unit(benchmark::kMillisecond);

void CompareWithGpsbabel(const std::string& kvctl) {
  using kv::bench::TimeCommand;
  const auto ours = TimeCommand(kScratch, kvctl + " plan import 1 " + kGpx + " --dry-run");
  const auto simplify =
      TimeCommand(kScratch, "gpsbabel -t -i gpx -f " + kGpx + " -x simplify,count=1000 -o gpx -F " +
                                kScratch + "/babel-simplified.gpx");
  const auto read = TimeCommand(
      kScratch, "gpsbabel -t -i gpx -f " + kGpx + " -o gpx -F " + kScratch + "/babel-copy.gpx");
  const auto size = std::filesystem::file_size(kGpx);
  std::printf("\n%zu-point GPX track, %.1f MB\n%-52s %8s %8s %8s\n", kFilePoints,
              static_cast<double>(size) / 1e6, "", "wall s", "cpu s", "peak MB");
  const auto row = [](const char* what, const kv::bench::Measured& m) {
    std::printf("%-52s %8.3f %8.3f %8.1f%s\n", what, m.seconds, m.cpuSeconds, m.peakMb,
                m.status == 0 ? "" : "  (failed)");
  };
  row("kvctl plan import --dry-run (read, fit, length)", ours);
  row("gpsbabel -x simplify,count=1000 (read, fit, write)", simplify);
  row("gpsbabel gpx to gpx (read, write)", read);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::create_directories(kScratch);
  kv::test::WriteText(kGpx, kv::test::GpxOf(kv::test::WindingRoute(kFilePoints), "Long ride"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // kvctl of the same build: <build>/bench/<this program> -> <build>/src/cli/kvctl.
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  CompareWithGpsbabel((self.parent_path().parent_path() / "src/cli/kvctl").string());
  std::filesystem::remove_all(kScratch);
  return 0;
}
