// What a tile server's answer means for the store: when the tile goes stale (from its
// Cache-Control or Expires header), and whether a body is a picture the pages can show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tiles/tile_store.h"

namespace kv {

// A tile whose server says nothing of its freshness is kept fresh for a day.
inline constexpr int64_t kDefaultTileLifetimeMs = 24 * 3600 * 1000;

// The moment (Unix ms) a tile answered at `nowMs` goes stale: max-age, else Expires less Date,
// else a day; "no-cache" and "no-store" make it stale at once (it is still kept for offline
// use, and asked again with its validators the next time it is seen).
int64_t TileExpiry(const std::string& cacheControl, const std::string& expires,
                   const std::string& date, int64_t nowMs);

// The media type of a PNG, JPEG or WebP picture, or null for anything else.
const char* TileImageType(const std::vector<uint8_t>& data);

// The tile of a path "/Z/X/Y" (the part of a kvtile URL after its host); none when it is not
// three whole numbers or names no tile of zoom 0 to 24.
std::optional<TileKey> ParseTilePath(const std::string& path);

// The server's address of a tile: {z}, {x} and {y} of the template replaced, and {s} by "a".
std::string TileUrl(const std::string& urlTemplate, const TileKey& key);

}  // namespace kv
