// Adding a user's MBTiles file to the tile store as an offline map: read and checked whole
// (mbtiles_reader.h) inside one transaction of the store, so a refused file leaves nothing
// behind. The file itself is only read.
#pragma once

#include <cstdint>
#include <string>

#include "tiles/tile_store.h"

namespace kv {

// False with the reason in `problem` (the file's path is not part of it).
bool ImportMbtiles(TileStore& store, const std::string& path, int64_t nowMs, OfflineMap* added,
                   std::string* problem);

}  // namespace kv
