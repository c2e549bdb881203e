// A map of Taipei drawn here, for the README's pictures on a closed network: land, hills and
// parks, the two rivers, the main roads, a street grid and a few names, in the slippy-map tile
// scheme. Each tile draws the whole map in world pixels moved to the tile, so neighbouring
// tiles meet without seams. Served as the online tiles and written as an offline map.
#pragma once

#include <QByteArray>
#include <string>

namespace kv::screenshots {

// The PNG of tile z/x/y (x, y counted from the north-west, as in tile URLs).
QByteArray DrawnTile(int z, int x, int y);

// An MBTiles file at `path` with the drawn tiles of the demo's area, zoom 10 to 15 (to 17 around
// the walk), named and
// attributed as the drawn map; false with the reason on standard error.
bool WriteDrawnMbtiles(const std::string& path);

}  // namespace kv::screenshots
