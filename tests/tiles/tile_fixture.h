// A tile store in a folder of its own, a clock the test moves, and MBTiles files made to order.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/tile_server.h"
#include "tiles/tile_store.h"

namespace kv::testing {

class TileFolder {
 public:
  TileFolder() {
    char pattern[] = "/tmp/kvtest-tiles-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~TileFolder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

inline std::vector<uint8_t> Png() { return Bytes(kv::test::TinyPng()); }

// An MBTiles file: the metadata rows given, and tiles (z, x, TMS row, data).
struct MbtilesTile {
  int z, x, row;
  std::string data;
};

inline void WriteMbtiles(const std::string& path,
                         const std::vector<std::pair<std::string, std::string>>& metadata,
                         const std::vector<MbtilesTile>& tiles,
                         const char* tilesTable =
                             "CREATE TABLE tiles(zoom_level INTEGER, tile_column INTEGER, "
                             "tile_row INTEGER, tile_data BLOB)") {
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "CREATE TABLE metadata(name TEXT, value TEXT)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, tilesTable, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO metadata VALUES (?1, ?2)", -1, &row, nullptr);
  for (const auto& [name, value] : metadata) {
    sqlite3_bind_text(row, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(row, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(row);
    sqlite3_reset(row);
  }
  sqlite3_finalize(row);
  if (std::string(tilesTable).find("CREATE TABLE") != std::string::npos) {
    sqlite3_prepare_v2(db, "INSERT INTO tiles VALUES (?1, ?2, ?3, ?4)", -1, &row, nullptr);
    for (const MbtilesTile& tile : tiles) {
      sqlite3_bind_int(row, 1, tile.z);
      sqlite3_bind_int(row, 2, tile.x);
      sqlite3_bind_int(row, 3, tile.row);
      sqlite3_bind_blob(row, 4, tile.data.data(), static_cast<int>(tile.data.size()),
                        SQLITE_TRANSIENT);
      sqlite3_step(row);
      sqlite3_reset(row);
    }
    sqlite3_finalize(row);
  }
  sqlite3_close(db);
}

// A small sound offline map: zoom 1 and 2 of the north-western quarter of the world.
inline void WriteSoundMbtiles(const std::string& path) {
  const std::string png = kv::test::TinyPng();
  WriteMbtiles(path,
               {{"name", "Test Island"},
                {"format", "png"},
                {"bounds", "-180,0,0,85"},
                {"attribution", "<a href=\"https://example.org\">&copy; Test Survey</a>"}},
               {{1, 0, 1, png}, {2, 0, 3, png}, {2, 1, 3, png}, {2, 1, 2, png}});
}

// The file's bytes, to show that a file was left exactly as it was.
inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A store holding `tiles` cached tiles, its write-ahead log folded into the file.
inline void WriteStore(const std::string& path, int tiles) {
  {
    TileStore store(1 << 30);
    ASSERT_TRUE(store.Open(path));
    for (int i = 0; i < tiles; ++i) store.Put({12, i, 0}, Png(), {"", "", 1}, 1);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Runs `sql` on the file (its log folded into it afterwards).
inline void RunOn(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, (sql + "; PRAGMA journal_mode = DELETE").c_str(), nullptr, nullptr, nullptr),
      SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Overwrites the root page of `table` with `fill` (a damage SQLite finds when it reads it).
inline void OverwriteRootPage(const std::string& path, const std::string& table, char fill) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT rootpage, (SELECT page_size FROM pragma_page_size()) "
                     "FROM sqlite_schema WHERE name = ?1",
                     -1, &row, nullptr);
  sqlite3_bind_text(row, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
  const int64_t page = sqlite3_column_int64(row, 0), size = sqlite3_column_int64(row, 1);
  sqlite3_finalize(row);
  sqlite3_close(db);
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((page - 1) * size);
  const std::string bytes(static_cast<size_t>(size), fill);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kv::testing
