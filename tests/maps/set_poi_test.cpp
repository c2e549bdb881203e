// The Set POI window on its page: the point placed on the map goes to the chosen slot on the
// unit; an empty, unreadable or impossible point sends nothing.
#include <gtest/gtest.h>

#include <QPushButton>

#include "maps/map_test_env.h"
#include "maps/poi_windows.h"
#include "maps/slot_combo_box.h"

namespace kv::test {
namespace {

// Builds the request the unit should receive: request id, slot index, then latitude and longitude
// as four bytes each, lowest byte first. For example, 250336000 is 0x0EEBD300 and goes out as 00
// D3 EB 0E.
std::vector<uint8_t> SetPoiPayload(uint8_t slot, int32_t lat, int32_t lng) {
  std::vector<uint8_t> payload{PID_SET_POI, slot};
  for (int32_t value : {lat, lng}) {
    for (int shift = 0; shift < 32; shift += 8) {
      // Casting to unsigned first keeps the shift defined for negative coordinates, whose bytes
      // then follow two's complement.
      payload.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
    }
  }
  return payload;
}

class SetPoiWindowTest : public ::testing::Test {
 protected:
  // The unit is connected and the window opened once for the whole suite, so all tests share one
  // form and one page. Slot 3 starts at 0,0, so the values read back after a save to it can only
  // come from that save.
  static void SetUpTestSuite() {
    MapTestEnv& env = MapTestEnv::Get();
    env.Sim().SetPoi(3, {0, 0});
    ASSERT_TRUE(env.Connect());
    form = env.Open<SetPoiWindow>(OpenSetPoiWindow);
  }

  // Messages and recorded requests left by the previous test are dropped, so each test checks only
  // its own.
  void SetUp() override {
    ASSERT_NE(form, nullptr);
    MapTestEnv::Get().TakeMessages();
    MapTestEnv::Get().Sim().ClearRequests();
  }

  // Writes straight into the element that a click on the map fills, so the save reads this text as
  // if a point had been clicked.
  void SetPoint(const std::string& html) {
    PageValue(form, "document.getElementById('latLng').innerHTML = " + JsStringLiteral(html));
  }

  static inline SetPoiWindow* form = nullptr;
};

TEST_F(SetPoiWindowTest, AnEmptyPointSendsNothing) {
  EXPECT_EQ(form->parentWidget()->windowTitle(), "Set POI");
  EXPECT_EQ(form->saveButton->text(), "Save to KV-70");
  EXPECT_EQ(form->slotCombo->currentIndex(), 0);
  SetPoint("");
  form->saveButton->click();
  EXPECT_EQ(MapTestEnv::Get().TakeMessages(),
            std::vector<std::string>{"Please enter the search point."});
  EXPECT_TRUE(MapTestEnv::Get().Sim().Requests().empty());
}

TEST_F(SetPoiWindowTest, ThePointClickedOnTheMapIsStoredInTheChosenSlot) {
  MapTestEnv& env = MapTestEnv::Get();
  // A click at 25.0336, 121.5654 degrees is written as both values times 10^7, and the point ends
  // in <br>.
  PageValue(form, "kvMap.fire('click', {latlng: L.latLng(25.0336, 121.5654)})");
  ASSERT_EQ(PageValue(form, "document.getElementById('latLng').innerHTML"),
            "250336000,1215654000<br>");
  env.Screenshot(form, "set_poi");

  // The combo's fourth entry, shown as "4", sends slot index 3 on the wire.
  form->slotCombo->setCurrentIndex(3);  // "4"
  form->saveButton->click();
  EXPECT_EQ(env.TakeMessages(), std::vector<std::string>{"Successfully saved"});
  EXPECT_EQ(env.Sim().Requests(),
            std::vector<std::vector<uint8_t>>{SetPoiPayload(3, 250336000, 1215654000)});
  EXPECT_EQ(env.Sim().Poi(3).latitude, 250336000);
  EXPECT_EQ(env.Sim().Poi(3).longitude, 1215654000);
  EXPECT_EQ(env.State().pois[3].latitude, 250336000);
  EXPECT_EQ(env.State().pois[3].longitude, 1215654000);
}

TEST_F(SetPoiWindowTest, APointThatIsNotTwoIntegersOnTheGlobeIsRefused) {
  MapTestEnv& env = MapTestEnv::Get();
  const PoiEntry before = env.State().pois[1];
  form->slotCombo->setCurrentIndex(1);
  // Latitude 95° and longitude 190° lie off the globe, decimals are not integers, and the last two
  // entries lack a second value.
  for (const char* html : {"950000000,1215654000<br>", "250336000,1900000000<br>",
                           "25.0336,121.5654<br>", "250336000<br>", "somewhere"}) {
    SetPoint(html);
    form->saveButton->click();
    EXPECT_EQ(env.TakeMessages(), std::vector<std::string>{"Failed to save"}) << html;
  }
  EXPECT_TRUE(env.Sim().Requests().empty());
  EXPECT_EQ(env.State().pois[1].latitude, before.latitude);
  EXPECT_EQ(env.State().pois[1].longitude, before.longitude);
}

TEST_F(SetPoiWindowTest, WithoutAcknowledgementThePoiStaysAsItWas) {
  MapTestEnv& env = MapTestEnv::Get();
  const PoiEntry before = env.State().pois[0];
  sim::Fault drop;
  drop.requestId = PID_SET_POI;
  drop.count = 0;  // every one from the first on
  env.Sim().AddFault(drop);
  SetPoint("100000000,200000000<br>");
  form->slotCombo->setCurrentIndex(0);
  form->saveButton->click();
  // Cleared right after the click so that no later test inherits the dropped acknowledgement; the
  // request itself was still sent and recorded.
  env.Sim().ClearFaults();
  EXPECT_EQ(env.TakeMessages(), std::vector<std::string>{"Failed to save"});
  EXPECT_EQ(env.Sim().Requests(),
            std::vector<std::vector<uint8_t>>{SetPoiPayload(0, 100000000, 200000000)});
  EXPECT_EQ(env.State().pois[0].latitude, before.latitude);
  EXPECT_EQ(env.State().pois[0].longitude, before.longitude);
}

}  // namespace
}  // namespace kv::test
