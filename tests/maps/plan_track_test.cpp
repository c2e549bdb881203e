// The roads and trails windows on their pages: the route the page shows is saved into the
// chosen planned-track slot, and the exact block reaches the unit's flash; routes that cannot
// be read are refused without a word to the unit.
#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>

#include "maps/map_test_env.h"
#include "maps/page_labels.h"
#include "maps/plan_track_windows.h"
#include "maps/slot_combo_box.h"

namespace kv::test {
namespace {

// A fixed creation time, fed in through SetClock, makes the trailer's creation field predictable
// in the expected blocks.
const uint32_t kCreated = PackDateTime({13, 5, 21, 9, 1, 2});

struct ExpectedPoint {
  int32_t latitude, longitude;
  uint16_t altitude;
  uint32_t time;
};

// Writes `size` bytes low byte first. For example, value 0x0102 with size 2 becomes 02 01.
void PutLe(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The block as the unit's flash holds it after the upload: erased (0xFF) where nothing was
// written.
std::vector<uint8_t> ExpectedBlock(const std::vector<ExpectedPoint>& points, uint32_t distance) {
  std::vector<uint8_t> block(kTrackBlockSize, 0xFF);
  for (size_t i = 0; i < points.size(); ++i) {
    // Each point takes 16 bytes: time (4), latitude (4), longitude (4), altitude (2), then heading
    // 0xFF and speed 0x00.
    const size_t at = i * 16;
    PutLe(block, at, points[i].time, 4);
    PutLe(block, at + 4, static_cast<uint32_t>(points[i].latitude), 4);
    PutLe(block, at + 8, static_cast<uint32_t>(points[i].longitude), 4);
    PutLe(block, at + 12, points[i].altitude, 2);
    block[at + 14] = 0xFF;  // heading
    block[at + 15] = 0x00;  // speed
  }
  const size_t trailer = kTrailerOffset;
  // Trailer layout: marker 0xBB at offset 0, with offset 1 left erased. The point count is 2 bytes
  // at +2, the distance 4 bytes at +4 and the creation time 4 bytes at +8.
  block[trailer] = 0xBB;
  PutLe(block, trailer + 2, static_cast<uint32_t>(points.size()), 2);
  PutLe(block, trailer + 4, distance, 4);
  PutLe(block, trailer + 8, kCreated, 4);
  unsigned sum = 0;
  // The checksum is the sum of the trailer's first 31 bytes, of which only the low 7 bits are
  // stored in byte 31. For example, a sum of 0x1234 stores 0x34.
  for (int i = 0; i < 31; ++i) sum += block[trailer + i];
  block[trailer + 31] = static_cast<uint8_t>(sum & 0x7F);
  return block;
}

class PlanTrackWindowTest : public ::testing::Test {
 protected:
  // The simulator is set to kilometres before connecting, so the window opens in metric mode. The
  // function returns nullptr if the connection fails, and Prepare's ASSERT then fails every test
  // of the suite.
  static PlanTrackWindow* OpenForm(QMdiSubWindow* (*open)(const MapHost&)) {
    MapTestEnv& env = MapTestEnv::Get();
    DeviceSettings settings = env.Sim().Settings();
    settings.distanceUnit = 0;
    env.Sim().SetSettings(settings);
    if (!env.Connect()) return nullptr;
    PlanTrackWindow* form = env.Open<PlanTrackWindow>(open);
    if (form) form->SetClock([] { return kCreated; });
    return form;
  }

  // Messages and simulator requests left over from opening, or from an earlier test on the shared
  // form, are cleared, so each test sees only its own traffic.
  void Prepare(PlanTrackWindow* form) {
    ASSERT_NE(form, nullptr);
    form_ = form;
    MapTestEnv::Get().TakeMessages();
    MapTestEnv::Get().Sim().ClearRequests();
    WaitUntil([&] { return PageValue(form_, "document.body.dataset.busy") == "0"; });
  }

  // Puts a route into the page's result elements, as the page itself would.
  void SetResult(const std::string& number, const std::string& dist, const std::string& latLng,
                 const std::string& elevation) {
    // All four result elements are set in one statement. Each value goes in as a string literal,
    // so "<br>" and quotes arrive intact.
    PageValue(form_,
              "(function(){var set=function(id,html){document.getElementById(id).innerHTML"
              "=html;};set('number'," +
                  JsStringLiteral(number) + ");set('dist'," + JsStringLiteral(dist) +
                  ");set('latLng'," + JsStringLiteral(latLng) + ");set('elevation'," +
                  JsStringLiteral(elevation) + ");return 1;})()");
  }

  std::string Element(const std::string& id) {
    // The id is spliced in unquoted, so only plain ids from these tests belong here.
    return PageValue(form_, "document.getElementById('" + id + "').innerHTML");
  }

  // Saves into `slot` and returns the messages shown.
  std::vector<std::string> Save(int slot) {
    form_->slotCombo->setCurrentIndex(slot);
    // Clicks the first QPushButton found among the form's children. Messages are taken right
    // after, so they are the ones this save produced.
    form_->findChild<QPushButton*>()->click();
    return MapTestEnv::Get().TakeMessages();
  }

  std::vector<uint8_t> Flash(int slot) {
    // Each slot starts kTrackAreaSize after the previous one; only the block's kTrackBlockSize
    // bytes are read.
    return MapTestEnv::Get().Sim().ReadFlash(kPlanTrackAddress + slot * kTrackAreaSize,
                                             kTrackBlockSize);
  }

  std::vector<uint8_t> Image(int slot) {
    // The program's own copy of the slot. Comparing it with Flash shows that memory and the unit
    // agree.
    uint8_t* block = MapTestEnv::Get().State().PlanBlock(slot);
    return std::vector<uint8_t>(block, block + kTrackBlockSize);
  }

  PlanTrackWindow* form_ = nullptr;
};

// ----- Roads -----------------------------------------------------------------------------

class RoadsWindowTest : public PlanTrackWindowTest {
 protected:
  // One form is shared by every test in the suite, so tests must leave its page and settings as
  // they found them.
  static void SetUpTestSuite() { roads = OpenForm(OpenRoadsWindow); }
  void SetUp() override { Prepare(roads); }
  static inline PlanTrackWindow* roads = nullptr;
};

TEST_F(RoadsWindowTest, OpensWithTheTranslatedCaptions) {
  EXPECT_EQ(form_->parentWidget()->windowTitle(), "Roads");
  EXPECT_EQ(form_->slotCombo->itemText(0), "0");
  EXPECT_EQ(form_->slotCombo->itemText(1), "1");
  EXPECT_EQ(PageValue(form_, "document.getElementById('fromCaption').textContent"), "From:");
  EXPECT_EQ(PageValue(form_, "document.getElementById('toCaption').textContent"), "To:");
  EXPECT_EQ(PageValue(form_, "document.getElementById('directionsButton').textContent"),
            "GET DIRECTIONS");
  // The page is metric because OpenForm set distanceUnit to 0 before connecting.
  EXPECT_EQ(PageValue(form_, "kvImperial"), "false");
}

TEST_F(RoadsWindowTest, TheRoutedRoadReachesTheSecondSlot) {
  MapTestEnv& env = MapTestEnv::Get();
  // Three heights for the three route points. They are stored with 1000 added, so 10, 12 and -5
  // become 1010, 1012 and 995.
  env.SetHeights({{250000000, 10}, {250010000, 12}, {250020000, -5}});
  PageValue(form_, "document.getElementById('fromInput').value = '25.0, 121.5'");
  PageValue(form_, "document.getElementById('toInput').value = '25.002, 121.5'");
  PageValue(form_, "document.getElementById('directionsButton').click()");
  ASSERT_TRUE(WaitUntil([&] { return Element("number") == "3"; }));
  ASSERT_TRUE(WaitUntil([&] { return PageValue(form_, "document.body.dataset.busy") == "0"; }));
  EXPECT_EQ(Element("dist"), "12345.9");
  EXPECT_EQ(Element("elevation"), "10<br>12<br>-5<br>");
  env.Screenshot(form_, "roads");

  // Slot 0 is read first so the test can show that saving into slot 1 leaves it untouched.
  const std::vector<uint8_t> firstSlot = Flash(0);
  EXPECT_EQ(Save(1), std::vector<std::string>{"Successfully saved"});
  // Road points carry no times of their own, so each takes kCreated. The length 12345.9 is
  // truncated to 12345.
  const std::vector<uint8_t> expected = ExpectedBlock({{250000000, 1215000000, 1010, kCreated},
                                                       {250010000, 1215000000, 1012, kCreated},
                                                       {250020000, 1215000000, 995, kCreated}},
                                                      12345);
  EXPECT_EQ(Flash(1), expected);
  EXPECT_EQ(Image(1), expected);
  EXPECT_EQ(Flash(0), firstSlot);
  // The planned tracks are read first (the question before replacing a track needs them);
  // the first write is the erase of the second slot.
  const auto requests = env.Sim().Requests();
  // Finds the first request that is not a flash read. The reads of the planned tracks come before
  // it.
  const auto firstWrite = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
    return request[0] != PID_SFM_READ;
  });
  ASSERT_NE(firstWrite, requests.end());
  // The first write is expected as the bytes PID_SFM_ERASE, 3.
  EXPECT_EQ(*firstWrite, (std::vector<uint8_t>{PID_SFM_ERASE, 3}));
}

TEST_F(RoadsWindowTest, RoutesThatCannotBeSavedSendNothing) {
  std::string thousandAndOne, heights;
  // A route of 1001 identical points with a height each, so that only the count makes it
  // unsavable.
  for (int i = 0; i < 1001; ++i) {
    thousandAndOne += "250000000,1215000000<br>";
    heights += "0<br>";
  }
  struct Case {
    const char* legend;
    std::string number, dist, latLng, elevation;
    const char* message;
  } cases[] = {
      {"no points", "0", "0", "", "", "There is no route to save yet: get directions first."},
      {"1001 points", "1001", "5.0", thousandAndOne, heights, "Failed to save"},
      {"negative count", "-2", "5.0", "", "", "Failed to save"},
      {"count not a number", "many", "5.0", "1,2<br>", "0<br>", "Failed to save"},
      {"fewer positions", "3", "5.0", "1,2<br>3,4<br>", "0<br>0<br>0<br>", "Failed to save"},
      {"fewer heights", "2", "5.0", "1,2<br>3,4<br>", "0<br>", "Failed to save"},
      {"length not a number", "1", "", "1,2<br>", "0<br>", "Failed to save"},
  };
  const std::vector<uint8_t> image = Image(0);
  // Cleared so that the check after the loop sees only questions raised by these saves.
  MapTestEnv::Get().Dialogs().confirmations.clear();
  for (const Case& c : cases) {
    SetResult(c.number, c.dist, c.latLng, c.elevation);
    // An empty route gets its own message; every other malformed result gets "Failed to save".
    EXPECT_EQ(Save(0), std::vector<std::string>{c.message}) << c.legend;
  }
  // Told before any question about the track the slot holds.
  EXPECT_TRUE(MapTestEnv::Get().Dialogs().confirmations.isEmpty());
  // No request reached the simulator and the in-memory slot is unchanged, so nothing was sent or
  // altered.
  EXPECT_TRUE(MapTestEnv::Get().Sim().Requests().empty());
  EXPECT_EQ(Image(0), image);
}

TEST_F(RoadsWindowTest, APageWithoutTheCountIsNamed) {
  // The id is restored right after Save and before any check, so a failed expectation cannot leave
  // the shared page without its count element.
  PageValue(form_, "document.getElementById('number').id = 'numberGone'");
  const std::vector<std::string> messages = Save(0);
  PageValue(form_, "document.getElementById('numberGone').id = 'number'");
  EXPECT_EQ(messages, std::vector<std::string>{"Debug Msg: Corrupted file: " KV_BINARY_DIR
                                               "/html/roads.html"});
  EXPECT_TRUE(MapTestEnv::Get().Sim().Requests().empty());
}

// The routing service failing: the page says so until the next request and shows both ends;
// Save then says there is no route before it asks anything.
TEST_F(RoadsWindowTest, AFailedRoutingServiceIsToldAndSaveSaysThereIsNoRoute) {
  MapTestEnv& env = MapTestEnv::Get();
  // An HTML answer where the page expects routing data.
  env.SetRouteAnswer("<html>Service Unavailable</html>");
  // Starts at world zoom, so the zoom check below shows the page moved to the two ends even though
  // routing failed.
  PageValue(form_, "kvMap.setView([20, 0], 2)");
  PageValue(form_, "document.getElementById('fromInput').value = '25.0, 121.5'");
  PageValue(form_, "document.getElementById('toInput').value = '25.002, 121.5'");
  PageValue(form_, "document.getElementById('directionsButton').click()");
  ASSERT_TRUE(WaitUntil([&] { return PageValue(form_, "document.body.dataset.busy") == "0"; }));
  // The fixture is put back at once, so later tests on the shared form get a working route.
  env.SetRouteAnswer(Fixture("route_roads.json"));
  EXPECT_EQ(PageValue(form_, "document.getElementById('note').textContent"),
            "Directions failed: bad answer");
  EXPECT_EQ(PageValue(form_, "String(document.getElementById('note').hidden)"), "false");
  // A zoom below 10 means the page stayed at the world view.
  EXPECT_GE(std::stoi(PageValue(form_, "String(kvMap.getZoom())")), 10) << "still at world zoom";
  env.Screenshot(form_, "roads_routing_failed");
  env.Dialogs().confirmations.clear();
  // Save refuses before any question about the slot's existing track is asked.
  EXPECT_EQ(Save(0),
            std::vector<std::string>{"There is no route to save yet: get directions first."});
  EXPECT_TRUE(env.Dialogs().confirmations.isEmpty());
}

TEST_F(RoadsWindowTest, NewSettingsSetThePageUpAgain) {
  StatementLog log(form_);
  // distanceUnit is put back to 0 before the checks. The second ReapplyPageSetup returns the page
  // to metric for later tests.
  MapTestEnv::Get().State().settings.distanceUnit = 1;
  form_->ReapplyPageSetup();
  MapTestEnv::Get().State().settings.distanceUnit = 0;
  // The expected order is labels first, then captions, then the unit statement, which carries only
  // the mode for roads.
  EXPECT_EQ(log.statements, (std::vector<std::string>{CurrentPageLabelsStatement(),
                                                      "SetCaption('From:','To:','GET DIRECTIONS')",
                                                      "UnitOfKV70('imperial')"}));
  EXPECT_EQ(PageValue(form_, "kvImperial"), "true");
  form_->ReapplyPageSetup();
}

// ----- Trails ----------------------------------------------------------------------------

class TrailsWindowTest : public PlanTrackWindowTest {
 protected:
  static void SetUpTestSuite() { trails = OpenForm(OpenTrailsWindow); }
  void SetUp() override { Prepare(trails); }
  // Resets the unit even when a test stops early, so the next test starts in kilometres.
  void TearDown() override { MapTestEnv::Get().State().settings.distanceUnit = 0; }

  // Two points of 20 May 2013 at 25.0/121.5 and 25.001/121.501 (the page's own writer).
  void ShowKnownTrail(const char* dist) {
    // Month 4 is May, because Date.UTC counts months from 0. The distance text is spliced into a
    // quoted literal as given.
    PageValue(form_, std::string("KvResult.show([{lat:25.0,lng:121.5},{lat:25.001,lng:121.501}],"
                                 "[100,-20],'") +
                         dist + "',[Date.UTC(2013,4,20,8,30,15),Date.UTC(2013,4,20,9,45,0)])");
  }

  static inline PlanTrackWindow* trails = nullptr;
};

TEST_F(TrailsWindowTest, OpensWithTheTranslatedCaptions) {
  EXPECT_EQ(form_->parentWidget()->windowTitle(), "Trails");
  EXPECT_EQ(PageValue(form_, "document.getElementById('clearButton').textContent"),
            "Clear markers");
  EXPECT_EQ(PageValue(form_, "kvUnits.altitudeWord"), "Altitude");
  EXPECT_EQ(PageValue(form_, "kvUnits.distUnit"), "KM");
  EXPECT_EQ(PageValue(form_, "kvUnits.heightUnit"), "m");
}

TEST_F(TrailsWindowTest, PointsPlacedOnTheMapAreSavedWithTheirTimes) {
  MapTestEnv& env = MapTestEnv::Get();
  // The clicks map to latitudes 250000000 and 250100000, with heights 100 and 180; these are
  // stored as 1100 and 1180.
  env.SetHeights({{250000000, 100}, {250100000, 180}});
  PageValue(form_, "kvMap.setView([25.005, 121.505], 14)");
  PageValue(form_, "kvMap.fire('click', {latlng: L.latLng(25.0, 121.5)})");
  PageValue(form_, "kvMap.fire('click', {latlng: L.latLng(25.01, 121.51)})");
  ASSERT_TRUE(WaitUntil([&] { return Element("elevation") == "100<br>180<br>"; }));
  ASSERT_EQ(Element("number"), "2");
  env.Screenshot(form_, "trails");

  const std::string dist = Element("dist");
  EXPECT_EQ(Save(0), std::vector<std::string>{"Successfully saved"});
  const std::vector<uint8_t> flash = Flash(0);
  EXPECT_EQ(flash, Image(0));
  const TrackTrailer trailer = ReadTrailer(flash.data());
  EXPECT_EQ(trailer.marker, 0xBB);
  EXPECT_EQ(trailer.pointCount, 2);
  EXPECT_EQ(trailer.created, kCreated);
  // The page's length is in kilometres, and the trailer holds metres. For example, "2.500" becomes
  // 2500.
  EXPECT_EQ(trailer.distance, static_cast<uint32_t>(std::stof(dist) * 1000.0));
  const TrackPoint start = ReadTrackPoint(flash.data(), 0);
  const TrackPoint end = ReadTrackPoint(flash.data(), 1);
  EXPECT_EQ(start.latitude, 250000000);
  EXPECT_EQ(start.longitude, 1215000000);
  EXPECT_EQ(start.altitude, 1100);
  EXPECT_EQ(end.latitude, 250100000);
  EXPECT_EQ(end.longitude, 1215100000);
  EXPECT_EQ(end.altitude, 1180);
  // The page times the walk uphill: the second point comes later, and neither is the time
  // of saving.
  EXPECT_GT(ToUnixTime(DecodeDateTime(end.time)), ToUnixTime(DecodeDateTime(start.time)));
  EXPECT_NE(start.time, kCreated);
}

TEST_F(TrailsWindowTest, TheExactBlockInKilometresThenInMiles) {
  MapTestEnv& env = MapTestEnv::Get();
  auto expected = [](uint32_t distance) {
    // Heights 100 and -20 are stored as 1100 and 980. The times are the two Date.UTC values shown
    // by ShowKnownTrail.
    return ExpectedBlock({{250000000, 1215000000, 1100, PackDateTime({13, 5, 20, 8, 30, 15})},
                          {250010000, 1215010000, 980, PackDateTime({13, 5, 20, 9, 45, 0})}},
                         distance);
  };
  // The shown distance "2.500" is stored as 2.5 × 1000 = 2500 while the unit is kilometres.
  ShowKnownTrail("2.500");
  EXPECT_EQ(Element("latLng"),
            "250000000,1215000000,2013-05-20 08:30:15 UTC<br>"
            "250010000,1215010000,2013-05-20 09:45:00 UTC<br>");
  EXPECT_EQ(Save(1), std::vector<std::string>{"Successfully saved"});
  EXPECT_EQ(Flash(1), expected(2500));

  StatementLog log(form_);
  // With the unit switched to miles, the same "2.500" is taken as miles.
  env.State().settings.distanceUnit = 1;
  form_->ReapplyPageSetup();
  EXPECT_EQ(log.statements, (std::vector<std::string>{CurrentPageLabelsStatement(),
                                                      "SetCaption('Clear markers','Altitude')",
                                                      "UnitOfKV70('imperial','MILE','ft')"}));
  ShowKnownTrail("2.500");
  EXPECT_EQ(Save(1), std::vector<std::string>{"Successfully saved"});
  EXPECT_EQ(Flash(1), expected(4022));  // 2.5 x 1609, truncated
  // Returns the shared page to kilometres for later tests.
  env.State().settings.distanceUnit = 0;
  form_->ReapplyPageSetup();
}

TEST_F(TrailsWindowTest, DatesOutsideTheirRangesAreRefused) {
  const std::vector<uint8_t> image = Image(0);
  // Covers month 13, hour 24, a year before 2000, and an entry without a time. Each must fail
  // without touching the unit or the slot's image.
  for (const char* entry : {"1,2,2013-13-20 08:30:15 UTC<br>", "1,2,2013-05-20 24:00:00 UTC<br>",
                            "1,2,1999-05-20 08:30:15 UTC<br>", "1,2<br>"}) {
    SetResult("1", "1.0", entry, "0<br>");
    EXPECT_EQ(Save(0), std::vector<std::string>{"Failed to save"}) << entry;
  }
  EXPECT_TRUE(MapTestEnv::Get().Sim().Requests().empty());
  EXPECT_EQ(Image(0), image);
}

}  // namespace
}  // namespace kv::test
