// The imported-route window on its page: the file is asked for, the route picked from the
// list, both lines and the figures shown; saving asks before replacing a planned track and
// writes the fitted block; a refused file opens nothing and sends nothing.
#include <gtest/gtest.h>

#include <QPushButton>

#include "import/route_file.h"
#include "import/route_import.h"
#include "maps/import_route_window.h"
#include "maps/map_test_env.h"
#include "maps/slot_combo_box.h"
#include "shell/confirmation.h"
#include "shell/user_dialogs.h"

namespace kv::test {
namespace {

const std::string kFixture = std::string(KV_TEST_DATA) + "/import/two_tracks_and_route.gpx";

class ScriptedDialogs : public UserDialogs {
 public:
  void Show(const QString& text) override { shown.push_back(text.toStdString()); }
  bool Ask(const QString& text) override {
    asked.push_back(text.toStdString());
    return answer;
  }
  // The question with its lines, as one text.
  ConfirmAnswer Confirm(const Confirmation& question) override {
    asked.push_back((QStringList{question.question} + question.lines).join('\n').toStdString());
    return {answer ? ConfirmAnswer::Proceed : ConfirmAnswer::Cancel, -1};
  }
  QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString OpenFileName(const QString&) override { return QString::fromStdString(file); }
  int Choose(const QString&, const QStringList& items) override {
    offered = items;
    return choice;
  }
  std::string file = kFixture;
  int choice = 2;
  bool answer = false;
  QStringList offered;
  std::vector<std::string> shown, asked;
};

class ImportRouteWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MapTestEnv& env = MapTestEnv::Get();
    DeviceSettings settings = env.Sim().Settings();
    settings.distanceUnit = 0;
    settings.timeZone = 16;  // UTC+8
    env.Sim().SetSettings(settings);
    if (!env.Connect()) return;
    // The unit's first planned track holds the demo unit's hike, the second is empty.
    std::vector<uint8_t> demo;
    DeviceInfo demoInfo;
    DeviceSettings demoSettings;
    PoiEntry demoPois[4];
    sim::LoadDemoData(demo, demoInfo, demoSettings, demoPois);
    env.Sim().WriteFlash(kPlanTrackAddress,
                         std::vector<uint8_t>(demo.begin() + kPlanTrackAddress,
                                              demo.begin() + kPlanTrackAddress + kTrackAreaSize));
    env.Sim().WriteFlash(kPlanTrackAddress + kTrackAreaSize,
                         std::vector<uint8_t>(kTrackBlockSize, 0xFF));
    MapHost host = env.Host();
    host.dialogs = &dialogs;
    QMdiSubWindow* window = OpenImportRouteWindow(host);
    form = window ? qobject_cast<ImportRouteWindow*>(window->widget()) : nullptr;
    if (form) env.WaitForPage(form);
  }
  void SetUp() override {
    ASSERT_NE(form, nullptr);
    MapTestEnv::Get().TakeMessages();
    MapTestEnv::Get().Sim().ClearRequests();
    dialogs.asked.clear();
  }

  std::string Text(const std::string& id) {
    return PageValue(form, "document.getElementById('" + id + "').textContent");
  }
  std::vector<std::string> Save(int slot, bool answer) {
    dialogs.answer = answer;
    form->slotCombo->setCurrentIndex(slot);
    form->saveButton->click();
    return MapTestEnv::Get().TakeMessages();
  }
  static std::vector<uint8_t> Flash(int slot) {
    return MapTestEnv::Get().Sim().ReadFlash(kPlanTrackAddress + slot * kTrackAreaSize,
                                             kTrackBlockSize);
  }

  static inline ScriptedDialogs dialogs;
  static inline ImportRouteWindow* form = nullptr;
};

TEST_F(ImportRouteWindowTest, ShowsTheChosenRouteBothWaysWithItsFigures) {
  EXPECT_EQ(dialogs.offered,
            (QStringList{"Morning ride (track, 3 points)", "Evening walk (track, 2 points)",
                         "Way back (route, 4 points)"}));
  EXPECT_EQ(form->parentWidget()->windowTitle(), "Import Route");
  EXPECT_EQ(Text("pointsCaption"), "Points kept");
  EXPECT_EQ(Text("points"), "4 of 4");
  EXPECT_EQ(Text("length"), "0.53 km");
  EXPECT_EQ(Text("deviation"), "0.0 m");
  EXPECT_EQ(PageValue(form, "kvRouteLayer.getLayers().length"), "4");  // 2 lines, 2 pins
  MapTestEnv::Get().Screenshot(form, "importRoute");
}

TEST_F(ImportRouteWindowTest, AsksBeforeReplacingATrackAndWritesTheFittedBlock) {
  const std::vector<uint8_t> before = Flash(0);
  EXPECT_TRUE(Save(0, false).empty());
  // The question of the other windows that replace a planned track, with the hike's summary.
  EXPECT_EQ(dialogs.asked,
            std::vector<std::string>{"Planned track 1 on the KV-70 already holds a track. Replace "
                                     "it?\n60 points, 1.4 km, 2026-12-05 09:30 – 2026-12-05 "
                                     "10:29\nThis cannot be undone."});
  EXPECT_EQ(Flash(0), before);
  for (const auto& request : MapTestEnv::Get().Sim().Requests()) {
    EXPECT_NE(request.front(), PID_SFM_ERASE) << "nothing is erased when the user says no";
  }

  EXPECT_EQ(Save(1, false), std::vector<std::string>{"Successfully imported."});
  EXPECT_TRUE(dialogs.asked.size() == 1) << "an empty slot is written without asking";
  const std::vector<uint8_t> written = Flash(1);
  const RouteFile file = ReadRouteFile(kFixture, RouteChoice{2, std::nullopt});
  const uint32_t created = ReadTrailer(written.data()).created;
  EXPECT_EQ(written, PrepareRoute(file.points, created).block);
  EXPECT_EQ(ReadTrackPoint(written.data(), 0).time, created) << "no times: the time of saving";

  EXPECT_EQ(Save(0, true), std::vector<std::string>{"Successfully imported."});
  EXPECT_EQ(Flash(0), written);
}

TEST_F(ImportRouteWindowTest, ARefusedFileOpensNothingAndSendsNothing) {
  ScriptedDialogs refused;
  refused.file = std::string(KV_TEST_DATA) + "/import/bad_xml.gpx";
  MapHost host = MapTestEnv::Get().Host();
  host.dialogs = &refused;
  EXPECT_EQ(OpenImportRouteWindow(host), nullptr);
  EXPECT_EQ(MapTestEnv::Get().TakeMessages(),
            std::vector<std::string>{"Wrong file format.\nline 4, column 30: mismatched tag"});
  refused.file.clear();  // cancelled
  EXPECT_EQ(OpenImportRouteWindow(host), nullptr);
  EXPECT_TRUE(MapTestEnv::Get().TakeMessages().empty());
  EXPECT_TRUE(MapTestEnv::Get().Sim().Requests().empty());
}

}  // namespace
}  // namespace kv::test
