// kvctl tiles: the store's figures, clearing it, and adding an offline map, as the user runs
// them; what each does with a file at the store's path that is not a sound store of its own.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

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

// kvctl tiles on what it may find at the store's path: each row the smallest file that shows
// what a command does with it. Only a damaged store of the program's own is ever moved aside,
// and only by a command that writes; a reading command moves and creates nothing.
struct FoundCase {
  const char* legend;
  std::function<void(const std::string&)> make;
  std::vector<std::string> args;  // {"import"} adds a sound offline map
  int status;
  const char* err;  // the start of what is told on stderr, with the path after it; "" nothing
  const char* out;  // a part of stdout
  bool movedAside;
};

class KvctlTilesFoundTest : public ::testing::TestWithParam<FoundCase> {};

TEST_P(KvctlTilesFoundTest, LeavesWhatIsNotItsOwnAsItIs) {
  const FoundCase& c = GetParam();
  TileFolder folder;
  const std::string path = folder.File("cache/tiles.sqlite");
  std::filesystem::create_directories(folder.File("cache"));
  c.make(path);
  const bool existed = std::filesystem::exists(path);
  const std::string before = testing::FileBytes(path);
  std::vector<std::string> args = {"tiles"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  if (c.args == std::vector<std::string>{"import"}) {
    testing::WriteSoundMbtiles(folder.File("island.mbtiles"));
    args.push_back(folder.File("island.mbtiles"));
  }
  const test::Result result = RunKvctl(args, "", {{"KVCONFIG_TILE_STORE", path}});
  EXPECT_EQ(result.status, c.status) << result.err;
  if (*c.err) {
    EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
    EXPECT_NE(result.err.find(path), std::string::npos) << result.err;
  } else {
    EXPECT_EQ(result.err, "");
  }
  EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
  EXPECT_EQ(std::filesystem::exists(path + ".damaged-1"), c.movedAside);
  if (c.movedAside) {
    EXPECT_EQ(testing::FileBytes(path + ".damaged-1"), before);
  } else if (c.status != 0 || c.args == std::vector<std::string>{"stats"}) {
    EXPECT_EQ(std::filesystem::exists(path), existed);
    EXPECT_EQ(testing::FileBytes(path), before);
  }
}

void TextFile(const std::string& path) { std::ofstream(path) << "not a store"; }

// The trip library named as the store by a mistyped setting.
void TripLibrary(const std::string& path) {
  testing::RunOn(path,
                 "CREATE TABLE records(a); INSERT INTO records VALUES (1); "
                 "PRAGMA application_id = 1263946818");
}

void RootPageOverwritten(const std::string& path) {
  testing::WriteStore(path, 40);
  testing::OverwriteRootPage(path, "tiles", '\0');
}

void NoFile(const std::string&) {}

constexpr char kForeign[] = "This file is not a map tile store of this program.";
constexpr char kDamaged[] = "The map tile store is damaged: ";
constexpr char kMovedAside[] = "The map tile store was damaged; it was moved aside";

INSTANTIATE_TEST_SUITE_P(
    Files, KvctlTilesFoundTest,
    ::testing::Values(
        FoundCase{"StatsOfNoStoreCreatesNone", NoFile, {"stats"}, 0, "", "tiles: 0\n", false},
        FoundCase{"StatsOfATextFile", TextFile, {"stats"}, 1, kForeign, "", false},
        FoundCase{"StatsOfTheTripLibrary", TripLibrary, {"stats"}, 1, kForeign, "", false},
        FoundCase{"ClearOfTheTripLibrary", TripLibrary, {"clear"}, 1, kForeign, "", false},
        FoundCase{"ImportIntoTheTripLibrary", TripLibrary, {"import"}, 1, kForeign, "", false},
        FoundCase{"StatsOfADamagedStore", RootPageOverwritten, {"stats"}, 1, kDamaged, "", false},
        // An import checks the store first: a damaged one of its own is moved aside and the
        // map goes into a new one.
        FoundCase{"ImportIntoADamagedStore",
                  RootPageOverwritten,
                  {"import"},
                  0,
                  kMovedAside,
                  "Offline map added: Test Island (4 tiles, zoom 1 to 2)",
                  true}),
    [](const auto& info) { return std::string(info.param.legend); });

// The offline maps listed with their figures, each by the number `remove` takes; the same map
// imported again is refused unless --replace is given, and is listed once; a map is removed
// by its name or its number, and an unknown one is refused.
TEST(KvctlTilesTest, ListRemoveAndReplace) {
  TileFolder folder;
  const std::map<std::string, std::string> env = {
      {"KVCONFIG_TILE_STORE", folder.File("tiles.sqlite")}};
  const std::string island = folder.File("island.mbtiles");
  const std::string harbour = folder.File("Harbour.mbtiles");
  testing::WriteSoundMbtiles(island);
  testing::WriteMbtiles(harbour, {{"format", "png"}, {"bounds", "121.5,25,121.6,25.1"}},
                        {{3, 6, 4, test::TinyPng()}});

  test::Result result = RunKvctl({"tiles", "list"}, "", env);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "No offline maps are held.\n");

  struct Step {
    std::vector<std::string> args;
    int status;
    const char* out;  // all of stdout
    const char* err;  // a part of stderr; empty: none
  };
  const Step steps[] = {
      {{"import", island}, 0, "Offline map added: Test Island (4 tiles, zoom 1 to 2)\n", ""},
      {{"import", harbour}, 0, "Offline map added: Harbour (1 tiles, zoom 3 to 3)\n", ""},
      {{"import", island},
       1,
       "",
       "An offline map named Test Island is held already; nothing was added.\n"
       "Use --replace to replace it.\n"},
      {{"import", "--replace", island},
       0,
       "Offline map replaced: Test Island (4 tiles, zoom 1 to 2)\n",
       ""},
      // Replaced, the map comes last.
      {{"list"},
       0,
       "1. Harbour\n"
       "   area: 121.5000 E to 121.6000 E, 25.0000 N to 25.1000 N\n"
       "   zoom: 3 to 3\n"
       "   size: 1 tiles, 0.0 MB\n"
       "   attribution: -\n"
       "2. Test Island\n"
       "   area: 180.0000 W to 0.0000 E, 0.0000 N to 85.0000 N\n"
       "   zoom: 1 to 2\n"
       "   size: 4 tiles, 0.0 MB\n"
       "   attribution: \u00A9 Test Survey\n",
       ""},
      {{"remove", "3"}, 1, "", "No offline map is named or numbered 3.\n"},
      {{"remove", "Nowhere"}, 1, "", "No offline map is named or numbered Nowhere.\n"},
      {{"remove", "2"}, 0, "Offline map removed: Test Island\n", ""},
      {{"remove", "Harbour"}, 0, "Offline map removed: Harbour\n", ""},
      {{"list"}, 0, "No offline maps are held.\n", ""},
  };
  for (const Step& step : steps) {
    std::vector<std::string> args = {"tiles"};
    args.insert(args.end(), step.args.begin(), step.args.end());
    SCOPED_TRACE(step.args.front() + " " + step.args.back());
    result = RunKvctl(args, "", env);
    EXPECT_EQ(result.status, step.status) << result.err;
    EXPECT_EQ(result.out, step.out);
    if (*step.err) {
      EXPECT_EQ(result.err, step.err);
    } else {
      EXPECT_EQ(result.err, "");
    }
  }
  TileStore store(1 << 30);
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  EXPECT_EQ(store.Stats()->offlineTiles, 0);

  const test::Result help = RunKvctl({"tiles", "--help"});
  for (const char* command : {"tiles list", "tiles remove NAME|N"}) {
    EXPECT_NE(help.out.find(command), std::string::npos) << command;
  }
}

TEST(KvctlTilesTest, DaysAreWrittenWithoutSpacesAsEveryNumber) {
  TileFolder folder;
  const std::map<std::string, std::string> env = {
      {"KVCONFIG_TILE_STORE", folder.File("tiles.sqlite")}};
  for (const char* days : {" 7", "7 ", "\t7"}) {
    SCOPED_TRACE(days);
    const test::Result result = RunKvctl({"tiles", "clear", "--older-than", days}, "", env);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("DAYS is a whole number of days"), std::string::npos) << result.err;
  }
  EXPECT_EQ(RunKvctl({"tiles", "clear", "--older-than", "7"}, "", env).status, 0);
}

TEST(KvctlTilesTest, TheGroupsHelpListsItsOwnCommands) {
  const test::Result result = RunKvctl({"tiles", "--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("Usage: kvctl tiles COMMAND", 0), 0u) << result.out;
  for (const char* command : {"tiles stats", "tiles clear", "tiles import FILE.mbtiles"}) {
    EXPECT_NE(result.out.find(command), std::string::npos) << command;
  }
  // Nothing of the other commands, nor of the unit these commands never talk to.
  EXPECT_EQ(result.out.find("KV-70"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("--port"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("library trips"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Run 'kvctl tiles COMMAND --help'"), std::string::npos);
}

}  // namespace
}  // namespace kv
