// Map windows without a network: a window opens with its offline note (while the tile server
// cannot be reached) instead of a refusal, and the tiles a page showed once come from the tile
// store when the tile server is gone; with the server back, a stale tile is revalidated. Every
// request names the program and none asks caches to be bypassed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWebEngineView>

#include "maps/map_test_env.h"
#include "maps/open_map_window.h"
#include "maps/poi_windows.h"
#include "maps/tile_scheme.h"
#include "support/environment_scope.h"
#include "support/tile_server.h"

namespace kv::test {
namespace {

// Loaded tiles, and tiles still waiting or failed, of the page.
int LoadedTiles(MapWindow* form) {
  return std::atoi(
      PageValue(form, "document.querySelectorAll('img.leaflet-tile-loaded').length").c_str());
}
bool AllTilesLoaded(MapWindow* form) {
  return PageValue(form,
                   "document.querySelectorAll('img.leaflet-tile').length > 0 && "
                   "document.querySelectorAll('img.leaflet-tile:not(.leaflet-tile-loaded)')"
                   ".length === 0") == "true";
}
bool TileNoteShown(MapWindow* form) {
  return PageValue(form,
                   "!!document.getElementById('tileNote') && "
                   "!document.getElementById('tileNote').hidden") == "true";
}

// The note above the map follows the tile server, not the connectivity probe (which stays
// for the services that need the internet): a tile server on the owner's network that answers
// while the probe fails shows no note; the tile server gone shows it, one line high.
TEST(OfflineMapWindowTest, TheOfflineNoteFollowsTheTileServerNotTheProbe) {
  MapTestEnv& env = MapTestEnv::Get();
  env.TakeMessages();
  // Nothing listens on port 9 of the loopback: the probe fails.
  testing::EnvironmentScope probe("KVCONFIG_PROBE_URL", "http://127.0.0.1:9/");
  TileServer server;
  ASSERT_TRUE(server.Start());
  testing::EnvironmentScope tiles("KVCONFIG_TILE_URL", server.Template());
  struct Case {
    const char* legend;
    bool serverUp;
    bool noteShown;
  };
  const Case cases[] = {{"the tile server answers, the probe fails", true, false},
                        {"the tile server is gone", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    if (!c.serverUp) server.Stop();
    // A store of its own: every tile is asked of the server.
    testing::EnvironmentScope store(
        "KVCONFIG_TILE_STORE",
        std::string(getenv("KVCONFIG_TILE_STORE")) + ".note-" + (c.serverUp ? "up" : "gone"));
    for (auto open : {OpenViewPoiWindow, OpenSetPoiWindow}) {
      QMdiSubWindow* window = open(env.Host());
      ASSERT_NE(window, nullptr);
      auto* form = qobject_cast<MapWindow*>(window->widget());
      ASSERT_NE(form, nullptr);
      auto* note = form->findChild<QLabel*>(QStringLiteral("offlineNote"));
      ASSERT_NE(note, nullptr);
      EXPECT_EQ(note->text(), QStringLiteral("Offline: showing saved map tiles"));
      // Every tile answered, or the page telling of a missing one: the server was asked.
      ASSERT_TRUE(WaitUntil([&] {
        return form->Page().HasDocument() &&
               (c.serverUp ? AllTilesLoaded(form) : TileNoteShown(form));
      }));
      EXPECT_EQ(note->isVisible(), c.noteShown);
      EXPECT_EQ(TileNoteShown(form), !c.serverUp);
      if (c.noteShown) {
        // One line high; the map keeps the window.
        EXPECT_LE(note->height(), note->sizeHint().height()) << note->height();
        auto* view = form->findChild<QWebEngineView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_GE(view->height(), form->height() * 7 / 10)
            << view->height() << " of " << form->height();
      }
      // The page's services still follow the probe, and say so when they fail.
      EXPECT_EQ(PageValue(form, "KvPage.offline()"), "true");
      window->close();
    }
  }
  EXPECT_TRUE(env.TakeMessages().empty());
}

TEST(OfflineMapWindowTest, TilesSeenOnceComeFromTheStoreWhileTheServerIsGone) {
  MapTestEnv& env = MapTestEnv::Get();
  TileServer server;  // max-age=1 and an ETag for every tile
  ASSERT_TRUE(server.Start());
  testing::EnvironmentScope tiles("KVCONFIG_TILE_URL", server.Template());
  QMdiSubWindow* window = OpenViewPoiWindow(env.Host());
  ASSERT_NE(window, nullptr);
  auto* form = qobject_cast<MapWindow*>(window->widget());
  ASSERT_TRUE(WaitUntil([&] { return form->Page().HasDocument() && AllTilesLoaded(form); }));
  const int shown = LoadedTiles(form);
  const size_t asked = server.Requests().size();
  EXPECT_GT(shown, 0);
  EXPECT_EQ(asked, static_cast<size_t>(shown));  // each tile once, nothing beyond the view

  // The server goes; the tiles go stale; the same view again shows every tile from the store.
  server.Stop();
  // The tiles' max-age of a second has passed by the clock they are judged by.
  struct ClockBack {
    ~ClockBack() { SetTileClock(TileService::SystemClockMs); }
  } clockBack;
  SetTileClock([] { return TileService::SystemClockMs() + 1200; });
  form->Navigate(MapPagePath(env.Host(), "viewPOI.html"));
  // Waited for as a whole: until the new page has its document, the old one may still answer.
  EXPECT_TRUE(WaitUntil([&] {
    return form->Page().HasDocument() && AllTilesLoaded(form) && LoadedTiles(form) == shown;
  })) << LoadedTiles(form)
      << " of " << shown << " tiles";
  EXPECT_FALSE(TileNoteShown(form));
  EXPECT_EQ(server.Requests().size(), asked);

  // The server is back: the stale tiles are asked with their validators and confirmed.
  ASSERT_TRUE(server.Restart());
  form->Navigate(MapPagePath(env.Host(), "viewPOI.html"));
  ASSERT_TRUE(WaitUntil([&] { return form->Page().HasDocument() && AllTilesLoaded(form); }));
  ASSERT_TRUE(WaitUntil([&] { return server.Count(304) >= shown; }))
      << server.Count(304) << " of " << shown << ", requests " << server.Requests().size();
  EXPECT_EQ(static_cast<size_t>(server.Count(200)), asked);  // nothing downloaded again

  for (const TileServerRequest& request : server.Requests()) {
    SCOPED_TRACE(request.head);
    EXPECT_EQ(request.Header("User-Agent").rfind("KVconfig/", 0), 0u);
    EXPECT_EQ(request.Header("Cache-Control").find("no-cache"), std::string::npos);
    EXPECT_EQ(request.Header("Pragma").find("no-cache"), std::string::npos);
  }
  window->close();
}

TEST(OfflineMapWindowTest, ATileNeverSeenIsBlankOfflineWithThePagesNote) {
  MapTestEnv& env = MapTestEnv::Get();
  testing::EnvironmentScope tiles("KVCONFIG_TILE_URL", "http://127.0.0.1:9/never/{z}/{x}/{y}.png");
  testing::EnvironmentScope store("KVCONFIG_TILE_STORE",
                                  std::string(getenv("KVCONFIG_TILE_STORE")) + ".empty");
  QMdiSubWindow* window = OpenViewPoiWindow(env.Host());
  ASSERT_NE(window, nullptr);
  auto* form = qobject_cast<MapWindow*>(window->widget());
  ASSERT_TRUE(WaitUntil([&] { return form->Page().HasDocument() && TileNoteShown(form); }));
  EXPECT_EQ(LoadedTiles(form), 0);
  window->close();
}

}  // namespace
}  // namespace kv::test
