// Adding a user's MBTiles file to the tile store as an offline map: read and checked whole
// (mbtiles_reader.h) inside one transaction of the store, so a refused file leaves nothing
// behind. The file itself is only read.
//
// A map is known by its name: the file's own (its metadata), else the file's name without
// ".mbtiles". A map of a name the store already holds is the same map again (the same file
// added twice, or a newer edition of it): it replaces the one held only when asked to, so that
// the store never lists one map twice.
#pragma once

#include <cstdint>
#include <string>

#include "tiles/tile_store.h"

namespace kv {

struct MbtilesImport {
  enum Outcome {
    Added,        // a new map
    Replaced,     // the map of that name gave way to the file's
    AlreadyHeld,  // a map of that name is held and stays; nothing was added
    Refused,      // the file or the store failed (`problem`; the file's path is not part of it)
  };
  Outcome outcome = Refused;
  OfflineMap map;   // the file's map: as added (Added, Replaced), or as read (AlreadyHeld)
  OfflineMap held;  // the map held of that name before (Replaced, AlreadyHeld)
  std::string problem;
};

enum class WhenHeld { Keep, Replace };

MbtilesImport ImportMbtiles(TileStore& store, const std::string& path, int64_t nowMs,
                            WhenHeld whenHeld);

// What the user is told of an import of the file at `path`: the map added or replaced with its
// tiles and zoom levels, the map held already, or the refusal with its reason on the next line.
std::string ImportOutcomeText(const MbtilesImport& import, const std::string& path);

// The name a file's map takes when its metadata names none: the file's name without its
// folder and its ".mbtiles".
std::string MapNameOfFile(const std::string& path);

}  // namespace kv
