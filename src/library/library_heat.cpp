/*
 * Bins every kept point of each track into square grid cells keyed by row and column, counting
 * points and listing the tracks through each cell, then writes the cells as JSON for the map
 * layer. The std::map keeps cells in row-then-column order.
 */
#include "library/library_heat.h"

#include <cstdio>
#include <map>

namespace kv {
namespace {

// Rounds toward negative infinity, unlike C++ division: with step 10, value -5 gives (-5 - 9) / 10
// = -1, so points just below zero get their own cell instead of sharing cell 0.
int64_t Floor(int32_t value, int32_t step) {
  return (int64_t{value} - (value < 0 ? step - 1 : 0)) / step;
}

}  // namespace

std::vector<HeatCell> HeatOfTracks(const std::vector<TripTrack>& tracks, int32_t cellE7) {
  std::map<std::pair<int64_t, int64_t>, HeatCell> cells;
  for (size_t t = 0; t < tracks.size(); ++t) {
    for (const TrackDot& dot : tracks[t].dots) {
      const int64_t row = Floor(dot.latitude, cellE7), column = Floor(dot.longitude, cellE7);
      HeatCell& cell = cells[{row, column}];
      if (cell.dots == 0) {
        cell.latitude = static_cast<int32_t>(row * cellE7 + cellE7 / 2);
        cell.longitude = static_cast<int32_t>(column * cellE7 + cellE7 / 2);
      }
      ++cell.dots;
      // Tracks are visited in index order, so checking only the last entry keeps each index once
      // and ascending.
      if (cell.trips.empty() || cell.trips.back() != t)
        cell.trips.push_back(static_cast<uint32_t>(t));
    }
  }
  std::vector<HeatCell> out;
  out.reserve(cells.size());
  for (auto& [key, cell] : cells) out.push_back(std::move(cell));
  return out;
}

std::string HeatJson(const std::vector<HeatCell>& cells, int32_t cellE7) {
  std::string json = "{\"cell\":" + std::to_string(cellE7) + ",\"cells\":[";
  char number[64];
  for (size_t i = 0; i < cells.size(); ++i) {
    const HeatCell& cell = cells[i];
    std::snprintf(number, sizeof number, "%s[%.5f,%.5f,%u,[", i ? "," : "", cell.latitude / 1e7,
                  cell.longitude / 1e7, cell.dots);
    json += number;
    for (size_t k = 0; k < cell.trips.size(); ++k) {
      if (k) json += ',';
      json += std::to_string(cell.trips[k]);
    }
    json += "]]";
  }
  return json + "]}";
}

}  // namespace kv
