// The map window tests: a real application with real pages in the embedded browser, without a
// display (offscreen) and without the browser's sandbox (tests may run as root).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "maps/map_test_env.h"
#include "maps/tile_scheme.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  // The user's own settings file must not point the pages anywhere.
  setenv("KVCONFIG_CONFIG", "/nonexistent/kvconfig.ini", 1);
  setenv("KVCONFIG_LIBRARY_SYNC", "0", 1);
  // Nor keep its tiles in the user's tile store.
  QTemporaryDir tiles;
  setenv("KVCONFIG_TILE_STORE", tiles.filePath(QStringLiteral("tiles.sqlite")).toUtf8().constData(),
         1);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  kv::RegisterTileScheme();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  kv::test::MapTestEnv::Create();
  const int result = RUN_ALL_TESTS();
  kv::test::MapTestEnv::Destroy();
  return result;
}
