// Window > Add Offline Map...: an MBTiles file the user picks becomes an offline map, and a
// faulty one is refused with its reason.
#include <gtest/gtest.h>

#include <QAction>

#include "shell/shell_fixture.h"
#include "tiles/tile_fixture.h"
#include "tiles/tile_store.h"

namespace kv::testing {
namespace {

TEST(OfflineMapCommandTest, AddsTheChosenFileOrSaysWhyNot) {
  TileFolder folder;
  const std::string store = folder.File("tiles.sqlite");
  const std::string before = getenv("KVCONFIG_TILE_STORE");
  setenv("KVCONFIG_TILE_STORE", store.c_str(), 1);
  const std::string island = folder.File("island.mbtiles");
  const std::string vector = folder.File("vector.mbtiles");
  WriteSoundMbtiles(island);
  WriteMbtiles(vector, {{"format", "pbf"}}, {{0, 0, 0, "\x1a\x02"}});

  ShellSession session(ShellSession::ReadyUnit(), false);
  auto* action = session.window->findChild<QAction*>(QStringLiteral("addOfflineMapAction"));
  ASSERT_NE(action, nullptr);
  session.dialogs.paths = {QString::fromStdString(island), QString::fromStdString(vector)};
  action->trigger();
  action->trigger();
  EXPECT_EQ(session.dialogs.openRequests,
            (QStringList{"Offline maps (*.mbtiles)", "Offline maps (*.mbtiles)"}));
  EXPECT_EQ(
      session.dialogs.messages,
      (QStringList{"Offline map added: Test Island (4 tiles, zoom 1 to 2)",
                   QString::fromStdString("This file cannot be added as an offline map: " + vector +
                                          "\nits tiles are 'pbf', not PNG or JPEG pictures")}));
  TileStore opened(1 << 30);
  ASSERT_TRUE(opened.Open(store));
  EXPECT_EQ(opened.OfflineMaps().size(), 1u);
  setenv("KVCONFIG_TILE_STORE", before.c_str(), 1);
}

}  // namespace
}  // namespace kv::testing
