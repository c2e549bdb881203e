/*
 * Keeps map tiles in one SQLite file laid out as MBTiles. Cached tiles are evicted to a byte
 * quota, least recently used first; the offline maps a user added are never evicted. Open reads
 * the file's header and stamp (Inspect), sorts the file into a StoreKind (Classify), then uses it,
 * creates it, refuses it or moves it aside (Act). Writes go through db_ under mutex_. Lookups go
 * through a second, read-only connection reader_ under readerMutex_ and record each use in used_,
 * which WriteUse writes out before the next change. Where both locks are held, mutex_ is taken
 * first; damage seen while finding or putting a tile leads to RecoverFrom.
 */
#include "tiles/tile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "link/app_settings.h"
#include "link/string_table.h"
#include "tiles/tile_settings.h"
#include "tiles/tile_texts.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kStoreApplicationId = 0x4B565453;  // "KVTS", 1263948883 in the schema
constexpr int64_t kStoreSchemaVersion = 1;
// The 16 bytes that every SQLite file begins with, the closing null included; ReadHeader compares
// all of them.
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

// MBTiles counts rows from the south (TMS), so y is flipped within the zoom's 2^z rows: at zoom 2,
// y 0 becomes row 3 and y 3 becomes row 0.
int TmsRow(const TileKey& key) { return (1 << key.z) - 1 - key.y; }

bool IsDamage(int code) {
  // Only the primary code counts. Extended codes carry SQLITE_CORRUPT or SQLITE_NOTADB in their
  // low byte, so damage is told apart from a busy or locked file.
  code &= 0xFF;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// An SQLite header is 100 bytes; the application id is its 4 bytes at 68, most significant
// first.
constexpr size_t kHeaderSize = 100;
constexpr size_t kApplicationIdAt = 68;

// The start of the file at `path`, read without opening anything that could block (a FIFO);
// false with `error` when it cannot be read.
bool ReadHeader(const std::string& path, StoreHeader* header, int* error) {
  *header = StoreHeader{};
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // A missing file is not an error: present stays false, and Classify calls it Empty.
    if (errno == ENOENT) return true;
    *error = errno;
    return false;
  }
  // An empty file is treated like a missing one, so it can be created in place.
  if (info.st_size == 0) return true;
  header->present = true;
  // O_NONBLOCK keeps the open from waiting for a FIFO's writer, and O_NOCTTY keeps a terminal from
  // becoming the controlling one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *error = errno;
    return false;
  }
  uint8_t bytes[kHeaderSize] = {};
  const ssize_t got = ::read(fd, bytes, sizeof bytes);
  *error = got < 0 ? errno : 0;
  ::close(fd);
  if (got < 0) return false;
  // A file shorter than the 16-byte magic cannot be SQLite.
  header->sqlite = got >= static_cast<ssize_t>(sizeof kSqliteHeader) &&
                   std::memcmp(bytes, kSqliteHeader, sizeof kSqliteHeader) == 0;
  // The id is read only from a whole 100-byte header; after a shorter read it stays 0, which never
  // equals the store's own id.
  if (got == sizeof bytes) {
    for (size_t i = 0; i < 4; ++i) {
      header->applicationId = header->applicationId << 8 | bytes[kApplicationIdAt + i];
    }
  }
  return true;
}

// The reason given for a file of `kind`.
std::string ReasonOf(StoreKind kind, const StoreHeader& header, const StoreStamp& stamp) {
  switch (kind) {
    case StoreKind::Foreign:
      if (!header.sqlite) return "the file is not an SQLite database";
      // For an SQLite file whose stamp could not be read, the read's own error is the reason.
      return stamp.read ? "the database belongs to another program" : stamp.problem;
    case StoreKind::Newer:
      return "schema version " + std::to_string(stamp.version) + ", this program reads up to " +
             std::to_string(kStoreSchemaVersion);
    case StoreKind::Damaged:
      if (!stamp.problem.empty()) return stamp.problem;
      return "schema version " + std::to_string(stamp.version);
    case StoreKind::Usable:
    case StoreKind::Empty:
      break;
  }
  return "";
}

}  // namespace

std::string TileStorePath() {
  // The setting wins. Otherwise the XDG cache folder is used when it is set and non-empty, else
  // the cache folder under HOME, or under the working folder when HOME is unset.
  if (std::string path = AppSetting(kSettingTileStore); !path.empty()) return path;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
    return std::string(cache) + "/kvconfig/tiles.sqlite";
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.cache/kvconfig/tiles.sqlite";
}

int64_t TileStoreQuota() {
  const std::string text = AppSetting(kSettingTileStoreMb);
  char* end = nullptr;
  errno = 0;
  const long long mb = std::strtoll(text.c_str(), &end, 10);
  // A value that is unset, not wholly a number, negative or above 2^30 MB gives the default of
  // 1024 MB. Trailing text such as "500 " also gives the default, while "500" gives 524,288,000
  // bytes.
  if (text.empty() || *end != '\0' || errno != 0 || mb < 0 || mb > (int64_t{1} << 30)) {
    return int64_t{1024} * 1024 * 1024;
  }
  return static_cast<int64_t>(mb) * 1024 * 1024;
}

StoreKind Classify(const StoreHeader& header, const StoreStamp& stamp) {
  if (!header.present) return StoreKind::Empty;
  if (!header.sqlite) return StoreKind::Foreign;
  // Unreadable: only the header's own stamp can tell whose it is.
  if (!stamp.read) {
    // Only the header's id can tell whether an unreadable file is the program's own, damaged, or
    // someone else's.
    return header.applicationId == kStoreApplicationId ? StoreKind::Damaged : StoreKind::Foreign;
  }
  // An SQLite file with no stamp and no tables is a database nobody has filled yet, so the store
  // may be created in it.
  if (stamp.applicationId == 0 && stamp.version == 0 && stamp.tables == 0) return StoreKind::Empty;
  if (stamp.applicationId != kStoreApplicationId) return StoreKind::Foreign;
  if (stamp.version > kStoreSchemaVersion) return StoreKind::Newer;
  // An older schema version or an unsound check counts as damage to the program's own store, not
  // as a foreign file.
  if (stamp.version != kStoreSchemaVersion || !stamp.sound) return StoreKind::Damaged;
  return StoreKind::Usable;
}

TileStore::TileStore(int64_t quotaBytes) : quota_(quotaBytes) {}

// Each call starts over: kind, problem and moved-aside path are reset, and Inspect closes the
// earlier connections. On false, Problem() says what failed and Kind() tells how the file was
// judged.
bool TileStore::Open(const std::string& path, Access access, Check check) {
  std::lock_guard lock(mutex_);
  path_ = path;
  readOnly_ = access == Access::Read;
  kind_ = StoreKind::Empty;
  movedAside_.clear();
  problem_.clear();
  struct stat info {};
  // A path that does not exist passes this test and is handled as Empty.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    // A folder or a device is nothing to move aside: the user named the wrong thing.
    problem_ = "not a regular file";
    return false;
  }
  StoreHeader header;
  StoreStamp stamp;
  if (!Inspect(check, &header, &stamp)) return false;
  kind_ = Classify(header, stamp);
  // Only a file that is refused or damaged carries a reason, which Act passes on as Problem().
  if (kind_ != StoreKind::Usable && kind_ != StoreKind::Empty) {
    stamp.problem = ReasonOf(kind_, header, stamp);
  }
  return Act(kind_, access, stamp);
}

// Returns false only when the file cannot be examined at all. A damaged database still returns
// true, with the damage in stamp->problem, so that Classify and Act can decide what to do.
bool TileStore::Inspect(Check check, StoreHeader* header, StoreStamp* stamp) {
  CloseAll();
  int error = 0;
  if (!ReadHeader(path_, header, &error)) {
    problem_ = std::strerror(error);
    return false;
  }
  // A missing, empty or non-SQLite file needs no look inside the database.
  if (!header->present || !header->sqlite) return true;
  // Looked at read-only: nothing of a file that may be another's is changed by the look.
  if (!db_.Open(path_, SqliteDb::Mode::ReadOnly)) {
    problem_ = db_.LastError();
    db_.Close();
    return false;
  }
  SqliteStatement read = db_.Prepare(
      "SELECT (SELECT application_id FROM pragma_application_id()), "
      "(SELECT user_version FROM pragma_user_version()), (SELECT count(*) FROM sqlite_schema)");
  // Damage on this first read leaves stamp->read false, so Classify falls back on the header's id;
  // any other error stops the open.
  if (read.Step() != SQLITE_ROW) {
    if (!IsDamage(db_.LastCode())) {
      problem_ = db_.LastError();
      db_.Close();
      return false;
    }
    stamp->problem = db_.LastError();
    return true;
  }
  stamp->read = true;
  stamp->applicationId = read.Int(0);
  stamp->version = read.Int(1);
  stamp->tables = read.Int(2);
  read = SqliteStatement();
  // The full check runs only on the program's own store; another's file is judged by its stamp
  // alone. Each line quick_check gives other than "ok" is kept, one per line.
  if (check == Check::Full && stamp->applicationId == kStoreApplicationId) {
    SqliteStatement verdict = db_.Prepare("PRAGMA quick_check");
    int step;
    std::string problems;
    while ((step = verdict.Step()) == SQLITE_ROW) {
      if (verdict.Text(0) != "ok") problems += (problems.empty() ? "" : "\n") + verdict.Text(0);
    }
    // A check that stops on damage is itself a verdict: the store is unsound, with that error as
    // its problem.
    if (step != SQLITE_DONE) {
      if (!IsDamage(db_.LastCode())) {
        problem_ = db_.LastError();
        db_.Close();
        return false;
      }
      problems = db_.LastError();
    }
    stamp->sound = problems.empty();
    stamp->problem = problems;
  }
  return true;
}

bool TileStore::Act(StoreKind kind, Access access, const StoreStamp& stamp) {
  // Every break in the switch falls through to the end, where db_'s last error becomes the problem
  // and all connections are closed.
  switch (kind) {
    case StoreKind::Usable:
      if (access == Access::Write) {
        db_.Close();
        // The read-only connection used for the look is replaced by a read-write one.
        if (!db_.Open(path_)) break;
        // NORMAL in WAL mode keeps each commit whole; a tile lost to a power cut is fetched
        // again.
        if (!db_.ExecuteWaiting("PRAGMA journal_mode = WAL") ||
            !db_.Execute("PRAGMA synchronous = NORMAL")) {
          // Damage found while switching to WAL is handled like damage found by the check.
          if (IsDamage(db_.LastCode())) return StartAfresh(db_.LastError());
          break;
        }
      }
      // Even a store opened for writing serves its lookups through the second connection.
      if (OpenReader()) return true;
      break;
    case StoreKind::Empty:
      // Nothing is created for reading: a missing or empty store reads as holding no tiles.
      if (access == Access::Read) {
        CloseAll();
        return true;
      }
      if (CreateSchema() && OpenReader()) return true;
      break;
    case StoreKind::Foreign:
    case StoreKind::Newer:
      // Someone else's file, or a newer program's store: left exactly as it is.
      CloseAll();
      problem_ = stamp.problem;
      return false;
    case StoreKind::Damaged:
      // Only a writer moves a damaged store aside; a reader leaves the file alone and fails.
      if (access == Access::Write) return StartAfresh(stamp.problem);
      CloseAll();
      problem_ = stamp.problem;
      return false;
  }
  problem_ = db_.LastError();
  CloseAll();
  return false;
}

// Creates the store at path_ (and its folder) when it holds nothing yet.
bool TileStore::CreateSchema() {
  db_.Close();
  std::error_code error;
  const fs::path folder = fs::path(path_).parent_path();
  // A folder that cannot be made shows up as a failure of the open below.
  if (!folder.empty()) fs::create_directories(folder, error);
  if (!db_.Open(path_) || !db_.ExecuteWaiting("PRAGMA journal_mode = WAL") ||
      !db_.Execute("PRAGMA synchronous = NORMAL")) {
    return false;
  }
  // Another program may be creating it at the same moment: the check is made again once this
  // one holds the write lock.
  SqliteTransaction transaction(db_);
  int64_t count = 0;
  if (!transaction.Open() || !db_.QueryInt("SELECT count(*) FROM sqlite_schema", &count)) {
    return false;
  }
  // The schema is written only into an empty database, so a store another program made in the
  // meantime is used as it is.
  if (count == 0 && !db_.Execute(kSchema)) return false;
  return transaction.Commit();
}

bool TileStore::OpenReader() {
  std::lock_guard lock(readerMutex_);
  // The reader is opened only once the file exists with its schema, which is why every successful
  // path in Act calls this last.
  return reader_.Open(path_, SqliteDb::Mode::ReadOnly);
}

void TileStore::CloseAll() {
  db_.Close();
  {
    std::lock_guard lock(readerMutex_);
    reader_.Close();
  }
  std::lock_guard lock(usedMutex_);
  // Uses not yet written are dropped with the connections, so none of them can later be written
  // into a different file.
  used_.clear();
}

// On success Problem() keeps the reason and MovedAside() the new name, so the user can be told.
bool TileStore::StartAfresh(const std::string& reason) {
  CloseAll();
  // The next free name beside it, so that nothing earlier moved aside is lost.
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path_ + ".damaged-" + std::to_string(n);
    std::error_code error;
    // A dangling link also counts as taken, because exists follows links and would not see it.
    // Example: if "tiles.sqlite.damaged-1" exists, the file becomes "tiles.sqlite.damaged-2".
    if (!fs::exists(aside, error) && !fs::is_symlink(aside, error)) break;
  }
  // When the rename fails, nothing new is created: the damaged file stays and the store stays
  // closed.
  if (::rename(path_.c_str(), aside.c_str()) != 0) {
    kind_ = StoreKind::Damaged;
    problem_ = reason + "; it cannot be moved aside: " + std::strerror(errno);
    return false;
  }
  // The WAL and shared-memory files move with it; a failure here is ignored, since those files may
  // not exist.
  for (const char* suffix : {"-wal", "-shm"}) {
    ::rename((path_ + suffix).c_str(), (aside + suffix).c_str());
  }
  movedAside_ = aside;
  problem_ = reason;
  kind_ = StoreKind::Empty;
  if (CreateSchema() && OpenReader()) return true;
  problem_ = db_.LastError();
  CloseAll();
  return false;
}

void TileStore::RecoverFrom(int code, const std::string& problem) {
  // Runs with mutex_ held. Codes other than damage, such as a busy file, are left alone.
  if (!IsDamage(code)) return;
  // The file is looked at again: only the program's own store, damaged, is moved aside.
  StoreHeader header;
  StoreStamp stamp;
  if (!Inspect(Check::Quick, &header, &stamp)) return;
  // The operation has already met damage, so the stamp is marked unsound even though the quick
  // look checks nothing. The program's own store of the current version is therefore classed
  // Damaged.
  stamp.sound = false;
  if (stamp.problem.empty()) stamp.problem = problem;
  kind_ = Classify(header, stamp);
  if (kind_ != StoreKind::Usable && kind_ != StoreKind::Empty) {
    stamp.problem = ReasonOf(kind_, header, stamp);
  }
  // Reacts with the access of the last Open: a writer moves the file aside, while a reader is left
  // closed.
  Act(kind_, readOnly_ ? Access::Read : Access::Write, stamp);
}

void TileStore::RecoverFromRead(const std::string& problem) {
  std::lock_guard lock(mutex_);
  // This is Find's way into recovery; it takes mutex_ only after Find has given up readerMutex_.
  RecoverFrom(SQLITE_CORRUPT, problem);
}

bool TileStore::FromSource(const std::optional<std::string>& source) const {
  // A call that names no source is unconditional; otherwise the tile must come from the source set
  // by UseSource.
  return !source || source == source_;
}

TileStore::~TileStore() {
  std::lock_guard lock(mutex_);
  // Uses recorded since the last change are written before the store is gone.
  WriteUse();
}

void TileStore::WriteUse() {
  std::map<TileKey, int64_t> used;
  {
    std::lock_guard lock(usedMutex_);
    // The map is swapped out under usedMutex_ alone, so Find keeps recording while the rows are
    // written.
    used.swap(used_);
  }
  if (used.empty() || !db_.IsOpen()) return;
  SqliteTransaction transaction(db_);
  SqliteStatement touch = db_.Prepare(
      "UPDATE tiles SET last_used = max(last_used, ?4) WHERE zoom_level = ?1 AND "
      "tile_column = ?2 AND tile_row = ?3");
  // max() keeps a later write from moving a tile's last use back. A failed update is not checked;
  // last_used only orders eviction.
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

// Records the tile template that the cached tiles came from. When a different template was
// recorded earlier, every cached tile is deleted in the same transaction that records the new one;
// offline-map tiles stay. The first template recorded deletes nothing.
void TileStore::UseSource(const std::string& source) {
  std::lock_guard lock(mutex_);
  source_ = source;
  // A closed or read-only store only remembers the source in memory.
  if (!db_.IsOpen() || readOnly_) return;
  SqliteStatement find = db_.Prepare("SELECT value FROM metadata WHERE name = 'kv_source'");
  const bool known = find.Step() == SQLITE_ROW;
  if (known && find.Text(0) == source) return;
  // The read is ended before the transaction opens on the same connection.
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
  std::unique_lock lock(readerMutex_);
  if (!reader_.IsOpen()) return std::nullopt;
  // A map the user added comes first, the one added last first of all.
  SqliteStatement offline = reader_.Prepare(
      "SELECT tile_data FROM offline_tiles WHERE zoom_level = ?1 AND tile_column = ?2 "
      "AND tile_row = ?3 ORDER BY map DESC LIMIT 1");
  offline.Bind(1, int64_t{key.z});
  offline.Bind(2, int64_t{key.x});
  offline.Bind(3, int64_t{TmsRow(key)});
  size_t size = 0;
  // The first step's result carries on to the damage check below when it is neither a row nor
  // done.
  int step = offline.Step();
  if (step == SQLITE_ROW) {
    StoredTile tile;
    const uint8_t* data = offline.Blob(0, &size);
    tile.data.assign(data, data + size);
    // An offline tile carries no validators; the service answers it whatever its expiry.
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
      // Only cached tiles have their use recorded, since only they are ever evicted.
      std::lock_guard used(usedMutex_);
      int64_t& when = used_[key];
      // A lookup with an earlier time keeps the later one already recorded.
      when = std::max(when, nowMs);
      return tile;
    }
  }
  // Only damage leads to recovery. A busy or locked read just answers nothing, and the service
  // then asks the server.
  if (step != SQLITE_DONE && IsDamage(reader_.LastCode())) {
    // The writer's lock comes first: the reader's is let go before the recovery takes both.
    const std::string problem = reader_.LastError();
    lock.unlock();
    RecoverFromRead(problem);
  }
  return std::nullopt;
}

// Stores or replaces a cached tile and then evicts down to the quota, all in one transaction, so
// the rows and the triggers' byte total change together. Returns false when the tile was not
// stored.
bool TileStore::Put(const TileKey& key, const std::vector<uint8_t>& data,
                    const TileValidators& validators, int64_t nowMs,
                    const std::optional<std::string>& source) {
  std::lock_guard lock(mutex_);
  // A picture larger than the whole quota could never stay, so it is not written at all.
  if (!db_.IsOpen() || readOnly_ || !FromSource(source) ||
      static_cast<int64_t>(data.size()) > quota_) {
    return false;
  }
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
      // The new row's last_used is now, so tiles used earlier are evicted first.
      if (EvictAboveQuota() && transaction.Commit()) return true;
    }
    // The failing code is read inside the block. Recovery runs after the transaction's scope has
    // closed, because it may close or move the file.
    failure = db_.LastCode();
  }
  RecoverFrom(failure, db_.LastError());
  return false;
}

bool TileStore::Refresh(const TileKey& key, const TileValidators& validators, int64_t nowMs,
                        const std::optional<std::string>& source) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen() || readOnly_ || !FromSource(source)) return false;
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
  // Also true when no row matched, for example when the tile was evicted in the meantime.
  return refresh.Step() == SQLITE_DONE;
}

int64_t TileStore::CachedBytes() {
  int64_t bytes = 0;
  // Gives 0 when the total cannot be read, in which case EvictAboveQuota evicts nothing.
  return db_.QueryInt("SELECT bytes FROM cache_size", &bytes) ? bytes : 0;
}

bool TileStore::EvictAboveQuota() {
  // Example: with a quota of 100 and a total of 130, the excess is 30. Rows of 10 and then 25
  // bytes bring it to -5, and both rows are deleted.
  int64_t excess = CachedBytes() - quota_;
  if (excess <= 0) return true;
  // The least recently used first, until the rest fits.
  SqliteStatement oldest = db_.Prepare("SELECT rowid, size FROM tiles ORDER BY last_used, rowid");
  std::vector<int64_t> rows;
  while (excess > 0 && oldest.Step() == SQLITE_ROW) {
    rows.push_back(oldest.Int(0));
    excess -= oldest.Int(1);
  }
  // Row ids are gathered first and the select is ended before any delete runs on the same
  // connection.
  oldest = SqliteStatement();
  SqliteStatement remove = db_.Prepare("DELETE FROM tiles WHERE rowid = ?1");
  for (int64_t row : rows) {
    remove.Bind(1, row);
    if (remove.Step() != SQLITE_DONE) return false;
    remove.Reset();
  }
  return true;
}

std::optional<TileStoreStats> TileStore::Stats() {
  std::lock_guard lock(mutex_);
  TileStoreStats stats;
  // Nothing to read: no store yet (a reader creates none).
  if (readOnly_ && kind_ == StoreKind::Empty && !db_.IsOpen()) return stats;
  if (!db_.IsOpen()) return std::nullopt;
  WriteUse();
  SqliteStatement zooms = db_.Prepare(
      "SELECT zoom_level, count(*), sum(size), min(stored), max(stored) FROM tiles "
      "GROUP BY zoom_level ORDER BY zoom_level");
  int step;
  while ((step = zooms.Step()) == SQLITE_ROW) {
    stats.tilesPerZoom[static_cast<int>(zooms.Int(0))] = zooms.Int(1);
    stats.tiles += zooms.Int(1);
    stats.bytes += zooms.Int(2);
    const int64_t oldest = zooms.Int(3), newest = zooms.Int(4);
    // An oldestMs of 0 means none yet, so the first zoom's minimum always takes its place.
    if (stats.oldestMs == 0 || oldest < stats.oldestMs) stats.oldestMs = oldest;
    if (newest > stats.newestMs) stats.newestMs = newest;
  }
  // Pages that cannot be read are told, never counted as no tiles.
  if (step != SQLITE_DONE ||
      !db_.QueryInt("SELECT count(*) FROM offline_maps", &stats.offlineMaps) ||
      !db_.QueryInt("SELECT count(*) FROM offline_tiles", &stats.offlineTiles)) {
    problem_ = db_.LastError();
    // Damage seen here only changes the kind; recovery waits for the next Open.
    if (IsDamage(db_.LastCode())) kind_ = StoreKind::Damaged;
    return std::nullopt;
  }
  std::error_code error;
  // The file size counts the main file and its WAL, which may hold changes not yet checkpointed. A
  // missing file adds nothing.
  for (const char* suffix : {"", "-wal"}) {
    const auto size = fs::file_size(path_ + suffix, error);
    if (!error) stats.fileBytes += static_cast<int64_t>(size);
  }
  return stats;
}

// Deletes the cached tiles stored before beforeMs, or all of them when it is not given; offline
// maps stay. Returns the count deleted, or -1 when the store is closed or the delete fails.
int64_t TileStore::Clear(std::optional<int64_t> beforeMs) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen()) return -1;
  SqliteStatement remove = db_.Prepare("DELETE FROM tiles WHERE stored < ?1");
  remove.Bind(1, beforeMs.value_or(std::numeric_limits<int64_t>::max()));
  if (remove.Step() != SQLITE_DONE) return -1;
  // The count is that of the DELETE just run, taken before the checkpoint and VACUUM below.
  const int64_t removed = sqlite3_changes64(db_.Handle());
  // Give the space back to the system once the cache is empty.
  if (!beforeMs) db_.Execute("PRAGMA wal_checkpoint(TRUNCATE); VACUUM");
  return removed;
}

// Lists maps in id order, each with its tiles' total bytes, through the reader connection. The
// list is empty when no reader is open; ChooseOfflineMap numbers maps in this order.
std::vector<OfflineMap> TileStore::OfflineMaps() {
  std::lock_guard lock(readerMutex_);
  std::vector<OfflineMap> maps;
  if (!reader_.IsOpen()) return maps;
  SqliteStatement list = reader_.Prepare(
      "SELECT id, name, attribution, min_zoom, max_zoom, west, south, east, north, tiles, "
      "(SELECT coalesce(sum(length(tile_data)), 0) FROM offline_tiles WHERE map = m.id) "
      "FROM offline_maps AS m ORDER BY id");
  while (list.Step() == SQLITE_ROW) {
    maps.push_back({list.Int(0), list.Text(1), list.Text(2), static_cast<int>(list.Int(3)),
                    static_cast<int>(list.Int(4)), list.Real(5), list.Real(6), list.Real(7),
                    list.Real(8), list.Int(9), list.Int(10)});
  }
  return maps;
}

bool TileStore::RemoveOfflineMap(int64_t id) {
  std::lock_guard lock(mutex_);
  if (!db_.IsOpen() || readOnly_) return false;
  {
    SqliteTransaction transaction(db_);
    if (!transaction.Open()) return false;
    SqliteStatement tiles = db_.Prepare("DELETE FROM offline_tiles WHERE map = ?1");
    tiles.Bind(1, id);
    SqliteStatement map = db_.Prepare("DELETE FROM offline_maps WHERE id = ?1");
    map.Bind(1, id);
    if (tiles.Step() != SQLITE_DONE || map.Step() != SQLITE_DONE) return false;
    // The change count is that of the map delete: 0 means no map has that id, so false is returned
    // and the tile deletes are not committed.
    if (sqlite3_changes64(db_.Handle()) == 0 || !transaction.Commit()) return false;
  }
  // A map may hold most of the file: its space goes back to the system.
  db_.Execute("PRAGMA wal_checkpoint(TRUNCATE); VACUUM");
  return true;
}

namespace {

// "12.5000 E" or "3.2500 S": a coordinate of an area's edge.
std::string EdgeText(double degrees, char positive, char negative) {
  char text[32];
  // The sign becomes a letter: -3.25 with 'N' and 'S' gives "3.2500 S".
  std::snprintf(text, sizeof text, "%.4f %c", degrees < 0 ? -degrees : degrees,
                degrees < 0 ? negative : positive);
  return text;
}

}  // namespace

std::string OfflineMapAreaText(const OfflineMap& map) {
  return EdgeText(map.west, 'E', 'W') + " to " + EdgeText(map.east, 'E', 'W') + ", " +
         EdgeText(map.south, 'N', 'S') + " to " + EdgeText(map.north, 'N', 'S');
}

const OfflineMap* ChooseOfflineMap(const std::vector<OfflineMap>& maps,
                                   const std::string& nameOrNumber) {
  // A name match wins over a number, so a map named "2" is found by its name first.
  for (const OfflineMap& map : maps) {
    if (map.name == nameOrNumber) return &map;
  }
  // Otherwise a plain decimal of at most 9 digits picks the map at that 1-based place in the list;
  // the length limit keeps stoul in range.
  if (nameOrNumber.empty() || nameOrNumber.size() > 9 ||
      nameOrNumber.find_first_not_of("0123456789") != std::string::npos) {
    return nullptr;
  }
  const size_t number = std::stoul(nameOrNumber);
  // "0", or a number past the end of the list, chooses nothing.
  return number >= 1 && number <= maps.size() ? &maps[number - 1] : nullptr;
}

std::string MovedAsideText(const TileStore& store) {
  // No text is given unless this opening moved a file aside.
  if (store.MovedAside().empty()) return "";
  return TileText(kTextTileStoreMovedAside) + store.MovedAside() + "\n" + store.Problem();
}

std::string StoreProblemText(const TileStore& store) {
  TileTextId id = kTextTileStoreFailed;
  // Usable and Empty keep the general failure text; the path and the problem follow on their own
  // lines.
  switch (store.Kind()) {
    case StoreKind::Foreign:
      id = kTextTileStoreForeign;
      break;
    case StoreKind::Newer:
      id = kTextTileStoreNewer;
      break;
    case StoreKind::Damaged:
      id = kTextTileStoreDamaged;
      break;
    case StoreKind::Usable:
    case StoreKind::Empty:
      break;
  }
  return TileText(id) + store.Path() + "\n" + store.Problem();
}

}  // namespace kv
