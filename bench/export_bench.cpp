// Export of a full data logger (129,024 records) in each format, side by side with GPSBabel
// converting the same records from the NMEA file to the same format.
//
// Part 1 (Google Benchmark): each export procedure on a logger already read, writing a real
// file; records per second.
// Part 2 (table): `kvctl logger export-*` against the simulated unit holding the full logger,
// and GPSBabel on the NMEA export, each under /usr/bin/time -v: wall time and peak memory.
// The kvctl time includes reading 4 MB from the unit; the export's own rate is part 1's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "command_timer.h"
#include "export/exports.h"
#include "full_logger.h"
#include "link/feedback.h"
#include "protocol/device_state.h"
#include "sim/kv70_sim.h"

namespace {

using kv::bench::Measured;
using kv::bench::TimeCommand;

const std::string kScratch = "/tmp/kv-export-bench-" + std::to_string(getpid());

kv::DeviceState& LoadedState() {
  static kv::DeviceState state;
  static bool loaded = false;
  if (!loaded) {
    const auto records = kv::bench::FullLogger(kv::bench::FullLoggerStart());
    std::memcpy(state.loggerImage.data(), records.data(), records.size() * sizeof records[0]);
    state.loggerRecordCount = static_cast<uint32_t>(records.size());
    state.loggerRead = true;
    state.settings.timeZone = 16;
    state.userName = kv::UserNameFromText("Bench");
    loaded = true;
  }
  return state;
}

struct Format {
  const char* name;
  const char* kvctl;  // kvctl logger <verb>
  const char* babel;  // GPSBabel output format
  kv::LoggerFormat id;
};

const Format kFormats[] = {
    {"kml", "export-kml", "kml", kv::LoggerFormat::Kml},
    {"nmea", "export-nmea", "nmea", kv::LoggerFormat::Nmea},
    {"csv", "export-csv", "unicsv", kv::LoggerFormat::Csv},
    {"gpx", "export-gpx", "gpx", kv::LoggerFormat::Gpx},
};

void BM_Export(benchmark::State& bench, const Format& format) {
  kv::DeviceState& state = LoadedState();
  kv::SilentFeedback feedback;
  const std::string path = kScratch + "/bench." + format.name;
  for (auto _ : bench) {
    if (!kv::ExportLogger(format.id, state, kv::SaveTo(path), feedback))
      bench.SkipWithError("export failed");
  }
  bench.counters["records/s"] =
      benchmark::Counter(static_cast<double>(state.loggerRecordCount) * bench.iterations(),
                         benchmark::Counter::kIsRate);
  bench.counters["MB"] = std::filesystem::file_size(path) / 1e6;
}

// Records per second of one export, per CPU second and per wall second.
struct Rate {
  double cpu = 0;
  double wall = 0;
};

void CompareWithGpsbabel(const std::string& kvctl, const std::map<std::string, Rate>& rates) {
  // The NMEA file GPSBabel reads: the same records, as the export writes them.
  kv::SilentFeedback feedback;
  const std::string nmea = kScratch + "/source.nmea";
  kv::ExportLogger(kv::LoggerFormat::Nmea, LoadedState(), kv::SaveTo(nmea), feedback);

  kv::sim::SimOptions options;
  options.demoData = false;
  kv::sim::Kv70Sim sim(options);
  if (!sim.Start()) {
    std::fprintf(stderr, "simulator did not start\n");
    return;
  }
  std::vector<kv::LoggerRecord> records(LoadedState().loggerRecordCount);
  std::memcpy(records.data(), LoadedState().loggerImage.data(), records.size() * sizeof records[0]);
  sim.SetLoggerRecords(records);

  const double count = static_cast<double>(records.size());
  std::printf(
      "\nrecords/s per CPU second and per wall second; kvctl = connect, read 4 MB from the unit, "
      "export\n%-5s %11s %11s %11s %11s %7s %7s | %8s %9s | %9s\n",
      "", "export cpu", "babel cpu", "export wall", "babel wall", "cpu", "wall", "kvctl s",
      "kvctl MB", "babel MB");
  for (const Format& f : kFormats) {
    const Measured run =
        TimeCommand(kScratch, kvctl + " logger " + f.kvctl + " " + kScratch + "/kvctl." + f.name +
                                  " --port " + sim.PortPath());
    const Measured babel =
        TimeCommand(kScratch, "gpsbabel -t -i nmea -f " + nmea + " -o " + f.babel + " -F " +
                                  kScratch + "/babel." + f.name);
    const Rate ours = rates.at(f.name);
    const Rate theirs{count / babel.cpuSeconds, count / babel.seconds};
    std::printf("%-5s %11.0f %11.0f %11.0f %11.0f %6.1fx %6.1fx | %8.2f %9.1f | %9.1f%s\n", f.name,
                ours.cpu, theirs.cpu, ours.wall, theirs.wall, ours.cpu / theirs.cpu,
                ours.wall / theirs.wall, run.seconds, run.peakMb, babel.peakMb,
                run.status == 0 && babel.status == 0 ? "" : "  (a command failed)");
  }
}

// Collects each benchmark's rates for the table.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  RateReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const size_t begin = name.find('/') + 1;
      const double records = static_cast<double>(LoadedState().loggerRecordCount) * run.iterations;
      rates[name.substr(begin, name.find('/', begin) - begin)] = {
          records / run.cpu_accumulated_time, records / run.real_accumulated_time};
    }
  }
  std::map<std::string, Rate> rates;
};

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::create_directories(kScratch);
  for (const Format& f : kFormats) {
    benchmark::RegisterBenchmark((std::string("LoggerExport/") + f.name).c_str(), BM_Export, f)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  // kvctl of the same build: <build>/bench/<this program> -> <build>/src/cli/kvctl.
  const std::string kvctl =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
       "src/cli/kvctl")
          .string();
  if (reporter.rates.size() == std::size(kFormats) && std::filesystem::exists(kvctl)) {
    CompareWithGpsbabel(kvctl, reporter.rates);
  } else {
    std::printf("\n(kvctl not built or a format filtered out: no comparison table)\n");
  }
  std::filesystem::remove_all(kScratch);
  return 0;
}
