// The settings of the map tile store. They have no built-in value: the store's place and size
// are worked out when they are not set (tile_store.h).
#pragma once

namespace kv {

inline constexpr const char* kSettingTileStore = "tile_store";       // the store file
inline constexpr const char* kSettingTileStoreMb = "tile_store_mb";  // its quota in MB

}  // namespace kv
