// The tile store and its server, against a real tile server on 127.0.0.1: what was seen stays
// on the map offline, a stale tile is revalidated, every request names the program and none
// asks caches to be bypassed.
#include "tiles/tile_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tiles/mbtiles_import.h"
#include "tiles/tile_answer.h"
#include "tiles/tile_fixture.h"

namespace kv {
namespace {

using testing::Png;
using testing::TileFolder;

// An area as a map view asks for it: zoom 3, a block of 3 x 2 tiles.
std::vector<TileKey> Area() {
  std::vector<TileKey> keys;
  for (int x = 2; x < 5; ++x) {
    for (int y = 3; y < 5; ++y) keys.push_back({3, x, y});
  }
  return keys;
}

void ExpectPolite(test::TileServer& server) {
  for (const auto& request : server.Requests()) {
    SCOPED_TRACE(request.head);
    EXPECT_EQ(request.Header("User-Agent").rfind("KVconfig/", 0), 0u);
    EXPECT_EQ(request.Header("Cache-Control").find("no-cache"), std::string::npos);
    EXPECT_EQ(request.Header("Pragma").find("no-cache"), std::string::npos);
  }
}

TEST(TileServiceTest, AnAreaSeenOnceComesFromTheStoreOfflineAndIsRevalidatedOnline) {
  TileFolder folder;
  test::TileServer server;
  ASSERT_TRUE(server.Start());
  TileStore store(TileStoreQuota());
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  // The test's own clock: the tiles go stale when it says so.
  int64_t nowMs = TileService::SystemClockMs();
  TileService service(store, server.Template(), [&nowMs] { return nowMs; });

  for (const TileKey& key : Area()) {
    const TileAnswer answer = service.Get(key);
    EXPECT_EQ(answer.source, TileAnswer::Server);
    EXPECT_EQ(answer.data, Png());
    EXPECT_STREQ(answer.type, "image/png");
  }
  EXPECT_EQ(static_cast<int>(server.Requests().size()), 6);

  // The network goes; the tiles go stale (max-age=1).
  server.Stop();
  nowMs += 1200;
  for (const TileKey& key : Area()) {
    const TileAnswer answer = service.Get(key);
    EXPECT_EQ(answer.source, TileAnswer::StaleCopy);
    EXPECT_EQ(answer.data, Png());
  }
  EXPECT_EQ(static_cast<int>(server.Requests().size()), 6);
  // A tile never seen is blank offline.
  EXPECT_EQ(service.Get({3, 7, 7}).source, TileAnswer::Blank);

  // The network is back: a stale tile is asked with its validators and only confirmed.
  ASSERT_TRUE(server.Restart());
  const TileAnswer confirmed = service.Get(Area()[0]);
  EXPECT_EQ(confirmed.source, TileAnswer::Revalidated);
  EXPECT_EQ(confirmed.data, Png());
  ASSERT_EQ(server.Count(304), 1);
  const auto last = server.Requests().back();
  EXPECT_EQ(last.Header("If-None-Match"), "\"tile-/3/2/3.png\"");
  EXPECT_EQ(last.Header("If-Modified-Since"), "Mon, 07 Dec 2026 10:00:00 GMT");
  // Confirmed for another second: not asked again before then.
  EXPECT_EQ(service.Get(Area()[0]).source, TileAnswer::Store);
  ExpectPolite(server);
}

TEST(TileServiceTest, AFreshTileIsNeverFetchedAgainBeforeItsExpiry) {
  TileFolder folder;
  test::TileServer server;
  server.SetMaxAge(3600);
  ASSERT_TRUE(server.Start());
  TileStore store(TileStoreQuota());
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  TileService service(store, server.Template());
  for (int view = 0; view < 3; ++view) {
    for (const TileKey& key : Area()) service.Get(key);
  }
  EXPECT_EQ(static_cast<int>(server.Requests().size()), 6);
  EXPECT_EQ(server.Count(304), 0);
  ExpectPolite(server);
}

TEST(TileServiceTest, AtMostTwoRequestsGoToOneServerAtATime) {
  TileFolder folder;
  test::TileServer server;
  server.SetDelay(100);
  ASSERT_TRUE(server.Start());
  TileStore store(TileStoreQuota());
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  TileService service(store, server.Template());
  std::vector<std::thread> pages;
  for (int x = 0; x < 8; ++x) {
    pages.emplace_back([&service, x] {
      EXPECT_EQ(service.Get({3, x, 0}).source, TileAnswer::Server);
    });
  }
  for (std::thread& page : pages) page.join();
  EXPECT_EQ(static_cast<int>(server.Requests().size()), 8);
  EXPECT_LE(server.MostAtOnce(), 2);
}

TEST(TileServiceTest, AnAnswerThatIsNoPictureOrTooLargeStoresNothingAndGivesABlankTile) {
  struct Case {
    const char* legend;
    std::string body;
  };
  const Case cases[] = {
      {"a web page", "<html><body>Access denied</body></html>"},
      {"a PNG above 1 MiB", test::TinyPng() + std::string(1024 * 1024, 'x')},
      {"a body of one space", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    TileFolder folder;
    test::TileServer server;
    ASSERT_TRUE(server.Start());
    server.SetBody(c.body);
    TileStore store(TileStoreQuota());
    ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
    TileService service(store, server.Template());
    const TileAnswer answer = service.Get({5, 1, 1});
    EXPECT_EQ(answer.source, TileAnswer::Blank);
    EXPECT_TRUE(answer.data.empty());
    EXPECT_EQ(store.Stats()->tiles, 0);
  }
}

// The user changes the tile source while a fetch of the old one is under way: the one store
// goes on, the old source's tile is answered to its page and forgotten.
TEST(TileServiceTest, AFetchOfTheSourceLeftIsAnsweredButNotKept) {
  TileFolder folder;
  test::TileServer before, after;
  ASSERT_TRUE(before.Start());
  ASSERT_TRUE(after.Start());
  TileStore store(TileStoreQuota());
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  TileService old(store, before.Template());
  std::optional<StoredTile> stale;
  ASSERT_FALSE(old.Look({4, 1, 1}, &stale));  // not stored: a fetch begins
  TileService now(store, after.Template());
  EXPECT_EQ(old.Fetch({4, 1, 1}, stale).source, TileAnswer::Server);
  EXPECT_FALSE(store.Find({4, 1, 1}, TileService::SystemClockMs()).has_value());
  EXPECT_EQ(now.Get({4, 1, 1}).source, TileAnswer::Server);
  EXPECT_EQ(after.Requests().size(), 1u);
  EXPECT_TRUE(store.Find({4, 1, 1}, TileService::SystemClockMs()).has_value());
}

// A user's own MBTiles file named as the store: left as it is, and the map goes on without a
// store, every tile fetched and none kept.
TEST(TileServiceTest, WithAForeignFileAtTheStoresPathTilesAreFetchedAndNoneKept) {
  TileFolder folder;
  test::TileServer server;
  ASSERT_TRUE(server.Start());
  const std::string path = folder.File("tiles.sqlite");
  testing::WriteSoundMbtiles(path);
  const std::string before = testing::FileBytes(path);
  TileStore store(TileStoreQuota());
  EXPECT_FALSE(store.Open(path));
  EXPECT_EQ(store.Kind(), StoreKind::Foreign);
  TileService service(store, server.Template());
  EXPECT_EQ(service.Get({3, 2, 3}).source, TileAnswer::Server);
  EXPECT_EQ(service.Get({3, 2, 3}).source, TileAnswer::Server);
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(testing::FileBytes(path), before);
}

TEST(TileServiceTest, ATileOfAnOfflineMapComesBeforeTheServer) {
  TileFolder folder;
  test::TileServer server;
  ASSERT_TRUE(server.Start());
  TileStore store(TileStoreQuota());
  ASSERT_TRUE(store.Open(folder.File("tiles.sqlite")));
  testing::WriteSoundMbtiles(folder.File("island.mbtiles"));
  const MbtilesImport import =
      ImportMbtiles(store, folder.File("island.mbtiles"), 1, WhenHeld::Keep);
  ASSERT_EQ(import.outcome, MbtilesImport::Added) << import.problem;
  TileService service(store, server.Template());
  // TMS row 3 of zoom 2 is XYZ row 0.
  EXPECT_EQ(service.Get({2, 0, 0}).source, TileAnswer::Store);
  EXPECT_EQ(service.Get({2, 3, 3}).source, TileAnswer::Server);
  EXPECT_EQ(static_cast<int>(server.Requests().size()), 1);
}

TEST(TileAnswerTest, ExpiryFollowsTheServersWords) {
  const int64_t now = 1'000'000'000'000;
  struct Case {
    const char* cacheControl;
    const char* expires;
    const char* date;
    int64_t lifetimeMs;
  };
  const Case cases[] = {
      {"max-age=1", "", "", 1000},
      {"public, max-age=604800", "", "", 604800000},
      {"s-maxage=5, max-age=60", "", "", 60000},
      {"no-cache", "", "", 0},
      {"max-age=60, no-store", "", "", 0},
      {"", "Mon, 07 Dec 2026 11:00:00 GMT", "Mon, 07 Dec 2026 10:00:00 GMT", 3600000},
      {"", "0", "", 0},
      {"", "", "", kDefaultTileLifetimeMs},
      {"max-age=abc", "", "", kDefaultTileLifetimeMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cacheControl + std::string(" | ") + c.expires);
    EXPECT_EQ(TileExpiry(c.cacheControl, c.expires, c.date, now) - now, c.lifetimeMs);
  }
}

TEST(TileAnswerTest, OnlyPngJpegAndWebpPicturesAreTiles) {
  struct Case {
    std::string bytes;
    const char* type;
  };
  const Case cases[] = {
      {test::TinyPng(), "image/png"},
      {std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), "image/jpeg"},
      {std::string("RIFF\x24\0\0\0WEBPVP8 ", 16), "image/webp"},
      {"GIF89a", nullptr},
      {"<svg xmlns='http://www.w3.org/2000/svg'/>", nullptr},
      {std::string("\x89PNG\r\n", 6), nullptr},  // cut short
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const char* type = TileImageType(testing::Bytes(c.bytes));
    EXPECT_EQ(type ? std::string(type) : "none", c.type ? std::string(c.type) : "none");
  }
}

TEST(TileAnswerTest, OnlyTilesOfTheWorldAreAsked) {
  struct Case {
    const char* path;
    bool valid;
  };
  const Case cases[] = {{"/0/0/0", true},   {"/3/7/7", true},     {"/3/8/0", false},
                        {"/25/0/0", false}, {"/1/0", false},      {"/1/0/0/", false},
                        {"/1/-1/0", false}, {"/a/0/0", false},    {"", false},
                        {"/1/0/01", true},  {"/1/0/0?x=1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ParseTilePath(c.path).has_value(), c.valid);
  }
  EXPECT_EQ(TileUrl("https://{s}.tiles.example/{z}/{x}/{y}.png", {3, 4, 5}),
            "https://a.tiles.example/3/4/5.png");
}

}  // namespace
}  // namespace kv
