// The zone of a place from the built-in boundary table: points spread over the whole world
// (mostly sea and whole cells), points over Europe's many borders, and a track walking along
// a border, where every lookup lands in a cell of boundaries. Target: at most 2 us a lookup.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "geotag/place_zone.h"

namespace {

struct Place {
  double latitude, longitude;
};

std::vector<Place> Places(double south, double north, double west, double east) {
  std::mt19937 random(42);
  std::uniform_real_distribution<double> lat(south, north), lon(west, east);
  std::vector<Place> places(4096);
  for (Place& place : places) place = {lat(random), lon(random)};
  return places;
}

void Lookups(benchmark::State& state, const std::vector<Place>& places) {
  size_t i = 0, found = 0;
  for (auto _ : state) {
    const Place& place = places[i++ & (places.size() - 1)];
    found += kv::ZoneOfPlace(place.latitude, place.longitude).has_value();
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations());
}

void BM_ZoneWorld(benchmark::State& state) { Lookups(state, Places(-90, 90, -180, 180)); }
void BM_ZoneEurope(benchmark::State& state) { Lookups(state, Places(43, 55, -5, 25)); }
// Along the border of Spain and Portugal, within a few kilometres of it.
void BM_ZoneBorder(benchmark::State& state) { Lookups(state, Places(38.6, 39.2, -7.3, -6.9)); }

BENCHMARK(BM_ZoneWorld);
BENCHMARK(BM_ZoneEurope);
BENCHMARK(BM_ZoneBorder);

}  // namespace

BENCHMARK_MAIN();
