// The numbered texts of the map tile store and its offline maps (2551-2554, 2600-2603, 2950-2956).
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
  kTextOfflineMapReplaced = 2950,
  kTextOfflineMapHeld = 2951,
  kTextUseReplace = 2952,
  kTextOfflineMapRemoved = 2953,
  kTextNoSuchOfflineMap = 2954,
  kTextOfflineMapNotRemoved = 2955,
  kTextNoOfflineMaps = 2956,
};

// The text in the language in force. Naming this file's table through it keeps the table in
// every program that shows one of its texts.
std::string TileText(TileTextId id);

}  // namespace kv
