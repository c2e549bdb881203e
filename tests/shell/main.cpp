// The shell tests run inside one QApplication, offscreen, in the program's own style, with a
// settings file of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "shell/resources.h"
#include "shell/style.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("KVCONFIG_DRIVER_CHECK", "0", 1);
  QTemporaryDir settings;
  const std::string config = settings.filePath(QStringLiteral("kvconfig.ini")).toStdString();
  setenv("KVCONFIG_CONFIG", config.c_str(), 1);
  // No test syncs or reads the user's trip library unless it names one of its own.
  setenv("KVCONFIG_LIBRARY_SYNC", "0", 1);
  const std::string library = settings.filePath(QStringLiteral("library.sqlite")).toStdString();
  setenv("KVCONFIG_LIBRARY", library.c_str(), 1);
  // Nor the user's map tile store.
  const std::string tiles = settings.filePath(QStringLiteral("tiles.sqlite")).toStdString();
  setenv("KVCONFIG_TILE_STORE", tiles.c_str(), 1);

  // The same graphics set-up as the program, so that the screen test sees what users see.
  kv::PrepareApplicationGraphics();
  QApplication app(argc, argv);
  kv::ApplyStyle(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
