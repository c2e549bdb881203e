// kvctl tiles stats/clear/import/list/remove: the map tile store on this computer, which keeps the
// tiles the map windows showed and the offline maps the user added.
#include <ctime>
#include <iostream>

#include "cli/cli_common.h"
#include "geotag/geotag_run_texts.h"
#include "link/string_table.h"
#include "tiles/mbtiles_import.h"
#include "tiles/tile_service.h"
#include "tiles/tile_store.h"
#include "tiles/tile_texts.h"

namespace kv::cli {
namespace {

// The store in force, opened as `access` asks; tells of a store moved aside. Null after a
// failure (told): a file that is not the program's store, or of a newer version, is left as it
// is, and a reader never moves or creates anything.
std::unique_ptr<TileStore> OpenStore(TileStore::Access access, TileStore::Check check) {
  // Each store is created with the configured quota before it is opened.
  auto store = std::make_unique<TileStore>(TileStoreQuota());
  const bool opened = store->Open(TileStorePath(), access, check);
  // The moved-aside notice is printed whether or not the open succeeded, so a store that was moved
  // aside is reported even when opening then fails.
  if (const std::string aside = MovedAsideText(*store); !aside.empty()) {
    std::cerr << aside << "\n";
  }
  if (!opened) {
    std::cerr << StoreProblemText(*store) << "\n";
    return nullptr;
  }
  return store;
}

// Takes milliseconds since the epoch, truncated to whole seconds; 0 prints "-". For example, 1000
// ms prints 1970-01-01 00:00:01 UTC.
std::string DateText(int64_t ms) {
  if (ms == 0) return "-";
  const time_t seconds = static_cast<time_t>(ms / 1000);
  struct tm utc {};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

int RunStats(const Invocation&) {
  // Every page is read: a damaged store is told, never counted as holding no tiles.
  std::unique_ptr<TileStore> store = OpenStore(TileStore::Access::Read, TileStore::Check::Full);
  if (!store) return kExitFailure;
  // An empty result is a failure. It is reported with the store's problem text, never shown as
  // zero counts.
  const std::optional<TileStoreStats> figures = store->Stats();
  if (!figures) {
    std::cerr << StoreProblemText(*store) << "\n";
    return kExitFailure;
  }
  const TileStoreStats& stats = *figures;
  std::cout << "file: " << store->Path() << "\n"
            << "tiles: " << stats.tiles << "\n"
            << "size: " << stats.bytes << " bytes (quota " << store->Quota() << ")\n";
  for (const auto& [zoom, count] : stats.tilesPerZoom) {
    std::cout << "zoom " << zoom << ": " << count << " tiles\n";
  }
  std::cout << "oldest: " << DateText(stats.oldestMs) << "\n"
            << "newest: " << DateText(stats.newestMs) << "\n";
  // An offline map with no name prints "-".
  for (const OfflineMap& map : store->OfflineMaps()) {
    std::cout << "offline map: " << (map.name.empty() ? "-" : map.name) << ", " << map.tiles
              << " tiles, zoom " << map.minZoom << " to " << map.maxZoom << "\n";
  }
  std::cout << "file size: " << stats.fileBytes << " bytes\n";
  return kExitOk;
}

int RunClear(const Invocation& in) {
  std::optional<int64_t> before;
  if (auto days = in.Option("older-than")) {
    const std::optional<int> parsed = ParseInt(*days, 0, 100000);
    if (!parsed) return UsageError(in, "DAYS is a whole number of days (0 to 100000)");
    // The cutoff in milliseconds is now minus DAYS whole days: 7 days is 604,800,000 ms. Without
    // --older-than, before stays empty.
    before = TileService::SystemClockMs() - int64_t{*parsed} * 24 * 3600 * 1000;
  }
  std::unique_ptr<TileStore> store = OpenStore(TileStore::Access::Write, TileStore::Check::Quick);
  if (!store) return kExitFailure;
  const int64_t removed = store->Clear(before);
  // A negative count means the clear failed; the database's last error is printed under the path.
  if (removed < 0) {
    std::cerr << TileText(kTextTileStoreFailed) << store->Path() << "\n"
              << store->Db().LastError() << "\n";
    return kExitFailure;
  }
  std::cout << FillText(TileText(kTextTilesRemoved), {std::to_string(removed)}) << "\n";
  return kExitOk;
}

int RunImport(const Invocation& in) {
  const std::string& path = in.args[0];
  // The store is checked whole before anything is added to it.
  std::unique_ptr<TileStore> store = OpenStore(TileStore::Access::Write, TileStore::Check::Full);
  if (!store) return kExitFailure;
  const MbtilesImport result =
      ImportMbtiles(*store, path, TileService::SystemClockMs(),
                    in.Has("replace") ? WhenHeld::Replace : WhenHeld::Keep);
  // Added and Replaced succeed, and AlreadyHeld fails with the hint to use --replace. Refused
  // breaks out of the switch to the common failure line below.
  switch (result.outcome) {
    case MbtilesImport::Added:
    case MbtilesImport::Replaced:
      std::cout << ImportOutcomeText(result, path) << "\n";
      return kExitOk;
    case MbtilesImport::AlreadyHeld:
      std::cerr << ImportOutcomeText(result, path) << "\n" << TileText(kTextUseReplace) << "\n";
      return kExitFailure;
    case MbtilesImport::Refused:
      break;
  }
  // Also reached by any outcome value the switch does not list.
  std::cerr << ImportOutcomeText(result, path) << "\n";
  return kExitFailure;
}

int RunList(const Invocation&) {
  std::unique_ptr<TileStore> store = OpenStore(TileStore::Access::Read, TileStore::Check::Quick);
  if (!store) return kExitFailure;
  // The order of this list gives the numbers printed below; RunRemove resolves a number against
  // the same call.
  const std::vector<OfflineMap> maps = store->OfflineMaps();
  if (maps.empty()) {
    std::cout << TileText(kTextNoOfflineMaps) << "\n";
    return kExitOk;
  }
  // The number each map is removed by, and its figures under it.
  for (size_t i = 0; i < maps.size(); ++i) {
    const OfflineMap& map = maps[i];
    std::cout << i + 1 << ". " << map.name << "\n"
              << "   area: " << OfflineMapAreaText(map) << "\n"
              << "   zoom: " << map.minZoom << " to " << map.maxZoom << "\n"
              << "   size: " << map.tiles << " tiles, " << MegabytesText(map.bytes) << "\n"
              << "   attribution: " << (map.attribution.empty() ? "-" : map.attribution) << "\n";
  }
  return kExitOk;
}

int RunRemove(const Invocation& in) {
  // Opened for writing even though the maps are read first, because the chosen map is then removed
  // from the same store.
  std::unique_ptr<TileStore> store = OpenStore(TileStore::Access::Write, TileStore::Check::Quick);
  if (!store) return kExitFailure;
  const std::vector<OfflineMap> maps = store->OfflineMaps();
  // map points into maps, so maps must stay alive until the messages below are written.
  const OfflineMap* map = ChooseOfflineMap(maps, in.args[0]);
  if (!map) {
    std::cerr << FillText(TileText(kTextNoSuchOfflineMap), {in.args[0]}) << "\n";
    return kExitFailure;
  }
  // Removal goes by the map's id, whether it was chosen by name or by number.
  if (!store->RemoveOfflineMap(map->id)) {
    std::cerr << TileText(kTextOfflineMapNotRemoved) << map->name << "\n"
              << store->Path() << ": " << store->Db().LastError() << "\n";
    return kExitFailure;
  }
  std::cout << FillText(TileText(kTextOfflineMapRemoved), {map->name}) << "\n";
  return kExitOk;
}

bool RegisterCommands() {
  // The location text shared by every tiles command's details.
  const std::string where =
      "The store is $KVCONFIG_TILE_STORE, else the setting 'tile_store', else\n"
      "$XDG_CACHE_HOME/kvconfig/tiles.sqlite (~/.cache/kvconfig/...).";
  RegisterCommand({.words = {"tiles", "stats"},
                   .summary = "show the map tile store's tiles, size, zoom levels and dates",
                   .details = where,
                   .run = RunStats,
                   .needsUnit = false});
  RegisterCommand(
      {.words = {"tiles", "clear"},
       .summary = "remove the map tiles kept from the map windows",
       .details = where + "\nOffline maps added with 'kvctl tiles import' stay.",
       .options = {{"older-than", "DAYS", "only tiles fetched more than DAYS days ago"}},
       .run = RunClear,
       .needsUnit = false});
  RegisterCommand(
      {.words = {"tiles", "import"},
       .arguments = "FILE.mbtiles",
       .summary = "add an MBTiles file (PNG or JPEG tiles) as an offline map",
       .details = where +
                  "\nInside its bounds and zoom levels the map windows show its tiles before\n"
                  "the online map's, with its attribution. The file is checked whole first:\n"
                  "a file with any fault is refused with the reason and nothing is added.\n"
                  "A map is known by its name (the file's metadata, else the file's name): a\n"
                  "map of a name held already is refused unless --replace is given.",
       .options = {{"replace", "", "replace the offline map of the same name"}},
       .minArgs = 1,
       .maxArgs = 1,
       .run = RunImport,
       .needsUnit = false});
  RegisterCommand({.words = {"tiles", "list"},
                   .summary = "list the offline maps with their area, zoom levels, size and "
                              "attribution",
                   .details = where + "\nEach map's number is the one 'kvctl tiles remove' takes.",
                   .run = RunList,
                   .needsUnit = false});
  RegisterCommand(
      {.words = {"tiles", "remove"},
       .arguments = "NAME|N",
       .summary = "remove an offline map, by its name or its number in 'kvctl tiles list'",
       .details = where + "\nA name is matched whole; the map's tiles go with it.",
       .minArgs = 1,
       .maxArgs = 1,
       .run = RunRemove,
       .needsUnit = false});
  return true;
}

const bool kRegistered = RegisterCommands();

}  // namespace
}  // namespace kv::cli
