// The active-track window on its page: opening reads the recorded tracks, Show on map sends
// one marker per point (position, altitude, local time of the unit's zone), and damaged or
// unread slots say so.
#include <gtest/gtest.h>

#include <QPushButton>

#include "maps/active_track_window.h"
#include "maps/map_test_env.h"
#include "maps/page_labels.h"
#include "maps/slot_combo_box.h"
#include "protocol/upload.h"

namespace kv::test {
namespace {

// With this zone the markers show times eight hours after the stored UTC: 20:00:00 on 31 December
// 2013 appears as '2014-01-01 04:00:00'.
constexpr int kTimeZone = 16;  // UTC+08:00

// A recorded track: the points given, then the trailer.
std::vector<uint8_t> TrackBlock(const std::vector<TrackPoint>& points) {
  // Point slots not written stay 0xFF; FinishPlanBlock is given the number of points written, so
  // the trailer's count matches them.
  std::vector<uint8_t> block(kTrackBlockSize, 0xFF);
  for (size_t i = 0; i < points.size(); ++i) WriteTrackPoint(block.data(), i, points[i]);
  FinishPlanBlock(block.data(), static_cast<uint16_t>(points.size()), 1234,
                  PackDateTime({13, 12, 31, 20, 0, 0}));
  return block;
}

// 1000 points north-east of Taipei 101, a minute apart, climbing.
std::vector<TrackPoint> LongTrack() {
  std::vector<TrackPoint> points;
  for (int i = 0; i < 1000; ++i) {
    // Fields run two-digit year, month, day, hour, minute, second, as in the track 1 point; point
    // 999 is at 17:39:30 UTC on 2 March 2014, shown as '2014-03-03 01:39:30'.
    DateTimeParts utc{14, 3, 2, 1 + i / 60, i % 60, 30};
    // Coordinates show as the stored value divided by 10^7, and altitude as the stored value less
    // 1000. Point 999 has latitude 250336000 + 999 * 200 = 250535800, shown as 25.0535800, and
    // altitude 1010 + 249 = 1259, shown as 259.
    points.push_back(TrackPoint{PackDateTime(utc), 250336000 + i * 200, 1215654000 + i * 150,
                                static_cast<uint16_t>(1010 + i / 4), 45, 5});
  }
  return points;
}

class ActiveTrackWindowTest : public ::testing::Test {
 protected:
  // The window is opened once for the whole suite, so every test shares one form and one device
  // state, and tests that change shared state put it back. activeTracksRead is false right before
  // opening, which lets the first test show that opening reads the tracks.
  static void SetUpTestSuite() {
    MapTestEnv& env = MapTestEnv::Get();
    // Track 1: one point at 20:00:00 UTC on 31 December 2013, stored altitude 900.
    env.Sim().WriteFlash(0x0000, TrackBlock({TrackPoint{PackDateTime({13, 12, 31, 20, 0, 0}),
                                                        250336000, 1215654000, 900, 10, 3}}));
    env.Sim().WriteFlash(0x4000, TrackBlock(LongTrack()));
    DeviceSettings settings = env.Sim().Settings();
    settings.timeZone = kTimeZone;
    settings.distanceUnit = 0;
    env.Sim().SetSettings(settings);
    ASSERT_TRUE(env.Connect());
    ASSERT_FALSE(env.State().activeTracksRead);
    // Messages raised while opening are kept in opened, because SetUp clears messages before each
    // test.
    form = env.Open<ActiveTrackWindow>(OpenActiveTrackWindow);
    opened = env.TakeMessages();
  }

  // Clears messages and the unit's recorded requests, so each test sees only what its own actions
  // cause.
  void SetUp() override {
    ASSERT_NE(form, nullptr);
    MapTestEnv::Get().TakeMessages();
    MapTestEnv::Get().Sim().ClearRequests();
  }

  // Returns the page statements issued from picking the slot to the end of the click.
  std::vector<std::string> ShowTrack(int slot) {
    StatementLog log(form);
    form->slotCombo->setCurrentIndex(slot);
    form->showOnMapButton->click();
    return log.statements;
  }

  static inline ActiveTrackWindow* form = nullptr;
  static inline std::vector<std::string> opened;  // messages while opening
};

TEST_F(ActiveTrackWindowTest, OpeningReadsTheTracksAndSetsTheUnits) {
  MapTestEnv& env = MapTestEnv::Get();
  EXPECT_TRUE(env.State().activeTracksRead);
  EXPECT_TRUE(opened.empty()) << opened.front();
  EXPECT_EQ(form->parentWidget()->windowTitle(), "View Active Track");
  EXPECT_EQ(form->slotCombo->count(), 2);
  EXPECT_EQ(PageValue(form, "kvUnits.imperial"), "false");
  // The first track is drawn at once, not an empty world map.
  EXPECT_EQ(PageValue(form, "String(kvTrack.length)"), "1");
  EXPECT_EQ(form->slotCombo->currentIndex(), 0);
  EXPECT_EQ(PageValue(form, "kvUnits.heightUnit"), "m");
  EXPECT_EQ(PageValue(form, "kvUnits.altitudeWord"), "Altitude");
}

TEST_F(ActiveTrackWindowTest, ATrackOfOnePoint) {
  EXPECT_EQ(ShowTrack(0),
            (std::vector<std::string>{
                "clearMarkers()", "AddMarker(25.0336000,121.5654000,-100,'2014-01-01 04:00:00')",
                "Redraw()"}));
  EXPECT_TRUE(MapTestEnv::Get().TakeMessages().empty());
  EXPECT_EQ(PageValue(form, "kvTrack.length"), "1");
  EXPECT_EQ(PageValue(form, "kvTrack[0].time"), "2014-01-01 04:00:00");
  EXPECT_EQ(PageValue(form, "kvTrack[0].altitude"), "-100");
  // Drawing is done from the image: the unit is not asked again.
  EXPECT_TRUE(MapTestEnv::Get().Sim().Requests().empty());
}

TEST_F(ActiveTrackWindowTest, ATrackOfAThousandPoints) {
  MapTestEnv& env = MapTestEnv::Get();
  const std::vector<std::string> statements = ShowTrack(1);
  // One clearMarkers, 1000 AddMarker calls and one Redraw.
  ASSERT_EQ(statements.size(), 1002u);
  EXPECT_EQ(statements.front(), "clearMarkers()");
  EXPECT_EQ(statements[1], "AddMarker(25.0336000,121.5654000,10,'2014-03-02 09:00:30')");
  EXPECT_EQ(statements[1000], "AddMarker(25.0535800,121.5803850,259,'2014-03-03 01:39:30')");
  EXPECT_EQ(statements.back(), "Redraw()");
  EXPECT_EQ(PageValue(form, "kvTrack.length"), "1000");
  EXPECT_EQ(PageValue(form, "document.getElementById('pointCount').textContent"), "1000");
  const std::vector<std::string> cursor{"cursor:busy", "cursor:default"};
  // The cursor turns busy for the drawing and back to default afterwards.
  EXPECT_EQ(env.Feedback().events, cursor);
  env.Screenshot(form, "active_track");
}

TEST_F(ActiveTrackWindowTest, APointThePageRejectsIsReportedAndDrawingGoesOn) {
  MapTestEnv& env = MapTestEnv::Get();
  // Swaps AddMarker for a function that throws, keeping the original in window.kvAddMarker so the
  // next statement can restore it; the failure message arrives later, hence WaitUntil.
  PageValue(form, "(window.kvAddMarker = AddMarker, AddMarker = function () { throw 1; }, 0)");
  const std::vector<std::string> statements = ShowTrack(0);
  ASSERT_TRUE(WaitUntil([&] { return !env.Feedback().messages.empty(); }));
  PageValue(form, "(AddMarker = window.kvAddMarker, 0)");
  EXPECT_EQ(statements.size(), 3u);
  EXPECT_EQ(env.TakeMessages(),
            std::vector<std::string>{"Debug Msg: execScript(AddMarker(25.0336000,121.5654000,-100,"
                                     "'2014-01-01 04:00:00')) fail"});
  // The rejected point is not kept, so the page's track stays empty.
  EXPECT_EQ(PageValue(form, "kvTrack.length"), "0");
  EXPECT_EQ(PageValue(form, "kvTrackLayer.getLayers().length"), "0");
}

TEST_F(ActiveTrackWindowTest, ADamagedSlotShowsNoData) {
  DeviceState& state = MapTestEnv::Get().State();
  // The trailer edits below go to the shared image; this copy of its start puts them back after
  // both cases.
  const std::vector<uint8_t> saved(state.trackImage.begin(), state.trackImage.begin() + 0x8000);
  struct Case {
    const char* legend;
    uint8_t marker;
    uint16_t count;
  } cases[] = {{"1001 points", 0xBB, 1001}, {"no marker", 0xFF, 1}};
  for (const Case& c : cases) {
    TrackTrailer trailer = ReadTrailer(state.ActiveBlock(0));
    trailer.marker = c.marker;
    trailer.pointCount = c.count;
    WriteTrailer(state.ActiveBlock(0), trailer);
    EXPECT_EQ(ShowTrack(0), std::vector<std::string>{"clearMarkers()"}) << c.legend;
    EXPECT_EQ(MapTestEnv::Get().TakeMessages(), std::vector<std::string>{"No data."}) << c.legend;
  }
  std::copy(saved.begin(), saved.end(), state.trackImage.begin());
}

TEST_F(ActiveTrackWindowTest, TracksNotReadAreNotDrawnNorReadAgain) {
  MapTestEnv& env = MapTestEnv::Get();
  // The flag is restored before the checks, so a failing expectation cannot leave later tests with
  // unread tracks; the empty request list shows the click does not read the tracks again.
  env.State().activeTracksRead = false;
  EXPECT_EQ(ShowTrack(0), std::vector<std::string>{"clearMarkers()"});
  env.State().activeTracksRead = true;
  EXPECT_EQ(env.TakeMessages(),
            std::vector<std::string>{"Debug Msg: Fail to get Active Track data"});
  EXPECT_TRUE(env.Sim().Requests().empty());
}

TEST_F(ActiveTrackWindowTest, NewSettingsSwitchThePageToFeet) {
  MapTestEnv& env = MapTestEnv::Get();
  StatementLog log(form);
  // ReapplyPageSetup reads the settings at the time of the call: with distanceUnit 1 the page
  // switches to feet, and after setting 0 again the second call switches back to metres.
  env.State().settings.distanceUnit = 1;
  form->ReapplyPageSetup();
  env.State().settings.distanceUnit = 0;
  EXPECT_EQ(log.statements, (std::vector<std::string>{CurrentPageLabelsStatement(),
                                                      "UnitOfKV70('imperial','ft','Altitude')"}));
  EXPECT_EQ(PageValue(form, "kvUnits.imperial"), "true");
  EXPECT_EQ(PageValue(form, "kvUnits.heightUnit"), "ft");
  form->ReapplyPageSetup();
  EXPECT_EQ(PageValue(form, "kvUnits.heightUnit"), "m");
}

}  // namespace
}  // namespace kv::test
