// Window > Offline Maps…: the maps the user added, listed with their area, zoom levels, size
// and attribution. Add takes an MBTiles file the user picks (a faulty one is refused with its
// reason; a map of a name held already replaces it only after a question); Remove takes the
// chosen map away after a question. Each change is announced to the map windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include "shell/offline_maps_window.h"
#include "shell/shell_fixture.h"
#include "tiles/tile_fixture.h"
#include "tiles/tile_store.h"

namespace kv::testing {
namespace {

// The table's rows, each its cells joined by " | ".
QStringList Rows(QTableWidget* table) {
  QStringList rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
      cells << table->item(row, column)->text();
    }
    rows << cells.join(" | ");
  }
  return rows;
}

class OfflineMapsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = getenv("KVCONFIG_TILE_STORE");
    setenv("KVCONFIG_TILE_STORE", store.c_str(), 1);
    WriteSoundMbtiles(island);
    WriteMbtiles(vector, {{"format", "pbf"}}, {{0, 0, 0, "\x1a\x02"}});
  }
  void TearDown() override { setenv("KVCONFIG_TILE_STORE", before_.c_str(), 1); }

  // Opens the window through its menu item.
  OfflineMapsWindow* Open() {
    auto* action = session.window->findChild<QAction*>(QStringLiteral("offlineMapsAction"));
    if (!action) return nullptr;
    action->trigger();
    return session.window->findChild<OfflineMapsWindow*>();
  }
  QPushButton* Button(OfflineMapsWindow* window, const char* name) {
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
  }

  TileFolder folder;
  const std::string store = folder.File("tiles.sqlite");
  const std::string island = folder.File("island.mbtiles");
  const std::string vector = folder.File("vector.mbtiles");
  ShellSession session{ShellSession::ReadyUnit(), false};

 private:
  std::string before_;
};

TEST_F(OfflineMapsWindowTest, AddsTheChosenFileOrSaysWhyNot) {
  OfflineMapsWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  QPushButton* add = Button(window, "addOfflineMapButton");
  ASSERT_NE(add, nullptr);
  session.dialogs.paths = {QString::fromStdString(island), QString::fromStdString(vector)};
  add->click();
  add->click();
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
}

TEST_F(OfflineMapsWindowTest, ListsReplacesAfterAQuestionAndRemoves) {
  OfflineMapsWindow* window = Open();
  ASSERT_NE(window, nullptr);
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("offlineMapsTable"));
  ASSERT_NE(table, nullptr);
  QSignalSpy changed(window, &OfflineMapsWindow::MapsChanged);
  QPushButton* add = Button(window, "addOfflineMapButton");
  QPushButton* remove = Button(window, "removeOfflineMapButton");
  ASSERT_NE(add, nullptr);
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(table->rowCount(), 0);
  EXPECT_FALSE(remove->isEnabled());

  session.dialogs.paths = {QString::fromStdString(island)};
  add->click();
  const QString row =
      "Test Island | 180.0000 W to 0.0000 E, 0.0000 N to 85.0000 N | 1 to 2 | 4 tiles, 0.0 MB | "
      "\u00A9 Test Survey";
  EXPECT_EQ(Rows(table), QStringList{row});
  EXPECT_EQ(changed.count(), 1);

  // The same map again: asked, kept when the user cancels, replaced when the user agrees.
  session.dialogs.messages.clear();
  session.dialogs.paths = {QString::fromStdString(island), QString::fromStdString(island)};
  session.dialogs.confirmAnswers = {ConfirmAnswer{ConfirmAnswer::Cancel},
                                    ConfirmAnswer{ConfirmAnswer::Proceed}};
  add->click();
  EXPECT_EQ(session.dialogs.confirmations,
            QStringList{"An offline map named \"Test Island\" is held already. Replace it?\n"
                        "Held: 4 tiles, zoom 1 to 2\nThis file: 4 tiles, zoom 1 to 2"});
  EXPECT_TRUE(session.dialogs.messages.isEmpty());
  EXPECT_EQ(changed.count(), 1);
  add->click();
  EXPECT_EQ(session.dialogs.confirmations.size(), 2);
  EXPECT_EQ(session.dialogs.messages,
            QStringList{"Offline map replaced: Test Island (4 tiles, zoom 1 to 2)"});
  EXPECT_EQ(Rows(table), QStringList{row});  // listed once
  EXPECT_EQ(changed.count(), 2);

  // Removed after its question; kept when the user cancels.
  table->selectRow(0);
  ASSERT_TRUE(remove->isEnabled());
  session.dialogs.confirmations.clear();
  session.dialogs.confirmAnswers = {ConfirmAnswer{ConfirmAnswer::Cancel}};
  remove->click();
  EXPECT_EQ(table->rowCount(), 1);
  table->selectRow(0);
  session.dialogs.confirmAnswers = {ConfirmAnswer{ConfirmAnswer::Proceed}};
  remove->click();
  EXPECT_EQ(
      session.dialogs.confirmations,
      (QStringList{"Remove the offline map \"Test Island\" from this computer?\n4 tiles, 0.0 MB",
                   "Remove the offline map \"Test Island\" from this computer?\n4 tiles, 0.0 MB"}));
  EXPECT_EQ(table->rowCount(), 0);
  EXPECT_EQ(changed.count(), 3);
  TileStore opened(1 << 30);
  ASSERT_TRUE(opened.Open(store));
  EXPECT_TRUE(opened.OfflineMaps().empty());
  EXPECT_EQ(opened.Stats()->offlineTiles, 0);
}

}  // namespace
}  // namespace kv::testing
