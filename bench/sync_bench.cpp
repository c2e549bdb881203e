// The library's sync from a simulated unit at a real unit's speed (kv70sim's link model: 64,000
// bytes/s, 5 ms before each reply), timed from the end of the connect, the library's opening
// and check included: a sync with nothing new,
// one with 500 new records, and the first sync of a full logger (129,024 records, about 70 s),
// with the bytes each read from the unit and the process's CPU time (the simulator's thread
// included). The machine's load average is printed with the context.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "full_logger.h"
#include "library/library_sync.h"
#include "link/recording_feedback.h"
#include "process_figures.h"
#include "protocol/connection.h"
#include "sim/kv70_sim.h"

namespace {

namespace fs = std::filesystem;

const std::string kScratch = "/tmp/kv-sync-bench-" + std::to_string(getpid());

void RemoveLibrary() {
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(kScratch + suffix);
}

kv::sim::SimOptions Options(bool realLink) {
  kv::sim::SimOptions options;
  options.answerReady = true;
  if (realLink) {
    options.linkBytesPerSecond = kv::sim::kRealLinkBytesPerSecond;
    options.replyLatencyMs = kv::sim::kRealReplyLatencyMs;
  }
  return options;
}

struct SyncRun {
  double seconds = 0;
  double cpuSeconds = 0;
  long bytesRead = 0;
  int64_t newRecords = 0;
  bool ok = false;
};

// Connects to a unit holding `records` and syncs it into the library at kScratch; the time and
// the bytes count from the end of the connect.
SyncRun Sync(const std::vector<kv::LoggerRecord>& records, bool realLink) {
  SyncRun run;
  kv::sim::Kv70Sim unit(Options(realLink));
  unit.SetLoggerRecords(records);
  if (!unit.Start()) return run;
  kv::DeviceState state;
  state.portNames = {unit.PortPath()};
  state.selectedPort = 0;
  kv::RecordingFeedback feedback;
  if (!kv::Connect(state, feedback)) return run;
  // As the desktop program after a connect: the library is opened and checked, then synced.
  const long before = unit.BytesAskedToRead();
  const double cpu = kv::bench::ProcessCpuSeconds();
  const auto begin = std::chrono::steady_clock::now();
  kv::Library library;
  kv::LibraryFault fault;
  kv::SyncResult result;
  run.ok = library.Open(kScratch, kv::Library::Check::Full, &fault) &&
           (result = kv::SyncLibrary(state, library, feedback)).outcome == kv::SyncOutcome::Synced;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  run.cpuSeconds = kv::bench::ProcessCpuSeconds() - cpu;
  run.bytesRead = unit.BytesAskedToRead() - before;
  run.newRecords = result.counts.newRecords;
  kv::Disconnect(state);
  return run;
}

void Report(benchmark::State& state, const SyncRun& run) {
  if (!run.ok) state.SkipWithError("sync failed");
  state.SetIterationTime(run.seconds);
  state.counters["seconds"] = run.seconds;
  state.counters["cpu_seconds"] = run.cpuSeconds;
  state.counters["bytes_read"] = static_cast<double>(run.bytesRead);
  state.counters["new_records"] = static_cast<double>(run.newRecords);
  state.counters["link_share"] = run.bytesRead / run.seconds / kv::sim::kRealLinkBytesPerSecond;
}

const std::vector<kv::LoggerRecord>& Logger() {
  static const auto records = kv::bench::FullLogger(kv::bench::FullLoggerStart(), 3000, 3600);
  return records;
}

std::vector<kv::LoggerRecord> FirstRecords(size_t count) {
  return {Logger().begin(), Logger().begin() + static_cast<long>(count)};
}

// A full logger synced before; the unit holds nothing new. At most one chunk, under 0.3 s.
void BM_ResyncNothingNew(benchmark::State& state) {
  RemoveLibrary();
  if (!Sync(Logger(), false).ok) state.SkipWithError("setup");
  for (auto _ : state) Report(state, Sync(Logger(), true));
  RemoveLibrary();
}
BENCHMARK(BM_ResyncNothingNew)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// 500 records logged since the last sync: at most their bytes and one chunk.
void BM_Resync500New(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    RemoveLibrary();
    const bool ready = Sync(FirstRecords(100000), false).ok;
    state.ResumeTiming();
    if (!ready) state.SkipWithError("setup");
    Report(state, Sync(FirstRecords(100500), true));
  }
  RemoveLibrary();
}
BENCHMARK(BM_Resync500New)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The first sync of a full logger: bounded by the link (link_share at least 0.9).
void BM_FirstSyncOfAFullLogger(benchmark::State& state) {
  for (auto _ : state) {
    RemoveLibrary();
    Report(state, Sync(Logger(), true));
  }
  RemoveLibrary();
}
BENCHMARK(BM_FirstSyncOfAFullLogger)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::AddCustomContext("load_average", kv::bench::LoadAverage());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  std::fprintf(stderr, "load average afterwards: %s\n", kv::bench::LoadAverage().c_str());
  benchmark::Shutdown();
  return 0;
}
