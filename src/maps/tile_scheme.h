// The map pages' tiles come from the program: the pages ask for kvtile://base/{z}/{x}/{y}, and
// the handler answers from the tile store at once when it can, else asks the tile server
// (setting tile_url) off the user-interface thread and answers when the server has, with the
// stored copy when it cannot be reached. A tile with nothing to show fails, so the page shows
// it blank with its "Map tiles could not be loaded." note.
#pragma once

#include <QObject>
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

// Whether the tile server of the settings answers, as the last tile asked of it found (the
// connectivity probe is for the services that need the internet; a tile server may be on the
// owner's own network). Unknown until a tile is asked, and again after the server changed: a
// map whose tiles all come from the store is not called offline.
class TileSourceWatch : public QObject {
  Q_OBJECT

 public:
  static TileSourceWatch& Get();
  bool Unreachable() const { return unreachable_; }
  // A tile was asked of the server in force: it answered, or could not be reached.
  void Note(bool unreachable);
  // Another server is in force: nothing is known of it yet.
  void Forget() { Note(false); }

 signals:
  void Changed(bool unreachable);

 private:
  using QObject::QObject;
  bool unreachable_ = false;
};

}  // namespace kv
