// The store itself: the quota evicts the least recently used tiles and keeps the store within
// it to the tile; only a damaged store of the program's own is moved aside, anything else found
// at its path is left as it is; a reader moves and creates nothing; two programs share one file;
// a tile of a source left is not stored under the new one.
#include "tiles/tile_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "storage/sqlite_db.h"
#include "support/eventually.h"
#include "tiles/tile_fixture.h"

namespace kv {
namespace {

using testing::Png;
using testing::TileFolder;

// Each tile stored here is the same PNG, so a quota of four tile sizes holds exactly four tiles
// and a fifth must push one out.
TEST(TileStoreTest, TheQuotaEvictsTheLeastRecentlyUsedAndKeepsTheRest) {
  TileFolder folder;
  const int64_t size = static_cast<int64_t>(Png().size());
  TileStore store(4 * size);  // room for four tiles
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  // One set of validators serves every Put in this test, so the tiles differ only by their
  // coordinates and by the time passed as the last argument.
  const TileValidators validators{"", "", 1};
  // Stored at 1..4; tile 1 is seen again at 5, tile 3 at 6.
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(store.Put({10, i, 0}, Png(), validators, i));
  // Find's second argument is the time of use: tiles 1 and 3 are now last used at 5 and 6, while
  // tiles 2 and 4 were last touched when stored, at 2 and 4.
  ASSERT_TRUE(store.Find({10, 1, 0}, 5));
  ASSERT_TRUE(store.Find({10, 3, 0}, 6));
  // Two new tiles push out the two least recently used: 2 and 4, never by their age.
  ASSERT_TRUE(store.Put({10, 5, 0}, Png(), validators, 7));
  ASSERT_TRUE(store.Put({10, 6, 0}, Png(), validators, 8));
  struct Case {
    int x;
    bool kept;
  };
  // Every lookup is at time 9, after the last Put, so these Finds cannot change which tiles were
  // already evicted.
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}, Case{5, true},
                       Case{6, true}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(store.Find({10, c.x, 0}, 9).has_value(), c.kept);
  }
  const TileStoreStats stats = *store.Stats();
  EXPECT_EQ(stats.tiles, 4);
  // Exactly four tiles' bytes: eviction removed just enough for each new tile and no more.
  EXPECT_EQ(stats.bytes, 4 * size);
  EXPECT_LE(stats.bytes, store.Quota());
}

constexpr int64_t kOwnId = 1263948883;  // "KVTS"

TEST(TileStoreTest, ClassifiesWhatIsFoundAtItsPath) {
  struct Case {
    const char* legend;
    // The header is what is read from the start of the file; the stamp is what is read from the
    // database once it is opened.
    StoreHeader header;
    StoreStamp stamp;
    StoreKind kind;
  };
  const StoreHeader sqlite{true, true, 0};
  const StoreHeader own{true, true, kOwnId};
  // An id of zero is Empty only while the stamp's fourth field is also zero, as the MBTiles case
  // shows. The last two cases differ only in the header: when the database cannot be read, the id
  // in the header alone decides between Damaged and Foreign.
  const Case cases[] = {
      {"no file", {}, {}, StoreKind::Empty},
      {"a text file", {true, false, 0}, {}, StoreKind::Foreign},
      {"an empty database", sqlite, {true, 0, 0, 0, true, ""}, StoreKind::Empty},
      {"another program's database", sqlite, {true, 7, 0, 1, true, ""}, StoreKind::Foreign},
      {"a user's MBTiles file", sqlite, {true, 0, 0, 2, true, ""}, StoreKind::Foreign},
      {"the program's store", own, {true, kOwnId, 1, 9, true, ""}, StoreKind::Usable},
      {"a newer version's store", own, {true, kOwnId, 2, 9, true, ""}, StoreKind::Newer},
      {"the program's id without a schema",
       own,
       {true, kOwnId, 0, 0, true, ""},
       StoreKind::Damaged},
      {"the program's store failing its check",
       own,
       {true, kOwnId, 1, 9, false, "bad"},
       StoreKind::Damaged},
      {"unreadable, the program's by its header",
       own,
       {false, 0, 0, 0, true, "malformed"},
       StoreKind::Damaged},
      {"unreadable, another's by its header",
       sqlite,
       {false, 0, 0, 0, true, "malformed"},
       StoreKind::Foreign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // Classify takes only the header and the stamp, so every case is tried without a file on disk.
    EXPECT_EQ(Classify(c.header, c.stamp), c.kind);
  }
}

// A store whose first page (its schema) SQLite cannot read, the header left whole.
void DamageSchemaPage(const std::string& path) {
  testing::WriteStore(path, 5);
  // Opening for both input and output writes in place; an output-only stream would truncate the
  // file and lose the rest of the store.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // The first 100 bytes, SQLite's database header, are kept, so the file still carries the
  // program's id while the rest of its first page up to byte 4096 is overwritten.
  file.seekp(100);
  const std::string garbage(4096 - 100, '\x5A');
  file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

TEST(TileStoreTest, OnlyADamagedStoreOfItsOwnIsMovedAside) {
  struct Case {
    const char* legend;
    std::function<void(const std::string&)> make;
    StoreKind kind;  // as found when opened
    bool movedAside;
    const char* told;  // the start of what the user is told
  };
  // The damaged case expects Kind to be Empty because Kind is read after Open has moved the file
  // aside and begun a fresh store at the path; Open returns true in that case only.
  const Case cases[] = {
      {"a text file", [](const std::string& path) { std::ofstream(path) << "these are no tiles"; },
       StoreKind::Foreign, false, "This file is not a map tile store of this program."},
      {"another program's database",
       [](const std::string& path) {
         testing::RunOn(path,
                        "CREATE TABLE notes(text); "
                        "PRAGMA application_id = 7");
       },
       StoreKind::Foreign, false, "This file is not a map tile store of this program."},
      {"a user's MBTiles file", [](const std::string& path) { testing::WriteSoundMbtiles(path); },
       StoreKind::Foreign, false, "This file is not a map tile store of this program."},
      {"a newer version's store",
       [](const std::string& path) {
         testing::WriteStore(path, 3);
         testing::RunOn(path, "PRAGMA user_version = 2");
       },
       StoreKind::Newer, false, "This map tile store was written by a newer version"},
      {"the program's store with its schema page damaged", DamageSchemaPage, StoreKind::Empty, true,
       "The map tile store was damaged; it was moved aside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    TileFolder folder;
    const std::string path = folder.File("tiles.sqlite");
    c.make(path);
    // Taken before Open so that a refused file can be shown untouched byte for byte, and a moved
    // one shown to keep its bytes under its new name.
    const std::string before = testing::FileBytes(path);
    // A quota of 1 << 30 bytes keeps eviction out of every case.
    TileStore store(1 << 30);
    EXPECT_EQ(store.Open(path), c.movedAside);
    EXPECT_EQ(store.Kind(), c.kind);
    const std::string told = c.movedAside ? MovedAsideText(store) : StoreProblemText(store);
    // rfind with a start of 0 only matches at position 0, so this checks that the text begins with
    // the expected words.
    EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
    if (c.movedAside) {
      // The first file moved aside takes the suffix ".damaged-1".
      EXPECT_EQ(store.MovedAside(), path + ".damaged-1");
      EXPECT_EQ(testing::FileBytes(path + ".damaged-1"), before);
      // The path now holds a new working store, so writing and reading a tile succeed.
      EXPECT_TRUE(store.Put({1, 0, 0}, Png(), {"", "", 1}, 2));
      EXPECT_TRUE(store.Find({1, 0, 0}, 3).has_value());
      continue;
    }
    // Left exactly as it was, named with its path; tiles are fetched and none is kept.
    EXPECT_NE(told.find(path + "\n"), std::string::npos) << told;
    EXPECT_TRUE(store.MovedAside().empty());
    // A store that refused its file keeps no tiles: Put fails and Find returns nothing.
    EXPECT_FALSE(store.Put({1, 0, 0}, Png(), {"", "", 1}, 2));
    EXPECT_FALSE(store.Find({1, 0, 0}, 3).has_value());
    EXPECT_EQ(testing::FileBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
  }
}

TEST(TileStoreTest, DamageFoundOnUseMovesTheStoreAsideOnlyOnce) {
  TileFolder folder;
  const std::string path = folder.File("tiles.sqlite");
  // Fifty tiles make the file span pages beyond the first, where the damage is written.
  testing::WriteStore(path, 50);
  // Every page after the first (which holds the schema) overwritten.
  const auto size = std::filesystem::file_size(path);
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Writing starts at byte 4096, leaving the first page, and with it the schema, readable.
    file.seekp(4096);
    const std::string garbage(size - 4096, '\x5A');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  TileStore store(1 << 30);
  // Open succeeds because what it reads, the header and the first page, is intact.
  ASSERT_TRUE(store.Open(path));
  // Damage deep in the file shows on first use: the read that meets it starts a new store.
  EXPECT_FALSE(store.Find({12, 3, 0}, 2).has_value());
  EXPECT_EQ(store.MovedAside(), path + ".damaged-1");
  EXPECT_TRUE(store.Put({1, 0, 0}, Png(), {"", "", 1}, 2));
  EXPECT_TRUE(store.Find({1, 0, 0}, 3).has_value());
  // Only one move-aside happens: the later Put and Find run on the new store and meet no damage.
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged-2"));
  EXPECT_FALSE(MovedAsideText(store).empty());
}

TEST(TileStoreTest, AReaderNeverMovesOrCreatesAnything) {
  struct Case {
    const char* legend;
    std::function<void(const std::string&)> make;
    bool opened;
    StoreKind kind;
    int64_t tiles;
  };
  const Case cases[] = {
      {"no store yet", [](const std::string&) {}, true, StoreKind::Empty, 0},
      {"a sound store", [](const std::string& path) { testing::WriteStore(path, 4); }, true,
       StoreKind::Usable, 4},
      {"a store with the tiles' root page overwritten",
       [](const std::string& path) {
         testing::WriteStore(path, 40);
         testing::OverwriteRootPage(path, "tiles", '\0');
       },
       false, StoreKind::Damaged, 0},
      {"the trip library named as the store",
       [](const std::string& path) {
         testing::RunOn(path, "CREATE TABLE records(a); PRAGMA application_id = 1263946818");
       },
       false, StoreKind::Foreign, 0},
      {"a newer version's store",
       [](const std::string& path) {
         testing::WriteStore(path, 3);
         testing::RunOn(path, "PRAGMA user_version = 2");
       },
       false, StoreKind::Newer, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    TileFolder folder;
    const std::string path = folder.File("cache/tiles.sqlite");
    // Only the directory is made; in the "no store yet" case the file must still be missing after
    // Open.
    std::filesystem::create_directories(folder.File("cache"));
    c.make(path);
    // Recorded so the test can show that opening for reading created no file where there was none.
    const bool existed = std::filesystem::exists(path);
    const std::string before = testing::FileBytes(path);
    TileStore store(1 << 30);
    // With a full check, the store whose tiles root page is zeroed is found Damaged at Open; a
    // reader reports it and leaves the file where it is.
    EXPECT_EQ(store.Open(path, TileStore::Access::Read, TileStore::Check::Full), c.opened)
        << store.Problem();
    EXPECT_EQ(store.Kind(), c.kind);
    if (c.opened) {
      const std::optional<TileStoreStats> stats = store.Stats();
      ASSERT_TRUE(stats);
      EXPECT_EQ(stats->tiles, c.tiles);
    }
    // Put fails for a reader in every case, including the ones it opened.
    EXPECT_FALSE(store.Put({1, 0, 0}, Png(), {"", "", 1}, 2));
    EXPECT_EQ(std::filesystem::exists(path), existed);
    EXPECT_EQ(testing::FileBytes(path), before);
    EXPECT_TRUE(store.MovedAside().empty());
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
  }
}

TEST(TileStoreTest, TwoProgramsShareOneStore) {
  TileFolder folder;
  TileStore first(1 << 30), second(1 << 30);
  ASSERT_TRUE(first.Open(folder.File("tiles.sqlite")));
  // Both stores open the same file, as two running programs would.
  ASSERT_TRUE(second.Open(folder.File("tiles.sqlite")));
  // The first holds a write transaction until the second waits for it; the second waits
  // instead of failing.
  ASSERT_TRUE(first.Db().Execute("BEGIN IMMEDIATE"));
  std::atomic<bool> secondWaits{false};
  // The callback runs when the second store starts waiting on the lock, and sets the flag the
  // release thread watches.
  second.Db().WaitWith([&secondWaits] { secondWaits = true; }, nullptr);
  // Committing only after the second store is seen waiting makes its Put meet the lock; committing
  // earlier would let the Put pass without waiting.
  std::thread release([&first, &secondWaits] {
    EXPECT_TRUE(testing::Eventually([&secondWaits] { return secondWaits.load(); }));
    first.Db().Execute("COMMIT");
  });
  // This Put blocks on the main thread until the release thread commits.
  EXPECT_TRUE(second.Put({2, 1, 1}, Png(), {"", "", 1}, 1));
  release.join();
  EXPECT_TRUE(first.Put({2, 2, 2}, Png(), {"", "", 1}, 2));
  EXPECT_TRUE(first.Find({2, 1, 1}, 3).has_value());
  EXPECT_TRUE(second.Find({2, 2, 2}, 3).has_value());
  // Both tiles, written through different stores, are in the one file.
  EXPECT_EQ(second.Stats()->tiles, 2);
}

TEST(TileStoreTest, ClearRemovesCachedTilesByAgeOnlyWhenAsked) {
  TileFolder folder;
  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  store.Put({4, 1, 1}, Png(), {"", "", 1}, 1000);
  store.Put({4, 2, 2}, Png(), {"", "", 1}, 5000);
  // Clear(3000) removes tiles stored before 3000 and returns how many it removed: only the tile
  // stored at 1000.
  EXPECT_EQ(store.Clear(3000), 1);
  EXPECT_FALSE(store.Find({4, 1, 1}, 6000));
  EXPECT_TRUE(store.Find({4, 2, 2}, 6000));
  // With no time given, Clear removes every tile left, here the one stored at 5000.
  EXPECT_EQ(store.Clear(std::nullopt), 1);
  EXPECT_EQ(store.Stats()->tiles, 0);
}

TEST(TileStoreTest, ATileOfTheSourceLeftIsNeverStoredUnderTheNewOne) {
  TileFolder folder;
  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  store.UseSource("old");
  // The last argument names the source the tile was fetched from, here the one in use.
  ASSERT_TRUE(store.Put({3, 1, 1}, Png(), {"", "", 1}, 1, "old"));
  store.UseSource("new");  // another server's pictures go
  // After the switch, the tile stored under "old" is no longer found.
  EXPECT_FALSE(store.Find({3, 1, 1}, 2).has_value());
  // A fetch of the old server still under way finishes after the change.
  EXPECT_FALSE(store.Put({3, 2, 2}, Png(), {"", "", 1}, 3, "old"));
  EXPECT_FALSE(store.Refresh({3, 2, 2}, {"", "", 9}, 3, "old"));
  EXPECT_FALSE(store.Find({3, 2, 2}, 4).has_value());
  // The same coordinates are stored once the tile comes from the source in use.
  EXPECT_TRUE(store.Put({3, 2, 2}, Png(), {"", "", 1}, 5, "new"));
  EXPECT_TRUE(store.Find({3, 2, 2}, 6).has_value());
}

}  // namespace
}  // namespace kv
