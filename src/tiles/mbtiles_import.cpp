#include "tiles/mbtiles_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tiles/mbtiles_reader.h"

namespace kv {
namespace {

bool Fail(std::string* problem, std::string reason) {
  *problem = std::move(reason);
  return false;
}

}  // namespace

bool ImportMbtiles(TileStore& store, const std::string& path, int64_t nowMs, OfflineMap* added,
                   std::string* problem) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Fail(problem, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Fail(problem, "not a regular file");
  // Opened without blocking: a file swapped for a FIFO meanwhile is not waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Fail(problem, std::strerror(errno));
  char header[16] = {};
  const ssize_t got = ::read(fd, header, sizeof header);
  ::close(fd);
  if (got != sizeof header || std::memcmp(header, "SQLite format 3", 16) != 0) {
    return Fail(problem, "the file is not an MBTiles file (an SQLite database)");
  }
  SqliteDb source;
  // Only read. A file with a write-ahead log beside it is read the normal way, so that the
  // changes kept only in the log are read too; any other without locks or files of its own.
  const std::string log = path + "-wal";
  struct stat logInfo {};
  const bool logged = ::lstat(log.c_str(), &logInfo) == 0;
  if (!source.Open(path, logged ? SqliteDb::Mode::ReadOnly : SqliteDb::Mode::Immutable)) {
    return Fail(problem, source.LastError());
  }
  MbtilesBudget budget{int64_t{10'000'000} + static_cast<int64_t>(info.st_size)};
  GuardMbtilesConnection(source.Handle(), &budget);
  int64_t tables = 0;
  if (logged && !source.QueryInt("SELECT count(*) FROM sqlite_schema", &tables)) {
    return Fail(problem, "its write-ahead log " + log + " cannot be read: " + source.LastError());
  }

  std::lock_guard lock(store.Lock());
  SqliteDb& db = store.Db();
  if (!db.IsOpen()) return Fail(problem, "the tile store cannot be used");
  SqliteTransaction transaction(db);
  if (!transaction.Open()) return Fail(problem, db.LastError());
  SqliteStatement newMap = db.Prepare(
      "INSERT INTO offline_maps(name, attribution, min_zoom, max_zoom, west, south, east, north, "
      "tiles, added) VALUES ('', '', 0, 0, 0, 0, 0, 0, 0, ?1)");
  newMap.Bind(1, nowMs);
  if (newMap.Step() != SQLITE_DONE) return Fail(problem, db.LastError());
  const int64_t id = sqlite3_last_insert_rowid(db.Handle());
  SqliteStatement insert = db.Prepare(
      "INSERT INTO offline_tiles(zoom_level, tile_column, tile_row, map, tile_data) "
      "VALUES (?1, ?2, ?3, ?4, ?5)");
  insert.Bind(4, id);
  bool twice = false;
  MbtilesInfo map;
  const bool read = ReadMbtiles(
      source.Handle(), &map,
      [&](int z, int column, int row, const uint8_t* data, size_t size) {
        insert.Bind(1, int64_t{z});
        insert.Bind(2, int64_t{column});
        insert.Bind(3, int64_t{row});
        insert.BindBlob(5, data, size);
        const int step = insert.Step();
        insert.Reset();
        twice = (step & 0xFF) == SQLITE_CONSTRAINT;
        return step == SQLITE_DONE;
      },
      problem);
  if (!read) {
    if (twice) *problem = "a tile appears twice in it";
    return false;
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
  if (describe.Step() != SQLITE_DONE || !transaction.Commit()) {
    return Fail(problem, db.LastError());
  }
  *added = {id,       map.name,  map.attribution, map.minZoom, map.maxZoom,
            map.west, map.south, map.east,        map.north,   map.tiles};
  return true;
}

}  // namespace kv
