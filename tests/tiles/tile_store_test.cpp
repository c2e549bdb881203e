// The store itself: the quota evicts the least recently used tiles and keeps the store within
// it to the tile; a damaged or foreign file is moved aside; two programs share one file.
#include "tiles/tile_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

#include "library/sqlite_db.h"
#include "tiles/tile_fixture.h"

namespace kv {
namespace {

using testing::Png;
using testing::TileFolder;

TEST(TileStoreTest, TheQuotaEvictsTheLeastRecentlyUsedAndKeepsTheRest) {
  TileFolder folder;
  const int64_t size = static_cast<int64_t>(Png().size());
  TileStore store(4 * size);  // room for four tiles
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  const TileValidators validators{"", "", 1};
  // Stored at 1..4; tile 1 is seen again at 5, tile 3 at 6.
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(store.Put({10, i, 0}, Png(), validators, i));
  ASSERT_TRUE(store.Find({10, 1, 0}, 5));
  ASSERT_TRUE(store.Find({10, 3, 0}, 6));
  // Two new tiles push out the two least recently used: 2 and 4, never by their age.
  ASSERT_TRUE(store.Put({10, 5, 0}, Png(), validators, 7));
  ASSERT_TRUE(store.Put({10, 6, 0}, Png(), validators, 8));
  struct Case {
    int x;
    bool kept;
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}, Case{5, true},
                       Case{6, true}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(store.Find({10, c.x, 0}, 9).has_value(), c.kept);
  }
  const TileStoreStats stats = store.Stats();
  EXPECT_EQ(stats.tiles, 4);
  EXPECT_EQ(stats.bytes, 4 * size);
  EXPECT_LE(stats.bytes, store.Quota());
}

TEST(TileStoreTest, ADamagedOrForeignFileIsMovedAsideAndANewStoreStarted) {
  struct Case {
    const char* legend;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"not SQLite", [](const std::string& path) { std::ofstream(path) << "these are no tiles"; }},
      {"another program's database",
       [](const std::string& path) {
         SqliteDb db;
         ASSERT_TRUE(db.Open(path));
         ASSERT_TRUE(db.Execute("CREATE TABLE notes(text); PRAGMA application_id = 7"));
       }},
      {"a store with its pages overwritten",
       [](const std::string& path) {
         {
           TileStore store(1 << 30);
           ASSERT_TRUE(store.Open(path));
           for (int i = 0; i < 50; ++i) store.Put({12, i, 0}, Png(), {"", "", 1}, 1);
         }
         SqliteDb db;  // folds the log into the file
         ASSERT_TRUE(db.Open(path));
         ASSERT_TRUE(db.Execute("PRAGMA journal_mode = DELETE"));
         db.Close();
         // Every page after the first (which holds the schema) overwritten.
         const auto size = std::filesystem::file_size(path);
         std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(4096);
         const std::string garbage(size - 4096, '\x5A');
         file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    TileFolder folder;
    const std::string path = folder.File("tiles.sqlite");
    c.make(path);
    TileStore store(1 << 30);
    ASSERT_TRUE(store.Open(path));
    // Damage deep in the file shows on first use.
    store.Find({12, 3, 0}, 2);
    store.Put({1, 0, 0}, Png(), {"", "", 1}, 2);
    EXPECT_EQ(store.MovedAside(), path + ".damaged-1");
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-1"));
    EXPECT_FALSE(MovedAsideText(store).empty());
    EXPECT_TRUE(store.Find({1, 0, 0}, 3).has_value());
  }
}

TEST(TileStoreTest, TwoProgramsShareOneStore) {
  TileFolder folder;
  TileStore first(1 << 30), second(1 << 30);
  ASSERT_TRUE(first.Open(folder.File("tiles.sqlite")));
  ASSERT_TRUE(second.Open(folder.File("tiles.sqlite")));
  // The first holds a write transaction briefly; the second waits for it instead of failing.
  ASSERT_TRUE(first.Db().Execute("BEGIN IMMEDIATE"));
  std::thread release([&first] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    first.Db().Execute("COMMIT");
  });
  EXPECT_TRUE(second.Put({2, 1, 1}, Png(), {"", "", 1}, 1));
  release.join();
  EXPECT_TRUE(first.Put({2, 2, 2}, Png(), {"", "", 1}, 2));
  EXPECT_TRUE(first.Find({2, 1, 1}, 3).has_value());
  EXPECT_TRUE(second.Find({2, 2, 2}, 3).has_value());
  EXPECT_EQ(second.Stats().tiles, 2);
}

TEST(TileStoreTest, ClearRemovesCachedTilesByAgeOnlyWhenAsked) {
  TileFolder folder;
  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  store.Put({4, 1, 1}, Png(), {"", "", 1}, 1000);
  store.Put({4, 2, 2}, Png(), {"", "", 1}, 5000);
  EXPECT_EQ(store.Clear(3000), 1);
  EXPECT_FALSE(store.Find({4, 1, 1}, 6000));
  EXPECT_TRUE(store.Find({4, 2, 2}, 6000));
  EXPECT_EQ(store.Clear(std::nullopt), 1);
  EXPECT_EQ(store.Stats().tiles, 0);
}

}  // namespace
}  // namespace kv
