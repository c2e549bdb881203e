// The map pages' tiles come from the program: the pages ask for kvtile://base/{z}/{x}/{y}, and
// the handler answers from the tile store at once when it can, else asks the tile server
// (setting tile_url) off the user-interface thread and answers when the server has, with the
// stored copy when it cannot be reached. A tile with nothing to show fails, so the page shows
// it blank with its "Map tiles could not be loaded." note.
#pragma once

#include <string>
#include <vector>

#include "maps/page_statements.h"
#include "tiles/tile_service.h"

class QWebEngineProfile;

namespace kv {

// The tiles' addresses in the pages.
inline constexpr const char* kPageTileTemplate = "kvtile://base/{z}/{x}/{y}";
// The tile template a page load is given: kPageTileTemplate with a query of its own.
std::string PageTileTemplate();

// Registers the kvtile scheme with the browser engine; before the application object exists.
void RegisterTileScheme();

// Answers the profile's kvtile requests (once per profile).
void InstallTileScheme(QWebEngineProfile* profile);

// Opens the store of the settings in force (again when they changed since) and points the
// handler at the tile server of the settings. Returns what the user is told of a store moved
// aside or unusable, else empty.
std::string UseTileSettings();

// The clock the tiles' freshness is judged by, the system's unless given (a test moves it on
// instead of waiting for the tiles to go stale).
void SetTileClock(TileService::Clock clock);

// The offline maps of the store in force, as the pages name them.
std::vector<OfflineMapArea> OfflineMapAreas();

}  // namespace kv
