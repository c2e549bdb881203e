/*
 * Adds an MBTiles file to the tile store as one offline map. The file is checked from outside
 * first (a regular file starting with the SQLite header) and opened read-only under a work budget.
 * Then, under the store's lock and inside one immediate transaction, a placeholder map row is
 * inserted, ReadMbtiles streams each checked tile into it, a clash of names is settled by
 * WhenHeld, and the row is filled in and committed. Any early return rolls the transaction back.
 * ImportOutcomeText words the result for the user.
 */
#include "tiles/mbtiles_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "link/string_table.h"
#include "tiles/mbtiles_reader.h"
#include "tiles/tile_texts.h"

namespace kv {
namespace {

MbtilesImport Fail(std::string reason) {
  MbtilesImport refused;
  refused.problem = std::move(reason);
  return refused;
}

// The maps of `name` held apart from `added`, the first one first.
std::vector<OfflineMap> HeldOfName(SqliteDb& db, const std::string& name, int64_t added) {
  std::vector<OfflineMap> held;
  // `id != ?2` leaves out the row this import is writing; ordering by id makes front() the oldest
  // map of that name.
  SqliteStatement find = db.Prepare(
      "SELECT id, attribution, min_zoom, max_zoom, tiles FROM offline_maps "
      "WHERE name = ?1 AND id != ?2 ORDER BY id");
  find.Bind(1, name);
  find.Bind(2, added);
  while (find.Step() == SQLITE_ROW) {
    OfflineMap map;
    map.id = find.Int(0);
    map.name = name;
    map.attribution = find.Text(1);
    map.minZoom = static_cast<int>(find.Int(2));
    map.maxZoom = static_cast<int>(find.Int(3));
    map.tiles = find.Int(4);
    held.push_back(map);
  }
  return held;
}

}  // namespace

std::string MapNameOfFile(const std::string& path) {
  // With no '/' in the path, npos + 1 wraps to 0 and the whole path is kept; "/maps/alps.mbtiles"
  // gives "alps", while a bare ".mbtiles" stays as it is because the name must be longer than the
  // suffix.
  std::string name = path.substr(path.find_last_of('/') + 1);
  const std::string suffix = ".mbtiles";
  if (name.size() > suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
    name.resize(name.size() - suffix.size());
  }
  return name;
}

MbtilesImport ImportMbtiles(TileStore& store, const std::string& path, int64_t nowMs,
                            WhenHeld whenHeld) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Fail(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Fail("not a regular file");
  // Opened without blocking: a file swapped for a FIFO meanwhile is not waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Fail(std::strerror(errno));
  char header[16] = {};
  const ssize_t got = ::read(fd, header, sizeof header);
  ::close(fd);
  // The 16 bytes compared are the literal's 15 characters and its terminating zero; a file shorter
  // than that fails through `got`.
  if (got != sizeof header || std::memcmp(header, "SQLite format 3", 16) != 0) {
    return Fail("the file is not an MBTiles file (an SQLite database)");
  }
  SqliteDb source;
  // Only read. A file with a write-ahead log beside it is read the normal way, so that the
  // changes kept only in the log are read too; any other without locks or files of its own.
  const std::string log = path + "-wal";
  struct stat logInfo {};
  const bool logged = ::lstat(log.c_str(), &logInfo) == 0;
  if (!source.Open(path, logged ? SqliteDb::Mode::ReadOnly : SqliteDb::Mode::Immutable)) {
    return Fail(source.LastError());
  }
  // The budget grows with the file: a 50,000,000-byte file may take 60,000,000 steps before SQLite
  // interrupts the read.
  MbtilesBudget budget{int64_t{10'000'000} + static_cast<int64_t>(info.st_size)};
  GuardMbtilesConnection(source.Handle(), &budget);
  int64_t tables = 0;
  // With a log, this first query makes SQLite read it, so a log that cannot be read is reported
  // here as the log's fault.
  if (logged && !source.QueryInt("SELECT count(*) FROM sqlite_schema", &tables)) {
    return Fail("its write-ahead log " + log + " cannot be read: " + source.LastError());
  }

  // Destruction runs in reverse: the statements declared later go first, then the transaction
  // rolls back if not committed, and only then is the lock released.
  std::lock_guard lock(store.Lock());
  SqliteDb& db = store.Db();
  if (!db.IsOpen()) return Fail("the tile store cannot be used");
  SqliteTransaction transaction(db);
  if (!transaction.Open()) return Fail(db.LastError());
  // The map row comes first, with empty values, because every tile row needs its id as `map`; the
  // UPDATE below fills in the values once the file is read.
  SqliteStatement newMap = db.Prepare(
      "INSERT INTO offline_maps(name, attribution, min_zoom, max_zoom, west, south, east, north, "
      "tiles, added) VALUES ('', '', 0, 0, 0, 0, 0, 0, 0, ?1)");
  newMap.Bind(1, nowMs);
  if (newMap.Step() != SQLITE_DONE) return Fail(db.LastError());
  const int64_t id = sqlite3_last_insert_rowid(db.Handle());
  SqliteStatement insert = db.Prepare(
      "INSERT INTO offline_tiles(zoom_level, tile_column, tile_row, map, tile_data) "
      "VALUES (?1, ?2, ?3, ?4, ?5)");
  // Bound once: Reset keeps bindings, so every tile carries this id while the other four
  // parameters are rebound per tile.
  insert.Bind(4, id);
  bool twice = false;
  int64_t bytes = 0;
  MbtilesInfo map;
  MbtilesImport result;
  const bool read = ReadMbtiles(
      source.Handle(), &map,
      [&](int z, int column, int row, const uint8_t* data, size_t size) {
        insert.Bind(1, int64_t{z});
        insert.Bind(2, int64_t{column});
        insert.Bind(3, int64_t{row});
        insert.BindBlob(5, data, size);
        const int step = insert.Step();
        insert.Reset();
        // A failed step ends the read, so only the last tile's code matters; masking with 0xFF
        // reduces an extended code to its primary one, and any constraint failure is reported as a
        // repeated tile.
        twice = (step & 0xFF) == SQLITE_CONSTRAINT;
        bytes += static_cast<int64_t>(size);
        return step == SQLITE_DONE;
      },
      &result.problem);
  if (!read) {
    if (twice) result.problem = "a tile appears twice in it";
    return result;
  }
  if (map.name.empty()) map.name = MapNameOfFile(path);
  result.map = {id,        map.name, map.attribution, map.minZoom, map.maxZoom, map.west,
                map.south, map.east, map.north,       map.tiles,   bytes};
  const std::vector<OfflineMap> held = HeldOfName(db, map.name, id);
  if (!held.empty()) {
    result.held = held.front();
    // Left as it was: the transaction is rolled back.
    if (whenHeld == WhenHeld::Keep) {
      // The id is 0 because the row disappears with the rollback.
      result.map.id = 0;
      result.outcome = MbtilesImport::AlreadyHeld;
      return result;
    }
    SqliteStatement tiles = db.Prepare("DELETE FROM offline_tiles WHERE map = ?1");
    SqliteStatement maps = db.Prepare("DELETE FROM offline_maps WHERE id = ?1");
    // Every held map of the name is removed, tiles before its row, not only the one reported in
    // `held`.
    for (const OfflineMap& old : held) {
      tiles.Bind(1, old.id);
      maps.Bind(1, old.id);
      if (tiles.Step() != SQLITE_DONE || maps.Step() != SQLITE_DONE) return Fail(db.LastError());
      tiles.Reset();
      maps.Reset();
    }
  }
  SqliteStatement describe = db.Prepare(
      "UPDATE offline_maps SET name = ?2, attribution = ?3, min_zoom = ?4, max_zoom = ?5, "
      "west = ?6, south = ?7, east = ?8, north = ?9, tiles = ?10 WHERE id = ?1");
  describe.Bind(1, id);
  describe.Bind(2, map.name);
  describe.Bind(3, map.attribution);
  describe.Bind(4, int64_t{map.minZoom});
  describe.Bind(5, int64_t{map.maxZoom});
  describe.Bind(6, map.west);
  describe.Bind(7, map.south);
  describe.Bind(8, map.east);
  describe.Bind(9, map.north);
  describe.Bind(10, map.tiles);
  // A failed Commit leaves the transaction open, so its destructor still rolls back.
  if (describe.Step() != SQLITE_DONE || !transaction.Commit()) return Fail(db.LastError());
  result.outcome = held.empty() ? MbtilesImport::Added : MbtilesImport::Replaced;
  return result;
}

std::string ImportOutcomeText(const MbtilesImport& import, const std::string& path) {
  const OfflineMap& map = import.map;
  switch (import.outcome) {
    case MbtilesImport::Added:
    case MbtilesImport::Replaced:
      return FillText(TileText(import.outcome == MbtilesImport::Added ? kTextOfflineMapAdded
                                                                      : kTextOfflineMapReplaced),
                      {map.name, std::to_string(map.tiles), std::to_string(map.minZoom),
                       std::to_string(map.maxZoom)});
    case MbtilesImport::AlreadyHeld:
      return FillText(TileText(kTextOfflineMapHeld), {map.name});
    case MbtilesImport::Refused:
      break;
  }
  // Refused, and any value outside the cases above, gives the refusal text, the path, and the
  // problem on the next line.
  return TileText(kTextMbtilesRefused) + path + "\n" + import.problem;
}

}  // namespace kv
