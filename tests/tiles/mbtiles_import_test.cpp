// Offline maps from the user's MBTiles files: a sound file is added whole with its name,
// attribution, bounds and zoom levels; a file with any fault is refused with the reason and
// leaves nothing in the store.
#include "tiles/mbtiles_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tiles/mbtiles_reader.h"
#include "tiles/tile_fixture.h"

namespace kv {
namespace {

using testing::MbtilesTile;
using testing::TileFolder;
using testing::WriteMbtiles;

TEST(MbtilesImportTest, ASoundFileBecomesAnOfflineMap) {
  TileFolder folder;
  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  testing::WriteSoundMbtiles(folder.File("island.mbtiles"));
  OfflineMap added;
  std::string problem;
  ASSERT_TRUE(ImportMbtiles(store, folder.File("island.mbtiles"), 1, &added, &problem)) << problem;
  EXPECT_EQ(added.name, "Test Island");
  EXPECT_EQ(added.attribution, "\xC2\xA9 Test Survey");
  EXPECT_EQ(added.tiles, 4);
  EXPECT_EQ(added.minZoom, 1);
  EXPECT_EQ(added.maxZoom, 2);
  EXPECT_DOUBLE_EQ(added.west, -180);
  EXPECT_DOUBLE_EQ(added.north, 85);
  ASSERT_EQ(store.OfflineMaps().size(), 1u);
  const auto tile = store.Find({2, 1, 1}, 2);  // TMS row 2 of zoom 2
  ASSERT_TRUE(tile);
  EXPECT_TRUE(tile->offlineMap);
  EXPECT_EQ(store.Stats()->offlineTiles, 4);
  EXPECT_EQ(store.Stats()->tiles, 0);  // not part of the cache, nor of its quota
}

TEST(MbtilesImportTest, AHostileFileIsRefusedWithItsReasonAndNothingIsCopied) {
  const std::string png = test::TinyPng();
  const std::vector<std::pair<std::string, std::string>> good = {{"name", "x"}, {"format", "png"}};
  struct Case {
    const char* legend;
    std::function<void(const std::string&)> make;
    const char* reason;  // a part of the reason given
  };
  const Case cases[] = {
      {"a text file", [](const std::string& p) { std::ofstream(p) << "no map"; },
       "not an MBTiles file"},
      {"no tiles table",
       [&](const std::string& p) { WriteMbtiles(p, good, {}, "CREATE TABLE other(a)"); },
       "no tiles table"},
      {"vector tiles",
       [&](const std::string& p) {
         WriteMbtiles(p, {{"format", "pbf"}}, {{0, 0, 0, png}});
       },
       "'pbf'"},
      {"no format",
       [&](const std::string& p) {
         WriteMbtiles(p, {}, {{0, 0, 0, png}});
       },
       "no tile format"},
      {"a tile that is no picture",
       [&](const std::string& p) {
         WriteMbtiles(p, good, {{0, 0, 0, png}, {1, 1, 1, "<script>"}});
       },
       "tile 1/1/1 is not a PNG"},
      {"a JPEG among PNG tiles",
       [&](const std::string& p) {
         WriteMbtiles(p, good, {{0, 0, 0, "\xFF\xD8\xFF\xE0 jpeg"}});
       },
       "not a PNG"},
      {"a tile off its zoom level",
       [&](const std::string& p) {
         WriteMbtiles(p, good, {{0, 0, 0, png}, {2, 4, 0, png}});
       },
       "tile 2/4/0 lies outside"},
      {"a zoom level beyond 24",
       [&](const std::string& p) {
         WriteMbtiles(p, good, {{40, 0, 0, png}});
       },
       "lies outside"},
      {"a tile above 1 MiB",
       [&](const std::string& p) {
         WriteMbtiles(p, good, {{0, 0, 0, png + std::string(1024 * 1024, 'x')}});
       },
       "at most 1 MiB"},
      {"a tile twice",
       [&](const std::string& p) {
         WriteMbtiles(p, good, {{0, 0, 0, png}, {0, 0, 0, png}});
       },
       "twice"},
      {"bounds off the globe",
       [&](const std::string& p) {
         WriteMbtiles(p, {{"format", "png"}, {"bounds", "-200,0,10,10"}}, {{0, 0, 0, png}});
       },
       "bounds"},
      {"a name with control characters",
       [&](const std::string& p) {
         WriteMbtiles(p, {{"format", "png"}, {"name", "a\x1b[31m"}}, {{0, 0, 0, png}});
       },
       "plain UTF-8"},
      {"no tiles", [&](const std::string& p) { WriteMbtiles(p, good, {}); }, "no tiles"},
      {"a tiles view that never ends",
       [&](const std::string& p) {
         WriteMbtiles(p, good, {},
                      "CREATE VIEW tiles AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                      "SELECT i + 1 FROM n) SELECT 0 AS zoom_level, 0 AS tile_column, "
                      "0 AS tile_row, x'89' AS tile_data FROM n WHERE i < 0");
       },
       "too much work"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    TileFolder folder;
    TileStore store(1 << 30);
    ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
    const std::string path = folder.File("map.mbtiles");
    c.make(path);
    OfflineMap added;
    std::string problem;
    EXPECT_FALSE(ImportMbtiles(store, path, 1, &added, &problem));
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    EXPECT_TRUE(store.OfflineMaps().empty());
    EXPECT_EQ(store.Stats()->offlineTiles, 0);
  }
}

// A map whose last changes are still in its write-ahead log: the log is read with it.
TEST(MbtilesImportTest, AFileWithItsWriteAheadLogBesideItIsReadWhole) {
  TileFolder folder;
  const std::string source = folder.File("source.mbtiles");
  testing::WriteMbtiles(source, {{"name", "W"}, {"format", "png"}}, {{0, 0, 0, test::TinyPng()}});
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO tiles VALUES (4, ?1, 0, ?2)", -1, &row, nullptr);
  const std::string png = test::TinyPng();
  for (int x = 0; x < 16; ++x) {
    sqlite3_bind_int(row, 1, x);
    sqlite3_bind_blob(row, 2, png.data(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(row), SQLITE_DONE);
    sqlite3_reset(row);
  }
  sqlite3_finalize(row);
  // Copied while the writer is still open: its 16 new tiles are only in the log.
  const std::string path = folder.File("W.mbtiles");
  std::filesystem::copy_file(source, path);
  std::filesystem::copy_file(source + "-wal", path + "-wal");
  sqlite3_close(db);

  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  OfflineMap added;
  std::string problem;
  ASSERT_TRUE(ImportMbtiles(store, path, 1, &added, &problem)) << problem;
  EXPECT_EQ(added.tiles, 17);
  EXPECT_EQ(store.Stats()->offlineTiles, 17);
}

TEST(MbtilesImportTest, TheAttributionIsPlainText) {
  EXPECT_EQ(PlainAttribution("<a href=\"x\" onclick=\"evil()\">&copy; A &amp; B</a> <b>C</b>"),
            "\xC2\xA9 A & B C");
  EXPECT_EQ(PlainAttribution("&lt;script&gt;"), "<script>");
}

}  // namespace
}  // namespace kv
