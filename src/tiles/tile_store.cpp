#include "tiles/tile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "link/app_settings.h"
#include "link/string_table.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kStoreApplicationId = 0x4B565453;  // "KVTS", 1263948883 in the schema
constexpr int64_t kStoreSchemaVersion = 1;
constexpr char kSqliteHeader[16] = "SQLite format 3";

// MBTiles' own tables, with what each cached tile's server said of it, when it was stored and
// last used, and its size; `cache_size` keeps the sum of the sizes, kept right by triggers, so
// the quota is checked without reading every row. The image goes last in its row: the columns
// before it are read without reading the image.
constexpr const char* kSchema = R"sql(
CREATE TABLE metadata(name TEXT PRIMARY KEY, value TEXT);
INSERT INTO metadata(name, value) VALUES ('name', 'KVconfig tile store'), ('type', 'baselayer'),
  ('version', '1'), ('format', 'png'), ('description', 'Map tiles seen in KVconfig');
CREATE TABLE tiles(
  zoom_level INTEGER NOT NULL,
  tile_column INTEGER NOT NULL,
  tile_row INTEGER NOT NULL,
  etag TEXT NOT NULL,
  last_modified TEXT NOT NULL,
  expires INTEGER NOT NULL,
  stored INTEGER NOT NULL,
  last_used INTEGER NOT NULL,
  size INTEGER NOT NULL,
  tile_data BLOB NOT NULL,
  PRIMARY KEY(zoom_level, tile_column, tile_row));
CREATE INDEX tiles_by_use ON tiles(last_used);
CREATE TABLE cache_size(bytes INTEGER NOT NULL);
INSERT INTO cache_size(bytes) VALUES (0);
CREATE TRIGGER tiles_added AFTER INSERT ON tiles
  BEGIN UPDATE cache_size SET bytes = bytes + new.size; END;
CREATE TRIGGER tiles_removed AFTER DELETE ON tiles
  BEGIN UPDATE cache_size SET bytes = bytes - old.size; END;
CREATE TRIGGER tiles_replaced AFTER UPDATE OF size ON tiles
  BEGIN UPDATE cache_size SET bytes = bytes - old.size + new.size; END;
CREATE TABLE offline_maps(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  attribution TEXT NOT NULL,
  min_zoom INTEGER NOT NULL,
  max_zoom INTEGER NOT NULL,
  west REAL NOT NULL,
  south REAL NOT NULL,
  east REAL NOT NULL,
  north REAL NOT NULL,
  tiles INTEGER NOT NULL,
  added INTEGER NOT NULL);
CREATE TABLE offline_tiles(
  zoom_level INTEGER NOT NULL,
  tile_column INTEGER NOT NULL,
  tile_row INTEGER NOT NULL,
  map INTEGER NOT NULL,
  tile_data BLOB NOT NULL,
  PRIMARY KEY(zoom_level, tile_column, tile_row, map));
PRAGMA application_id = 1263948883;
PRAGMA user_version = 1;
)sql";

int TmsRow(const TileKey& key) { return (1 << key.z) - 1 - key.y; }

// Whether the file at `path` may be a store: missing, empty, or beginning as SQLite does.
// Looked at without opening anything that could block (a FIFO).
const char* NotAStore(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return nullptr;
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  if (info.st_size == 0) return nullptr;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;  // the open that follows tells why
  char header[sizeof kSqliteHeader] = {};
  const ssize_t got = ::read(fd, header, sizeof header);
  ::close(fd);
  if (got != sizeof header || std::memcmp(header, kSqliteHeader, sizeof header) != 0) {
    return "the file is not an SQLite database";
  }
  return nullptr;
}

bool IsDamage(int code) {
  code &= 0xFF;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

}  // namespace

std::string TileStorePath() {
  if (std::string path = AppSetting("tile_store"); !path.empty()) return path;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
    return std::string(cache) + "/kvconfig/tiles.sqlite";
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.cache/kvconfig/tiles.sqlite";
}

int64_t TileStoreQuota() {
  const std::string text = AppSetting("tile_store_mb");
  char* end = nullptr;
  errno = 0;
  const long long mb = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || mb < 0 || mb > (int64_t{1} << 30)) {
    return int64_t{1024} * 1024 * 1024;
  }
  return static_cast<int64_t>(mb) * 1024 * 1024;
}

TileStore::TileStore(int64_t quotaBytes) : quota_(quotaBytes) {}

bool TileStore::Open(const std::string& path) {
  std::lock_guard lock(mutex_);
  path_ = path;
  movedAside_.clear();
  problem_.clear();
  std::string reason;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    // A folder or a device is nothing to move aside: the user named the wrong thing.
    problem_ = "not a regular file";
    return false;
  }
  if (const char* notAStore = NotAStore(path)) return StartAfresh(notAStore);
  if (OpenFile(&reason)) return OpenReader();
  if (!reason.empty()) return StartAfresh(reason);
  problem_ = db_.LastError();
  db_.Close();
  return false;
}

// Opens path_; false with `reason` when the file is damaged or another program's, false with
// an empty reason when it cannot be opened at all.
bool TileStore::OpenFile(std::string* reason) {
  std::error_code error;
  const fs::path folder = fs::path(path_).parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  if (!db_.Open(path_)) return false;
  SqliteStatement stamp = db_.Prepare(
      "SELECT (SELECT application_id FROM pragma_application_id()), "
      "(SELECT user_version FROM pragma_user_version()), (SELECT count(*) FROM sqlite_schema)");
  const int step = stamp.Step();
  if (step != SQLITE_ROW) {
    if (IsDamage(db_.LastCode())) *reason = db_.LastError();
    return false;
  }
  const int64_t applicationId = stamp.Int(0), version = stamp.Int(1), tables = stamp.Int(2);
  stamp = SqliteStatement();
  const bool empty = applicationId == 0 && version == 0 && tables == 0;
  if (!empty && applicationId != kStoreApplicationId) {
    *reason = "the database belongs to another program";
    return false;
  }
  if (!empty && version != kStoreSchemaVersion) {
    *reason = "schema version " + std::to_string(version);
    return false;
  }
  // NORMAL in WAL mode keeps each commit whole; a tile lost to a power cut is fetched again.
  if (!db_.ExecuteWaiting("PRAGMA journal_mode = WAL") ||
      !db_.Execute("PRAGMA synchronous = NORMAL")) {
    if (IsDamage(db_.LastCode())) *reason = db_.LastError();
    return false;
  }
  if (!empty) return true;
  // Another program may be creating it at the same moment: the check is made again once this
  // one holds the write lock.
  SqliteTransaction transaction(db_);
  int64_t count = 0;
  if (!transaction.Open() || !db_.QueryInt("SELECT count(*) FROM sqlite_schema", &count)) {
    return false;
  }
  if (count == 0 && !db_.Execute(kSchema)) return false;
  return transaction.Commit();
}

bool TileStore::OpenReader() {
  std::lock_guard lock(readerMutex_);
  damaged_ = false;
  return reader_.Open(path_, SqliteDb::Mode::ReadOnly);
}

bool TileStore::StartAfresh(const std::string& reason) {
  db_.Close();
  {
    std::lock_guard lock(readerMutex_);
    reader_.Close();
  }
  {
    std::lock_guard lock(usedMutex_);
    used_.clear();
  }
  // The next free name beside it, so that nothing earlier moved aside is lost.
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path_ + ".damaged-" + std::to_string(n);
    std::error_code error;
    if (!fs::exists(aside, error) && !fs::is_symlink(aside, error)) break;
  }
  if (::rename(path_.c_str(), aside.c_str()) != 0) {
    problem_ = path_ + ": " + reason + "; it cannot be moved aside: " + std::strerror(errno);
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    ::rename((path_ + suffix).c_str(), (aside + suffix).c_str());
  }
  movedAside_ = aside;
  problem_ = reason;
  std::string again;
  if (OpenFile(&again)) return OpenReader();
  problem_ = again.empty() ? db_.LastError() : again;
  db_.Close();
  return false;
}

void TileStore::RecoverFrom(int code) {
  std::string reason;
  if (IsDamage(code)) {
    reason = db_.LastError();
  } else if (damaged_) {
    std::lock_guard lock(readerMutex_);
    reason = damageSeen_.empty() ? "the file is damaged" : damageSeen_;
  }
  if (!reason.empty()) StartAfresh(reason);
}

TileStore::~TileStore() {
  std::lock_guard lock(mutex_);
  WriteUse();
}

void TileStore::WriteUse() {
  std::map<TileKey, int64_t> used;
  {
    std::lock_guard lock(usedMutex_);
    used.swap(used_);
  }
  if (used.empty() || !db_.IsOpen()) return;
  SqliteTransaction transaction(db_);
  SqliteStatement touch = db_.Prepare(
      "UPDATE tiles SET last_used = max(last_used, ?4) WHERE zoom_level = ?1 AND "
      "tile_column = ?2 AND tile_row = ?3");
  for (const auto& [key, when] : used) {
    touch.Bind(1, int64_t{key.z});
    touch.Bind(2, int64_t{key.x});
    touch.Bind(3, int64_t{TmsRow(key)});
    touch.Bind(4, when);
    touch.Step();
    touch.Reset();
  }
  touch = SqliteStatement();
  transaction.Commit();
}

void TileStore::UseSource(const std::string& source) {
  std::lock_guard lock(mutex_);
  SqliteStatement find = db_.Prepare("SELECT value FROM metadata WHERE name = 'kv_source'");
  const bool known = find.Step() == SQLITE_ROW;
  if (known && find.Text(0) == source) return;
  find = SqliteStatement();
  SqliteTransaction transaction(db_);
  if (!transaction.Open()) return;
  if (known) db_.Execute("DELETE FROM tiles");
  SqliteStatement save = db_.Prepare(
      "INSERT INTO metadata(name, value) VALUES ('kv_source', ?1) "
      "ON CONFLICT(name) DO UPDATE SET value = ?1");
  save.Bind(1, source);
  if (save.Step() == SQLITE_DONE) transaction.Commit();
}

std::optional<StoredTile> TileStore::Find(const TileKey& key, int64_t nowMs) {
  // Reads only, on a connection of its own: a writer (this program's fetches, another
  // program's import) never holds it up. The use is written with the next change.
  std::lock_guard lock(readerMutex_);
  if (!reader_.IsOpen() || damaged_) return std::nullopt;
  // A map the user added comes first, the one added last first of all.
  SqliteStatement offline = reader_.Prepare(
      "SELECT tile_data FROM offline_tiles WHERE zoom_level = ?1 AND tile_column = ?2 "
      "AND tile_row = ?3 ORDER BY map DESC LIMIT 1");
  offline.Bind(1, int64_t{key.z});
  offline.Bind(2, int64_t{key.x});
  offline.Bind(3, int64_t{TmsRow(key)});
  size_t size = 0;
  int step = offline.Step();
  if (step == SQLITE_ROW) {
    StoredTile tile;
    const uint8_t* data = offline.Blob(0, &size);
    tile.data.assign(data, data + size);
    tile.offlineMap = true;
    return tile;
  }
  if (step == SQLITE_DONE) {
    SqliteStatement cached = reader_.Prepare(
        "SELECT etag, last_modified, expires, tile_data FROM tiles WHERE zoom_level = ?1 AND "
        "tile_column = ?2 AND tile_row = ?3");
    cached.Bind(1, int64_t{key.z});
    cached.Bind(2, int64_t{key.x});
    cached.Bind(3, int64_t{TmsRow(key)});
    step = cached.Step();
    if (step == SQLITE_ROW) {
      StoredTile tile;
      tile.validators = {cached.Text(0), cached.Text(1), cached.Int(2)};
      const uint8_t* data = cached.Blob(3, &size);
      tile.data.assign(data, data + size);
      std::lock_guard used(usedMutex_);
      int64_t& when = used_[key];
      when = std::max(when, nowMs);
      return tile;
    }
  }
  if (step != SQLITE_DONE && IsDamage(reader_.LastCode())) {
    // Moved aside by the next change, which holds the writer.
    damageSeen_ = reader_.LastError();
    damaged_ = true;
  }
  return std::nullopt;
}

bool TileStore::Put(const TileKey& key, const std::vector<uint8_t>& data,
                    const TileValidators& validators, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  if (damaged_) RecoverFrom(SQLITE_OK);
  if (!db_.IsOpen() || static_cast<int64_t>(data.size()) > quota_) return false;
  // The uses since the last change count for the eviction below.
  WriteUse();
  int failure = SQLITE_OK;
  {
    SqliteTransaction transaction(db_);
    if (!transaction.Open()) return false;
    SqliteStatement save = db_.Prepare(
        "INSERT INTO tiles(zoom_level, tile_column, tile_row, etag, last_modified, expires, "
        "stored, last_used, size, tile_data) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7, ?8, ?9) "
        "ON CONFLICT(zoom_level, tile_column, tile_row) DO UPDATE SET etag = ?4, "
        "last_modified = ?5, expires = ?6, stored = ?7, last_used = ?7, size = ?8, "
        "tile_data = ?9");
    save.Bind(1, int64_t{key.z});
    save.Bind(2, int64_t{key.x});
    save.Bind(3, int64_t{TmsRow(key)});
    save.Bind(4, validators.etag);
    save.Bind(5, validators.lastModified);
    save.Bind(6, validators.expiresMs);
    save.Bind(7, nowMs);
    save.Bind(8, static_cast<int64_t>(data.size()));
    save.BindBlob(9, data.data(), data.size());
    if (save.Step() == SQLITE_DONE) {
      save = SqliteStatement();
      if (EvictAboveQuota() && transaction.Commit()) return true;
    }
    failure = db_.LastCode();
  }
  RecoverFrom(failure);
  return false;
}

bool TileStore::Refresh(const TileKey& key, const TileValidators& validators, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen()) return false;
  // A 304 may leave out the validators; the stored ones then stay.
  SqliteStatement refresh = db_.Prepare(
      "UPDATE tiles SET expires = ?4, stored = ?5, last_used = ?5, "
      "etag = CASE WHEN ?6 = '' THEN etag ELSE ?6 END, "
      "last_modified = CASE WHEN ?7 = '' THEN last_modified ELSE ?7 END "
      "WHERE zoom_level = ?1 AND tile_column = ?2 AND tile_row = ?3");
  refresh.Bind(1, int64_t{key.z});
  refresh.Bind(2, int64_t{key.x});
  refresh.Bind(3, int64_t{TmsRow(key)});
  refresh.Bind(4, validators.expiresMs);
  refresh.Bind(5, nowMs);
  refresh.Bind(6, validators.etag);
  refresh.Bind(7, validators.lastModified);
  return refresh.Step() == SQLITE_DONE;
}

int64_t TileStore::CachedBytes() {
  int64_t bytes = 0;
  return db_.QueryInt("SELECT bytes FROM cache_size", &bytes) ? bytes : 0;
}

bool TileStore::EvictAboveQuota() {
  int64_t excess = CachedBytes() - quota_;
  if (excess <= 0) return true;
  // The least recently used first, until the rest fits.
  SqliteStatement oldest = db_.Prepare("SELECT rowid, size FROM tiles ORDER BY last_used, rowid");
  std::vector<int64_t> rows;
  while (excess > 0 && oldest.Step() == SQLITE_ROW) {
    rows.push_back(oldest.Int(0));
    excess -= oldest.Int(1);
  }
  oldest = SqliteStatement();
  SqliteStatement remove = db_.Prepare("DELETE FROM tiles WHERE rowid = ?1");
  for (int64_t row : rows) {
    remove.Bind(1, row);
    if (remove.Step() != SQLITE_DONE) return false;
    remove.Reset();
  }
  return true;
}

TileStoreStats TileStore::Stats() {
  std::lock_guard lock(mutex_);
  TileStoreStats stats;
  if (!db_.IsOpen()) return stats;
  WriteUse();
  SqliteStatement zooms = db_.Prepare(
      "SELECT zoom_level, count(*), sum(size), min(stored), max(stored) FROM tiles "
      "GROUP BY zoom_level ORDER BY zoom_level");
  while (zooms.Step() == SQLITE_ROW) {
    stats.tilesPerZoom[static_cast<int>(zooms.Int(0))] = zooms.Int(1);
    stats.tiles += zooms.Int(1);
    stats.bytes += zooms.Int(2);
    const int64_t oldest = zooms.Int(3), newest = zooms.Int(4);
    if (stats.oldestMs == 0 || oldest < stats.oldestMs) stats.oldestMs = oldest;
    if (newest > stats.newestMs) stats.newestMs = newest;
  }
  db_.QueryInt("SELECT count(*) FROM offline_maps", &stats.offlineMaps);
  db_.QueryInt("SELECT count(*) FROM offline_tiles", &stats.offlineTiles);
  std::error_code error;
  for (const char* suffix : {"", "-wal"}) {
    const auto size = fs::file_size(path_ + suffix, error);
    if (!error) stats.fileBytes += static_cast<int64_t>(size);
  }
  return stats;
}

int64_t TileStore::Clear(std::optional<int64_t> beforeMs) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen()) return -1;
  SqliteStatement remove = db_.Prepare("DELETE FROM tiles WHERE stored < ?1");
  remove.Bind(1, beforeMs.value_or(std::numeric_limits<int64_t>::max()));
  if (remove.Step() != SQLITE_DONE) return -1;
  const int64_t removed = sqlite3_changes64(db_.Handle());
  // Give the space back to the system once the cache is empty.
  if (!beforeMs) db_.Execute("PRAGMA wal_checkpoint(TRUNCATE); VACUUM");
  return removed;
}

std::vector<OfflineMap> TileStore::OfflineMaps() {
  std::lock_guard lock(readerMutex_);
  std::vector<OfflineMap> maps;
  SqliteStatement list = reader_.Prepare(
      "SELECT id, name, attribution, min_zoom, max_zoom, west, south, east, north, tiles "
      "FROM offline_maps ORDER BY id");
  while (list.Step() == SQLITE_ROW) {
    maps.push_back({list.Int(0), list.Text(1), list.Text(2), static_cast<int>(list.Int(3)),
                    static_cast<int>(list.Int(4)), list.Real(5), list.Real(6), list.Real(7),
                    list.Real(8), list.Int(9)});
  }
  return maps;
}

std::string MovedAsideText(const TileStore& store) {
  if (store.MovedAside().empty()) return "";
  return LoadText(kTextTileStoreMovedAside) + store.MovedAside() + "\n" + store.Problem();
}

}  // namespace kv
