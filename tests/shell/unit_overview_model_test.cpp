// The overview's model of DeviceState, without a window: only what the unit reported and what
// the images read so far hold, taken from the demo unit step by step as a connect and the
// reads would fill DeviceState.
#include "shell/unit_overview_model.h"

#include <gtest/gtest.h>

#include "shell/unit_summary.h"
#include "sim/kv70_sim.h"

namespace kv {
namespace {

TEST(UnitOverviewModelTest, TakesWhatWasReportedAndReadOnly) {
  std::vector<uint8_t> flash;
  DeviceInfo info;
  DeviceSettings settings;
  PoiEntry pois[4];
  sim::LoadDemoData(flash, info, settings, pois);
  DeviceState state;
  state.linked = true;
  state.userName = UserNameFromText("Ann");
  state.serialNumber = info.serialNumber;
  state.loggerRecordCount = info.loggerRecordCount;
  state.firmwareVersion = "V1.00";
  state.settings = settings;
  std::copy(pois, pois + 4, state.pois);

  // Connected, but no reply came: nothing of the unit's values is taken.
  UnitOverviewModel unit = OverviewModelOf(state);
  EXPECT_TRUE(unit.linked);
  EXPECT_FALSE(unit.infoReported);
  EXPECT_EQ(unit.userName, "");
  EXPECT_EQ(unit.serialNumber, 0u);
  EXPECT_EQ(unit.firmwareVersion, "");
  EXPECT_FALSE(unit.settingsReported);
  EXPECT_EQ(unit.loggerRecords, 0u);
  EXPECT_FALSE(unit.LoggerHoldsRecords());

  // Every reply came; no image is read yet.
  state.reported = {true, true, true};
  unit = OverviewModelOf(state);
  EXPECT_EQ(unit.userName, "Ann");
  EXPECT_EQ(unit.serialNumber, 12345u);
  EXPECT_EQ(unit.firmwareVersion, "V1.00");
  EXPECT_EQ(unit.settings, (DeviceSettings{0, 16, 0, 5, 3}));
  ASSERT_TRUE(unit.pois[0].has_value());
  EXPECT_EQ(int32_t{unit.pois[0]->latitude}, 250330000);
  EXPECT_EQ(int32_t{unit.pois[0]->longitude}, 1215654000);
  EXPECT_FALSE(unit.pois[1] || unit.pois[2] || unit.pois[3]);
  EXPECT_FALSE(unit.activeTracksRead || unit.planTracksRead);
  EXPECT_EQ(unit.activeSlots[0].block, nullptr);
  EXPECT_FALSE(unit.activeSlots[0].holdsTrack);
  EXPECT_EQ(unit.loggerRecords, 300u);
  EXPECT_EQ(unit.loggerUsed, 300u);
  EXPECT_TRUE(unit.LoggerToRead());
  EXPECT_FALSE(unit.loggerFirstTime);

  // The tracks and the logger read.
  std::copy(flash.begin(), flash.begin() + kTrackImageSize, state.trackImage.begin());
  std::copy(flash.begin() + kLoggerAddress,
            flash.begin() + kLoggerAddress + 300 * kLoggerRecordSize, state.loggerImage.begin());
  state.activeTracksRead = state.planTracksRead = state.loggerRead = true;
  unit = OverviewModelOf(state);
  EXPECT_TRUE(unit.activeSlots[0].holdsTrack && unit.activeSlots[1].holdsTrack);
  EXPECT_TRUE(unit.planSlots[0].holdsTrack);
  EXPECT_FALSE(unit.planSlots[1].holdsTrack);
  EXPECT_EQ(unit.planSlots[1].block, state.PlanBlock(1));
  EXPECT_FALSE(unit.LoggerToRead());
  ASSERT_TRUE(unit.loggerFirstTime && unit.loggerLastTime);
  // The walk's first record at 09:30 local time; the drive's 120th at 13:39:55.
  EXPECT_EQ(LocalTimeText(*unit.loggerFirstTime, 16), "2026-11-28 09:30");
  EXPECT_EQ(LocalTimeText(*unit.loggerLastTime, 16), "2026-11-28 13:39");

  state.linked = false;
  EXPECT_FALSE(OverviewModelOf(state).linked);
}

}  // namespace
}  // namespace kv
