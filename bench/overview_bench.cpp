// The library's overview on a library of 1,000 trips and 5,160,960 records: totals by month,
// a "passed near here" search, the heat layer's data for every trip, and what the overview's
// own tables add to the file. Each measure opens the library as kvctl and the Library window
// do, so that it times what the user waits for.
#include <benchmark/benchmark.h>

#include "library/library_heat.h"
#include "library/library_overview.h"
#include "overview_library.h"

namespace {

using kv::bench::kOverviewLibrary;

struct Opened {
  kv::Library library;
  kv::LibraryFault fault;
  std::vector<kv::LibraryTrip> trips;
  bool Open() {
    return library.Open(kOverviewLibrary, kv::Library::Check::Quick, &fault,
                        kv::Library::Access::Read) &&
           kv::ListTrips(library, &trips, &fault);
  }
};

bool Ready(benchmark::State& state) {
  kv::Library library;
  if (kv::bench::OverviewLibrary(library)) return true;
  state.SkipWithError("building the library failed");
  return false;
}

void BM_TotalsByMonth(benchmark::State& state) {
  if (!Ready(state)) return;
  size_t rows = 0, trips = 0;
  for (auto _ : state) {
    Opened opened;
    std::vector<kv::TripTrack> tracks;
    if (!opened.Open() ||
        !kv::ReadTripTracks(opened.library, opened.trips, false, &tracks, &opened.fault)) {
      state.SkipWithError("totals");
      return;
    }
    std::vector<double> highest;
    for (const kv::TripTrack& track : tracks) highest.push_back(track.highestMetres);
    rows = kv::TotalsOf(opened.trips, highest, kv::TotalsPeriod::Month, false).size();
    trips = opened.trips.size();
  }
  state.counters["trips"] = static_cast<double>(trips);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_TotalsByMonth)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every ride starts in the same place and follows the same road: a point on it is passed by
// every trip, the worst case for the search.
void BM_PassedNearHere(benchmark::State& state) {
  if (!Ready(state)) return;
  size_t found = 0;
  const kv::NearPlace place{state.range(0) ? 25.0330 : 25.2, state.range(0) ? 121.5654 : 121.9,
                            500};
  for (auto _ : state) {
    Opened opened;
    kv::TripFilter filter;
    filter.near = place;
    std::vector<kv::LibraryTrip> trips;
    if (!opened.Open() ||
        !kv::FilterTrips(opened.library, opened.trips, filter, &trips, &opened.fault)) {
      state.SkipWithError("near");
      return;
    }
    found = trips.size();
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_PassedNearHere)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HeatLayerData(benchmark::State& state) {
  if (!Ready(state)) return;
  size_t cells = 0, bytes = 0, dots = 0;
  for (auto _ : state) {
    Opened opened;
    std::vector<kv::TripTrack> tracks;
    if (!opened.Open() ||
        !kv::ReadTripTracks(opened.library, opened.trips, true, &tracks, &opened.fault)) {
      state.SkipWithError("heat");
      return;
    }
    const auto heat = kv::HeatOfTracks(tracks, 20000);
    bytes = kv::HeatJson(heat, 20000).size();
    cells = heat.size();
    dots = 0;
    for (const kv::TripTrack& track : tracks) dots += track.dots.size();
  }
  state.counters["dots"] = static_cast<double>(dots);
  state.counters["cells"] = static_cast<double>(cells);
  state.counters["json_kB"] = static_cast<double>(bytes) / 1e3;
}
BENCHMARK(BM_HeatLayerData)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the overview's tables take of the file, against the rest of it.
void BM_FileGrowth(benchmark::State& state) {
  if (!Ready(state)) return;
  int64_t overview = 0, total = 0;
  for (auto _ : state) {
    kv::SqliteDb db;
    if (!db.Open(kOverviewLibrary, kv::SqliteDb::Mode::ReadOnly) ||
        !db.QueryInt("SELECT sum(pgsize) FROM dbstat WHERE name IN ('trip_tracks', "
                     "'trip_cells', 'trip_cells_by_trip')",
                     &overview) ||
        !db.QueryInt("SELECT sum(pgsize) FROM dbstat", &total)) {
      state.SkipWithError("dbstat");
      return;
    }
  }
  state.counters["file_MB"] = static_cast<double>(total) / 1e6;
  state.counters["overview_MB"] = static_cast<double>(overview) / 1e6;
  state.counters["growth_pct"] =
      100.0 * static_cast<double>(overview) / static_cast<double>(total - overview);
}
BENCHMARK(BM_FileGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
