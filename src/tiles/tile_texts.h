// The numbered texts of the map tile store and its offline maps (2551-2554, 2600-2603).
// They are the one table's texts (link/string_table.h): looked up, translated and listed alike,
// their numbers named once, here.
#pragma once

#include <string>

namespace kv {

enum TileTextId : int {
  kTextTileStoreFailed = 2551,
  kTextMbtilesRefused = 2552,
  kTextOfflineMapAdded = 2553,
  kTextTilesRemoved = 2554,
  kTextTileStoreMovedAside = 2600,
  kTextTileStoreForeign = 2601,
  kTextTileStoreNewer = 2602,
  kTextTileStoreDamaged = 2603,
};

// The text in the language in force. Naming this file's table through it keeps the table in
// every program that shows one of its texts.
std::string TileText(TileTextId id);

}  // namespace kv
