// A trip's decimated track as the library file holds it: any bytes must unpack without a fault
// or be refused, pack back to the same bytes, and count into heat cells that hold every point
// once, each cell naming its track.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "library/library_heat.h"
#include "library/library_tracks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<kv::TrackDot> dots;
  if (!kv::UnpackTrack(data, size, &dots)) {
    if (size % 12 == 0) std::abort();
    return 0;
  }
  if (kv::PackTrack(dots) != std::vector<uint8_t>(data, data + size)) std::abort();
  const std::vector<kv::TripTrack> tracks = {{0, dots}};
  for (int32_t side : {20000, 100000, 1}) {
    size_t counted = 0;
    for (const kv::HeatCell& cell : kv::HeatOfTracks(tracks, side)) {
      counted += cell.dots;
      if (cell.trips != std::vector<uint32_t>{0}) std::abort();
    }
    if (counted != dots.size()) std::abort();
  }
  kv::TrackCellsOf(tracks.front());
  return 0;
}
