// The tile store: map tiles kept on this computer so that an area seen once stays on the map
// without a network. One SQLite file laid out like an MBTiles file (`metadata`; `tiles` with
// zoom, column, TMS row and the image) where each tile also keeps what its server said of it
// (ETag, Last-Modified, expiry), when it was stored and last used, and its size. A quota bounds
// the cached tiles: above it the least recently used go, never a tile for its age alone.
// Offline maps a user added (MBTiles files) are kept apart and never evicted.
//
// Tiles are a cache: a store of the program's own that is damaged is moved aside and a new one
// started. A file that is not the program's store (another program's database, a user's own
// MBTiles file named as the store) or a store of a newer version is left exactly as it is: the
// map windows then go on without a store. Several programs share the file (write-ahead log,
// busy time-out); one TileStore may be used from several threads.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "storage/sqlite_db.h"

namespace kv {

// A tile in the scheme of the pages (XYZ: row 0 at the north).
struct TileKey {
  int z = 0;
  int x = 0;
  int y = 0;
  auto operator<=>(const TileKey&) const = default;
};

// The store file in force: the setting tile_store (or $KVCONFIG_TILE_STORE), else
// $XDG_CACHE_HOME/kvconfig/tiles.sqlite, else ~/.cache/kvconfig/tiles.sqlite.
std::string TileStorePath();
// The quota in bytes: the setting tile_store_mb (default 1024).
int64_t TileStoreQuota();

// What the server said of a tile, kept for its next revalidation.
struct TileValidators {
  std::string etag;
  std::string lastModified;
  int64_t expiresMs = 0;  // Unix time in milliseconds after which the tile is stale
};

struct StoredTile {
  std::vector<uint8_t> data;
  TileValidators validators;
  bool offlineMap = false;  // from a map the user added, not from a server
};

struct TileStoreStats {
  int64_t tiles = 0;
  int64_t bytes = 0;
  std::map<int, int64_t> tilesPerZoom;
  int64_t oldestMs = 0;  // when the oldest tile was stored; 0 when empty
  int64_t newestMs = 0;
  int64_t offlineMaps = 0;
  int64_t offlineTiles = 0;
  int64_t fileBytes = 0;  // the file and its write-ahead log
};

// A map the user added, as the pages use it.
struct OfflineMap {
  int64_t id = 0;
  std::string name;
  std::string attribution;
  int minZoom = 0;
  int maxZoom = 0;
  double west = -180, south = -85.0511, east = 180, north = 85.0511;
  int64_t tiles = 0;
  int64_t bytes = 0;  // its tiles' pictures
};

// The map a user named on the command line: the one of that name, else the Nth (from 1, in
// the order listed); null when none is.
const OfflineMap* ChooseOfflineMap(const std::vector<OfflineMap>& maps,
                                   const std::string& nameOrNumber);

// Where a map has tiles: "121.5000 E to 121.6000 E, 25.0000 N to 25.1000 N".
std::string OfflineMapAreaText(const OfflineMap& map);

// The start of the file at the store's path, read without SQLite (its first 100 bytes).
struct StoreHeader {
  bool present = false;  // a file with bytes in it
  bool sqlite = false;   // begins as an SQLite database does
  int64_t applicationId = 0;
};

// What SQLite reads of the file: its stamp and, when asked, its structural check.
struct StoreStamp {
  bool read = false;  // the stamp could be read
  int64_t applicationId = 0;
  int64_t version = 0;
  int64_t tables = 0;
  bool sound = true;    // no damage was found
  std::string problem;  // SQLite's words when not read or not sound
};

enum class StoreKind {
  Usable,   // the program's store of this version
  Empty,    // no file, an empty one, or an SQLite database with nothing in it
  Foreign,  // not the program's store: left as it is
  Newer,    // the program's store, of a newer version: left as it is
  Damaged,  // the program's store, damaged
};

// What the file at the store's path is.
StoreKind Classify(const StoreHeader& header, const StoreStamp& stamp);

class TileStore {
 public:
  enum class Access {
    Read,   // never creates, writes or moves anything: a missing store reads as empty
    Write,  // creates the store, and moves a damaged one of its own aside
  };
  enum class Check {
    Quick,  // the header and the stamp
    Full,   // also SQLite's structural check of every page
  };

  // Times are Unix milliseconds, given by the caller (the tests bring their own clock).
  explicit TileStore(int64_t quotaBytes);
  ~TileStore();
  TileStore(const TileStore&) = delete;
  TileStore& operator=(const TileStore&) = delete;

  // Opens the store; for writing, creates it when there is none. For writing, a damaged store
  // of the program's own is renamed to "<path>.damaged-N" (its new name in MovedAside()) and a
  // new store started there; anything else found is left as it is. False when no store can be
  // used (Kind() tells what was found, Problem() the reason).
  bool Open(const std::string& path, Access access = Access::Write, Check check = Check::Quick);
  const std::string& Path() const { return path_; }
  StoreKind Kind() const { return kind_; }
  const std::string& MovedAside() const { return movedAside_; }
  const std::string& Problem() const { return problem_; }

  // The tile of the cache, or of an offline map covering it (those come first); marks a cached
  // tile as used at `nowMs` (written with the next change: reading never waits for a writer).
  std::optional<StoredTile> Find(const TileKey& key, int64_t nowMs);
  // Stores a tile as the server sent it, then evicts the least recently used tiles above the
  // quota. With `source`, only while that is the source in force (UseSource): a fetch of a
  // source the user has left is never stored under the new one.
  bool Put(const TileKey& key, const std::vector<uint8_t>& data, const TileValidators& validators,
           int64_t nowMs, const std::optional<std::string>& source = std::nullopt);
  // The server confirmed the stored copy (304): new expiry, and validators it sent anew; with
  // `source`, only while that is the source in force.
  bool Refresh(const TileKey& key, const TileValidators& validators, int64_t nowMs,
               const std::optional<std::string>& source = std::nullopt);

  // The figures; none when the store cannot be read (the reason in Problem()).
  std::optional<TileStoreStats> Stats();
  // Removes the cached tiles stored before `beforeMs` (all of them when it is absent); offline
  // maps stay. Returns how many went, or -1 on failure.
  int64_t Clear(std::optional<int64_t> beforeMs);
  // The offline maps, in the order they were added.
  std::vector<OfflineMap> OfflineMaps();
  // Removes an offline map with its tiles and gives the space back to the system. False on
  // failure (the reason in Db().LastError()) or when no map has that id.
  bool RemoveOfflineMap(int64_t id);

  // The connection that writes, for an import that writes in one transaction.
  SqliteDb& Db() { return db_; }
  std::mutex& Lock() { return mutex_; }
  int64_t Quota() const { return quota_; }

  // The upstream the cached tiles came from: when it is another one than before, the cached
  // tiles (another server's pictures) are dropped.
  void UseSource(const std::string& source);

 private:
  // Reads the header and the stamp of the file at path_ (through db_, opened read-only);
  // false when the file cannot be looked at (the reason in problem_).
  bool Inspect(Check check, StoreHeader* header, StoreStamp* stamp);
  // What each kind leads to.
  bool Act(StoreKind kind, Access access, const StoreStamp& stamp);
  bool CreateSchema();
  bool OpenReader();
  void CloseAll();
  // Writes the uses Find noted.
  void WriteUse();
  bool StartAfresh(const std::string& reason);
  // After a statement found damage: the file is looked at again, and moved aside only when it
  // is still the program's own store. With mutex_ held.
  void RecoverFrom(int code, const std::string& problem);
  // Find saw damage; takes mutex_ for the recovery.
  void RecoverFromRead(const std::string& problem);
  bool FromSource(const std::optional<std::string>& source) const;
  bool EvictAboveQuota();
  int64_t CachedBytes();

  SqliteDb db_;  // writes; with mutex_
  std::mutex mutex_;
  SqliteDb reader_;  // Find; with readerMutex_ (taken after mutex_ when both are)
  std::mutex readerMutex_;
  std::mutex usedMutex_;
  std::map<TileKey, int64_t> used_;  // tiles found since the last change, and when
  int64_t quota_;
  std::string path_;
  std::optional<std::string> source_;  // the source in force; with mutex_
  StoreKind kind_ = StoreKind::Empty;
  bool readOnly_ = false;
  std::string movedAside_;
  std::string problem_;
};

// What the user is told about a store that was moved aside ("...: <new name>" and the reason on
// the next line), or empty when none was.
std::string MovedAsideText(const TileStore& store);

// What the user is told about a store that cannot be used: a file left as it is (another
// program's, a newer version's), a damaged one, or one that failed; the path, and the reason on
// the next line.
std::string StoreProblemText(const TileStore& store);

}  // namespace kv
