// Where a page's tile comes from. A tile of an offline map, or a cached one still fresh, is
// answered from the store at once (Look). Any other is asked of the tile server (Fetch, which
// blocks: run it off the user-interface thread): a stale one with its validators, so that a
// 304 only renews its expiry; when the server cannot be reached or gives no tile, the stored
// copy is answered if there is one, else nothing (a blank tile). Only a PNG, JPEG or WebP
// picture is stored. Nothing is ever fetched that no page asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tiles/tile_fetch.h"
#include "tiles/tile_store.h"

namespace kv {

struct TileAnswer {
  enum Source {
    Store,        // fresh in the store, or from an offline map
    Server,       // fetched now
    Revalidated,  // the server confirmed the stored copy (304)
    StaleCopy,    // stale, the server could not be reached or gave no tile
    Blank,        // nothing to show
  };
  Source source = Blank;
  // Whether the tile server was asked and answered (with anything, an HTTP error included):
  // the map windows are offline while it cannot be reached.
  enum Reach { NotAsked, Answered, Unreachable };
  Reach reach = NotAsked;
  std::vector<uint8_t> data;
  const char* type = nullptr;  // the picture's media type; null for Blank
};

class TileService {
 public:
  using Clock = std::function<int64_t()>;  // Unix milliseconds
  static int64_t SystemClockMs();

  TileService(TileStore& store, std::string urlTemplate, Clock clock = SystemClockMs);

  // What the store holds for the tile: a fresh or offline-map tile is answered (Store);
  // otherwise none, with the stale copy, if any, kept in `stale` for Fetch.
  std::optional<TileAnswer> Look(const TileKey& key, std::optional<StoredTile>* stale);
  // Asks the server, waiting for a turn (at most two requests per server at a time).
  TileAnswer Fetch(const TileKey& key, const std::optional<StoredTile>& stale);
  // Look, then Fetch when needed.
  TileAnswer Get(const TileKey& key);

 private:
  // What the server's answer gives the page (and the store).
  TileAnswer Answered(const TileKey& key, const std::optional<StoredTile>& stale,
                      TileResponse response);

  TileStore& store_;
  std::string urlTemplate_;
  Clock clock_;
  ServerTurns turns_;
};

}  // namespace kv
