// Everywhere the trips went, as a heat layer: their decimated tracks counted in square cells,
// each cell with the trips that pass it, so that a click on the layer can list them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/library_tracks.h"

namespace kv {

struct HeatCell {
  int32_t latitude = 0;  // the cell's centre, degrees x 10,000,000
  int32_t longitude = 0;
  uint32_t dots = 0;            // kept points of all trips in the cell
  std::vector<uint32_t> trips;  // indices of the tracks passing it, ascending, each once
};

// Pure: the cells of `cellE7` (degrees x 1e7 on a side) that the tracks pass, in grid order.
std::vector<HeatCell> HeatOfTracks(const std::vector<TripTrack>& tracks, int32_t cellE7);

// The cells as the Library Map takes them: {"cell":E7,"cells":[[lat,lon,dots,[i,...]],...]}
// with degrees to 5 decimals.
std::string HeatJson(const std::vector<HeatCell>& cells, int32_t cellE7);

}  // namespace kv
