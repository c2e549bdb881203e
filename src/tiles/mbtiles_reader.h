// Reading a user's MBTiles file (raster PNG or JPEG tiles) before it is added as an offline map.
// The file is outside input: everything is checked before a tile is handed on (the metadata's
// values, each tile's place, size and picture), SQLite's structure is checked, the schema is
// not trusted (no functions run from views or triggers), values are bounded in length, and
// the whole read is bounded in work. The first fault ends the read with its reason.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <string>

#include "tiles/tile_store.h"

namespace kv {

struct MbtilesInfo {
  std::string name;
  std::string attribution;  // plain text: markup removed, entities read
  std::string format;       // "png" or "jpg"
  int minZoom = 0;
  int maxZoom = 0;  // of the tiles found
  double west = -180, south = -85.0511, east = 180, north = 85.0511;
  int64_t tiles = 0;
};

// Takes a tile (its TMS row as stored); false stops the read.
using MbtilesTileSink =
    std::function<bool(int z, int column, int tmsRow, const uint8_t* data, size_t size)>;

// The work a read may take, in SQLite's virtual machine steps; it outlives the connection's use.
struct MbtilesBudget {
  int64_t stepsLeft;
};

// Prepares a connection to an outside file for reading: limits, an untrusted schema, and the
// budget, which interrupts the read once spent.
void GuardMbtilesConnection(sqlite3* db, MbtilesBudget* budget);

// Reads the metadata and every tile of an open MBTiles database. On a fault returns false with
// the reason in `problem` (the sink may have taken some tiles: the caller undoes them).
bool ReadMbtiles(sqlite3* db, MbtilesInfo* info, const MbtilesTileSink& sink, std::string* problem);

// Markup removed and the common entities read: the attribution as a page may show it as text.
std::string PlainAttribution(const std::string& html);

}  // namespace kv
