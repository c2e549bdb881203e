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

// The fixture's map has four PNG tiles at zooms 1 and 2, bounds "-180,0,0,85" and an HTML link as
// attribution, and each of these must reach the OfflineMap.
TEST(MbtilesImportTest, ASoundFileBecomesAnOfflineMap) {
  TileFolder folder;
  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  testing::WriteSoundMbtiles(folder.File("island.mbtiles"));
  const MbtilesImport import =
      ImportMbtiles(store, folder.File("island.mbtiles"), 1, WhenHeld::Keep);
  ASSERT_EQ(import.outcome, MbtilesImport::Added) << import.problem;
  const OfflineMap& added = import.map;
  EXPECT_EQ(added.name, "Test Island");
  // The fixture's link markup is dropped and its &copy; entity becomes the UTF-8 bytes of the
  // sign.
  EXPECT_EQ(added.attribution, "\xC2\xA9 Test Survey");
  EXPECT_EQ(added.tiles, 4);
  EXPECT_EQ(added.minZoom, 1);
  EXPECT_EQ(added.maxZoom, 2);
  // Bounds are read as west,south,east,north, so "-180,0,0,85" gives west -180 and north 85.
  EXPECT_DOUBLE_EQ(added.west, -180);
  EXPECT_DOUBLE_EQ(added.north, 85);
  ASSERT_EQ(store.OfflineMaps().size(), 1u);
  // Find takes XYZ rows, and the XYZ row is 2^z - 1 - TMS row, so 4 - 1 - 2 = 1 here. The second
  // argument is the time in milliseconds, as the other Find calls pass the clock.
  const auto tile = store.Find({2, 1, 1}, 2);  // TMS row 2 of zoom 2
  ASSERT_TRUE(tile);
  EXPECT_TRUE(tile->offlineMap);
  EXPECT_EQ(store.Stats()->offlineTiles, 4);
  EXPECT_EQ(store.Stats()->tiles, 0);  // not part of the cache, nor of its quota
}

TEST(MbtilesImportTest, AHostileFileIsRefusedWithItsReasonAndNothingIsCopied) {
  const std::string png = test::TinyPng();
  // Valid metadata that the cases reuse when their fault lies in the tiles or the tables.
  const std::vector<std::pair<std::string, std::string>> good = {{"name", "x"}, {"format", "png"}};
  struct Case {
    const char* legend;
    // Writes the faulty file at the path it is given.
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
         // The reason must quote the refused format back in single quotes.
         WriteMbtiles(p, {{"format", "pbf"}}, {{0, 0, 0, png}});
       },
       "'pbf'"},
      {"no format",
       [&](const std::string& p) {
         // With no metadata rows at all, the file is refused even though its one tile is a PNG.
         WriteMbtiles(p, {}, {{0, 0, 0, png}});
       },
       "no tile format"},
      {"a tile that is no picture",
       [&](const std::string& p) {
         // Tile 1/1/1 lies inside zoom 1's 0..1 range, so only its content can be refused. The
         // reason names the tile as z/x/row, as stored.
         WriteMbtiles(p, good, {{0, 0, 0, png}, {1, 1, 1, "<script>"}});
       },
       "tile 1/1/1 is not a PNG"},
      {"a JPEG among PNG tiles",
       [&](const std::string& p) {
         // JPEG signature bytes under format png: a tile must match the declared format, not
         // merely be some picture.
         WriteMbtiles(p, good, {{0, 0, 0, "\xFF\xD8\xFF\xE0 jpeg"}});
       },
       "not a PNG"},
      {"a tile off its zoom level",
       [&](const std::string& p) {
         // Zoom 2 has 2^2 = 4 columns, 0 to 3, so column 4 is one past the edge.
         WriteMbtiles(p, good, {{0, 0, 0, png}, {2, 4, 0, png}});
       },
       "tile 2/4/0 lies outside"},
      {"a zoom level beyond 24",
       [&](const std::string& p) {
         // Zoom 40 gets the same "lies outside" wording as a tile off its level.
         WriteMbtiles(p, good, {{40, 0, 0, png}});
       },
       "lies outside"},
      {"a tile above 1 MiB",
       [&](const std::string& p) {
         // A real PNG header plus 1,048,576 padding bytes keeps the tile just over 1 MiB however
         // small TinyPng is.
         WriteMbtiles(p, good, {{0, 0, 0, png + std::string(1024 * 1024, 'x')}});
       },
       "at most 1 MiB"},
      {"a tile twice",
       [&](const std::string& p) {
         // The default tiles table has no unique key, so the same z/x/row can reach the import
         // twice.
         WriteMbtiles(p, good, {{0, 0, 0, png}, {0, 0, 0, png}});
       },
       "twice"},
      {"bounds off the globe",
       [&](const std::string& p) {
         // A west edge of -200 lies past -180.
         WriteMbtiles(p, {{"format", "png"}, {"bounds", "-200,0,10,10"}}, {{0, 0, 0, png}});
       },
       "bounds"},
      {"a name with control characters",
       [&](const std::string& p) {
         // The name carries an escape byte and must be refused, not stripped.
         WriteMbtiles(p, {{"format", "png"}, {"name", "a\x1b[31m"}}, {{0, 0, 0, png}});
       },
       "plain UTF-8"},
      {"no tiles", [&](const std::string& p) { WriteMbtiles(p, good, {}); }, "no tiles"},
      {"a tiles view that never ends",
       [&](const std::string& p) {
         // The recursive CTE counts without end, and WHERE i < 0 never lets a row through. Reading
         // this view must therefore stop at a work limit, not hang. Because it is a view,
         // WriteMbtiles inserts no tiles.
         WriteMbtiles(p, good, {},
                      "CREATE VIEW tiles AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                      "SELECT i + 1 FROM n) SELECT 0 AS zoom_level, 0 AS tile_column, "
                      "0 AS tile_row, x'89' AS tile_data FROM n WHERE i < 0");
       },
       "too much work"},
  };
  // Each case gets a fresh folder and store, so nothing left by one case can pass or spoil the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    TileFolder folder;
    TileStore store(1 << 30);
    ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
    const std::string path = folder.File("map.mbtiles");
    c.make(path);
    const MbtilesImport import = ImportMbtiles(store, path, 1, WhenHeld::Keep);
    EXPECT_EQ(import.outcome, MbtilesImport::Refused);
    // Only a fragment is matched, so the wording around it may change.
    EXPECT_NE(import.problem.find(c.reason), std::string::npos) << import.problem;
    // A refusal must leave neither a map nor any copied tile behind.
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
  // With automatic checkpoints off, the 16 inserts below stay in the -wal file instead of being
  // folded into the main file.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO tiles VALUES (4, ?1, 0, ?2)", -1, &row, nullptr);
  const std::string png = test::TinyPng();
  // Columns 0 to 15 are the full width of zoom 4, which is 2^4 = 16.
  for (int x = 0; x < 16; ++x) {
    sqlite3_bind_int(row, 1, x);
    sqlite3_bind_blob(row, 2, png.data(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(row), SQLITE_DONE);
    sqlite3_reset(row);
  }
  sqlite3_finalize(row);
  // Copied while the writer is still open: its 16 new tiles are only in the log.
  const std::string path = folder.File("W.mbtiles");
  // Both files are copied while the connection is still open, before closing can fold the log into
  // the source.
  std::filesystem::copy_file(source, path);
  std::filesystem::copy_file(source + "-wal", path + "-wal");
  sqlite3_close(db);

  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  const MbtilesImport import = ImportMbtiles(store, path, 1, WhenHeld::Keep);
  ASSERT_EQ(import.outcome, MbtilesImport::Added) << import.problem;
  // One tile from the fixture plus 16 from the log gives 17. A reader that skipped the log would
  // count 1.
  EXPECT_EQ(import.map.tiles, 17);
  EXPECT_EQ(store.Stats()->offlineTiles, 17);
}

// A map is known by its name: the same map added again is refused unless it is to replace the
// one held, which then goes with its tiles; a map of another name is added beside it.
TEST(MbtilesImportTest, AMapOfANameHeldReplacesItOnlyWhenAsked) {
  TileFolder folder;
  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  const std::string island = folder.File("island.mbtiles");
  testing::WriteSoundMbtiles(island);
  // The same name, one tile more.
  const std::string edition = folder.File("island-2.mbtiles");
  const std::string png = test::TinyPng();
  // One tile at zoom 0 and all four at zoom 1: five tiles under the island's name.
  WriteMbtiles(edition, {{"name", "Test Island"}, {"format", "png"}},
               {{0, 0, 0, png}, {1, 0, 0, png}, {1, 1, 0, png}, {1, 0, 1, png}, {1, 1, 1, png}});
  // No name in it: the file's name is the map's.
  const std::string unnamed = folder.File("Harbour.mbtiles");
  WriteMbtiles(unnamed, {{"format", "png"}}, {{0, 0, 0, png}});

  struct Step {
    const char* legend;
    std::string path;
    WhenHeld whenHeld;
    MbtilesImport::Outcome outcome;
    std::vector<std::string> names;  // the maps held afterwards, in order
    // Offline tiles in the store after the step.
    int64_t offlineTiles;
  };
  // The steps share one store and run in order, each on what the previous one left. Tiles go 4, 4,
  // 4, then 5 when the edition's five take the place of the island's four, then 6 with Harbour's
  // one.
  const Step steps[] = {
      {"first", island, WhenHeld::Keep, MbtilesImport::Added, {"Test Island"}, 4},
      {"the same file again",
       island,
       WhenHeld::Keep,
       MbtilesImport::AlreadyHeld,
       {"Test Island"},
       4},
      {"another edition, kept",
       edition,
       WhenHeld::Keep,
       MbtilesImport::AlreadyHeld,
       {"Test Island"},
       4},
      {"another edition, replacing",
       edition,
       WhenHeld::Replace,
       MbtilesImport::Replaced,
       {"Test Island"},
       5},
      {"a map without a name",
       unnamed,
       WhenHeld::Replace,
       MbtilesImport::Added,
       {"Test Island", "Harbour"},
       6},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.legend);
    const MbtilesImport import = ImportMbtiles(store, step.path, 1, step.whenHeld);
    EXPECT_EQ(import.outcome, step.outcome) << import.problem;
    // Whenever the map is not added, held names the map of that name already in the store.
    if (step.outcome != MbtilesImport::Added) {
      EXPECT_EQ(import.held.name, "Test Island");
    }
    std::vector<std::string> names;
    for (const OfflineMap& map : store.OfflineMaps()) names.push_back(map.name);
    EXPECT_EQ(names, step.names);
    EXPECT_EQ(store.Stats()->offlineTiles, step.offlineTiles);
  }
  // After the replace, the held map's bytes are the edition's five tiles, not the island's four.
  EXPECT_EQ(store.OfflineMaps().front().bytes, 5 * static_cast<int64_t>(png.size()));
}

TEST(MbtilesImportTest, AMapIsRemovedWithItsTiles) {
  TileFolder folder;
  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  testing::WriteSoundMbtiles(folder.File("island.mbtiles"));
  const MbtilesImport import =
      ImportMbtiles(store, folder.File("island.mbtiles"), 1, WhenHeld::Keep);
  ASSERT_EQ(import.outcome, MbtilesImport::Added) << import.problem;
  ASSERT_TRUE(store.RemoveOfflineMap(import.map.id));
  EXPECT_TRUE(store.OfflineMaps().empty());
  EXPECT_EQ(store.Stats()->offlineTiles, 0);
  // Removing the map also takes away its tiles, so 2/1/1 is no longer found.
  EXPECT_FALSE(store.Find({2, 1, 1}, 2));
  EXPECT_FALSE(store.RemoveOfflineMap(import.map.id));  // gone already
}

TEST(MbtilesImportTest, AMapIsChosenByItsNameElseItsNumber) {
  std::vector<OfflineMap> maps(3);
  maps[0].name = "Alps";
  maps[1].name = "3";
  maps[2].name = "Harbour";
  struct Case {
    const char* typed;
    const char* chosen;  // null: none
  };
  // Names match exactly, so "alps" fails. A number is a 1-based position, so "2" picks maps[1],
  // whose name is "3". "3" also picks that map: a name match comes before position 3, Harbour.
  // "0", "-1", "4" and the eleven-digit number choose nothing.
  const Case cases[] = {
      {"Alps", "Alps"}, {"Harbour", "Harbour"}, {"1", "Alps"},           {"2", "3"},
      {"3", "3"},       {"4", nullptr},         {"0", nullptr},          {"alps", nullptr},
      {"", nullptr},    {"-1", nullptr},        {"99999999999", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const OfflineMap* map = ChooseOfflineMap(maps, c.typed);
    if (!c.chosen) {
      EXPECT_EQ(map, nullptr);
    } else {
      ASSERT_NE(map, nullptr);
      EXPECT_EQ(map->name, c.chosen);
    }
  }
}

TEST(MbtilesImportTest, TheAttributionIsPlainText) {
  // Tags go with all their attributes, and &copy; and &amp; are decoded.
  EXPECT_EQ(PlainAttribution("<a href=\"x\" onclick=\"evil()\">&copy; A &amp; B</a> <b>C</b>"),
            "\xC2\xA9 A & B C");
  // Entities are decoded only once: &lt;script&gt; comes out as the text "<script>", not as markup
  // to strip again.
  EXPECT_EQ(PlainAttribution("&lt;script&gt;"), "<script>");
}

}  // namespace
}  // namespace kv
