// kvctl tiles: the store's figures, clearing it, and adding an offline map, as the user runs
// them.
#include <gtest/gtest.h>

#include <ctime>

#include "support/kvctl_run.h"
#include "tiles/tile_fixture.h"
#include "tiles/tile_service.h"
#include "tiles/tile_store.h"

namespace kv {
namespace {

using test::RunKvctl;
using testing::TileFolder;

// "YYYY-MM-DD" of a moment, in UTC.
std::string Day(int64_t ms) {
  const time_t seconds = static_cast<time_t>(ms / 1000);
  struct tm utc {};
  gmtime_r(&seconds, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

TEST(KvctlTilesTest, ImportStatsAndClear) {
  TileFolder folder;
  const std::string path = folder.File("tiles.sqlite");
  const std::map<std::string, std::string> env = {{"KVCONFIG_TILE_STORE", path}};
  const int64_t now = TileService::SystemClockMs();
  const int64_t fortyDaysAgo = now - int64_t{40} * 24 * 3600 * 1000;
  {
    TileStore store(1 << 30);
    ASSERT_TRUE(store.Open(path));
    store.Put({5, 1, 1}, testing::Png(), {"", "", 1}, fortyDaysAgo);
    store.Put({6, 1, 1}, testing::Png(), {"", "", 1}, now);
    store.Put({6, 2, 1}, testing::Png(), {"", "", 1}, now);
  }
  testing::WriteSoundMbtiles(folder.File("island.mbtiles"));
  test::Result imported = RunKvctl({"tiles", "import", folder.File("island.mbtiles")}, "", env);
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_NE(imported.out.find("Offline map added: Test Island (4 tiles, zoom 1 to 2)"),
            std::string::npos)
      << imported.out;

  test::Result stats = RunKvctl({"tiles", "stats"}, "", env);
  EXPECT_EQ(stats.status, 0) << stats.err;
  for (const std::string& line :
       {std::string("tiles: 3\n"), std::string("zoom 5: 1 tiles\n"),
        std::string("zoom 6: 2 tiles\n"), "oldest: " + Day(fortyDaysAgo), "newest: " + Day(now),
        std::string("offline map: Test Island, 4 tiles, zoom 1 to 2\n")}) {
    EXPECT_NE(stats.out.find(line), std::string::npos) << line << "\n" << stats.out;
  }

  test::Result cleared = RunKvctl({"tiles", "clear", "--older-than", "30"}, "", env);
  EXPECT_EQ(cleared.status, 0) << cleared.err;
  EXPECT_NE(cleared.out.find("1 tiles were removed"), std::string::npos) << cleared.out;
  cleared = RunKvctl({"tiles", "clear"}, "", env);
  EXPECT_NE(cleared.out.find("2 tiles were removed"), std::string::npos) << cleared.out;
  stats = RunKvctl({"tiles", "stats"}, "", env);
  EXPECT_NE(stats.out.find("tiles: 0\n"), std::string::npos) << stats.out;
  EXPECT_NE(stats.out.find("offline map: Test Island"), std::string::npos) << stats.out;

  EXPECT_EQ(RunKvctl({"tiles", "clear", "--older-than", "soon"}, "", env).status, 2);
}

TEST(KvctlTilesTest, AHostileFileIsRefusedWithItsReason) {
  TileFolder folder;
  const std::map<std::string, std::string> env = {
      {"KVCONFIG_TILE_STORE", folder.File("tiles.sqlite")}};
  testing::WriteMbtiles(folder.File("bad.mbtiles"), {{"format", "webp"}},
                        {{0, 0, 0, test::TinyPng()}});
  const test::Result result = RunKvctl({"tiles", "import", folder.File("bad.mbtiles")}, "", env);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("cannot be added as an offline map: " + folder.File("bad.mbtiles") +
                            "\nits tiles are 'webp', not PNG or JPEG pictures"),
            std::string::npos)
      << result.err;
}

TEST(KvctlTilesTest, ADamagedStoreIsMovedAsideAndNamed) {
  TileFolder folder;
  const std::string path = folder.File("tiles.sqlite");
  std::ofstream(path) << "not a store";
  const test::Result result = RunKvctl({"tiles", "stats"}, "", {{"KVCONFIG_TILE_STORE", path}});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.err.find("moved aside and a new one started: " + path + ".damaged-1"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.out.find("tiles: 0\n"), std::string::npos);
}

}  // namespace
}  // namespace kv
