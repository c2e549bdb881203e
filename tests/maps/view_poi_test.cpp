// The View POI window on its page: a stored point is shown, an empty slot hides the marker and
// says so, and the opening fails with its messages when the page is missing.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>

#include "link/app_settings.h"
#include "maps/map_test_env.h"
#include "maps/poi_windows.h"
#include "maps/slot_combo_box.h"
#include "protocol/poi.h"

namespace kv::test {
namespace {

class ViewPoiWindowTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so every test shares one connected unit and one open window.
  // The POIs are set before connecting because Connect reads slots 0 to 3 into the state. An
  // ASSERT here only leaves this function, which is why SetUp checks the form again.
  static void SetUpTestSuite() {
    MapTestEnv& env = MapTestEnv::Get();
    env.Sim().SetPoi(0, {250336000, 1215654000});
    env.Sim().SetPoi(1, {0, 123456789});  // offered for deletion, never shown
    env.Sim().SetPoi(2, {-338568000, 1512153000});
    env.Sim().SetPoi(3, {0, 0});
    // If this fails, form stays null and SetUp stops every test at its ASSERT_NE.
    ASSERT_TRUE(env.Connect());
    form = env.Open<ViewPoiWindow>(OpenViewPoiWindow);
  }

  // Clears the messages and the unit's request list left by earlier tests, so each test sees only
  // what it causes.
  void SetUp() override {
    ASSERT_NE(form, nullptr);
    MapTestEnv::Get().TakeMessages();
    MapTestEnv::Get().Sim().ClearRequests();
  }

  // Chooses the slot and presses "Show on map"; returns the statements run.
  std::vector<std::string> ShowSlot(int slot) {
    // The log is made before the slot changes, so statements caused by the index change are
    // recorded along with those from the click.
    StatementLog log(form);
    form->slotCombo->setCurrentIndex(slot);
    form->showOnMapButton->click();
    return log.statements;
  }

  // Shared by all tests and null until SetUpTestSuite opens the window.
  static inline ViewPoiWindow* form = nullptr;
};

TEST_F(ViewPoiWindowTest, OpensWithItsCaptionAndControls) {
  EXPECT_EQ(form->parentWidget()->windowTitle(), "View POI");
  EXPECT_EQ(form->showOnMapButton->text(), "Show on map");
  // Four slots are listed with 1-based labels, so index 3 reads "4", and each has its own
  // 32-pixel-wide picture.
  EXPECT_EQ(form->slotCombo->count(), 4);
  EXPECT_EQ(form->slotCombo->itemText(3), "4");
  EXPECT_EQ(form->slotCombo->Pictures().size(), 4);
  EXPECT_EQ(form->slotCombo->Pictures()[0].width(), 32);
  EXPECT_FALSE(form->slotCombo->isHidden());
  EXPECT_FALSE(form->showOnMapButton->isHidden());
}

TEST_F(ViewPoiWindowTest, ShowsAStoredPoint) {
  // Stored values are degrees times 10^7: 250336000 becomes 25.0336000 with seven decimals, and
  // the page reads it back as 25.0336 without the trailing zeros.
  EXPECT_EQ(ShowSlot(0), std::vector<std::string>{"ShowMarker(25.0336000,121.5654000,0)"});
  EXPECT_TRUE(MapTestEnv::Get().TakeMessages().empty());
  EXPECT_EQ(PageValue(form, "kvPoiMarker.getLatLng().lat"), "25.0336");
  EXPECT_EQ(PageValue(form, "kvPoiMarker.getLatLng().lng"), "121.5654");
  MapTestEnv::Get().Screenshot(form, "view_poi");

  EXPECT_EQ(ShowSlot(2), std::vector<std::string>{"ShowMarker(-33.8568000,151.2153000,0)"});
  EXPECT_EQ(PageValue(form, "kvPoiMarker.getLatLng().lat"), "-33.8568");
}

TEST_F(ViewPoiWindowTest, RequestsToTheMapServicesNameTheProgram) {
  ShowSlot(0);
  // Map requests go out after the marker is shown, so the test waits for at least one before
  // checking each agent.
  ASSERT_TRUE(WaitUntil([] { return !MapTestEnv::Get().Server().Requests().empty(); }));
  for (const auto& request : MapTestEnv::Get().Server().Requests()) {
    EXPECT_EQ(request.userAgent, ProgramUserAgent()) << request.path;
  }
  EXPECT_TRUE(ProgramUserAgent().starts_with("KVconfig/" KV_VERSION " (+"));
}

TEST_F(ViewPoiWindowTest, ASlotWithoutLatitudeIsNotShown) {
  // Slot 0 is shown first so a marker exists; slot 1 must then remove it, and the page's marker
  // variable becomes null.
  ShowSlot(0);
  EXPECT_EQ(ShowSlot(1), std::vector<std::string>{"HideMarker()"});
  EXPECT_EQ(MapTestEnv::Get().TakeMessages(), std::vector<std::string>{"No data."});
  EXPECT_EQ(PageValue(form, "kvPoiMarker"), "null");
}

TEST_F(ViewPoiWindowTest, ADeletedPoiShowsNoDataWithoutAskingTheUnit) {
  MapTestEnv& env = MapTestEnv::Get();
  // Deleting slot 2 changes the shared unit and state for any test that runs after this one.
  ASSERT_TRUE(DeletePoi(env.State(), 2, env.Feedback()));
  EXPECT_EQ(env.TakeMessages(), std::vector<std::string>{"Successfully deleted."});
  // Requests are cleared after the delete, so the check at the end sees only what showing the slot
  // asked for.
  env.Sim().ClearRequests();

  EXPECT_EQ(ShowSlot(2), std::vector<std::string>{"HideMarker()"});
  EXPECT_EQ(env.TakeMessages(), std::vector<std::string>{"No data."});
  EXPECT_TRUE(env.Sim().Requests().empty());
}

TEST_F(ViewPoiWindowTest, OpeningFailsWithoutThePage) {
  MapTestEnv& env = MapTestEnv::Get();
  // The window count is taken before the failed opens, which must add no subwindow.
  const int windows = static_cast<int>(env.MdiArea()->subWindowList().size());
  QTemporaryDir emptyFolder;
  // A copy of the host whose program folder is empty, so neither window finds its html page.
  MapHost noPages = env.Host();
  noPages.programFolder = emptyFolder.path();
  EXPECT_EQ(OpenViewPoiWindow(noPages), nullptr);
  EXPECT_EQ(OpenSetPoiWindow(noPages), nullptr);
  EXPECT_EQ(
      env.TakeMessages(),
      (std::vector<std::string>{
          "Failed to open the file: " + emptyFolder.path().toStdString() + "/html/viewPOI.html",
          "Cannot find the file: " + emptyFolder.path().toStdString() + "/html/setPOI.html"}));
  // Without a network the windows open with a note (offline_map_test.cpp).
  EXPECT_EQ(env.MdiArea()->subWindowList().size(), windows);
}

}  // namespace
}  // namespace kv::test
