// The imported-route window on its page: the file is asked for, the route picked from the
// list, both lines and the figures shown; saving asks before replacing a planned track and
// writes the fitted block; a refused file opens nothing and sends nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>

#include "import/route_file.h"
#include "import/route_import.h"
#include "maps/import_route_window.h"
#include "maps/map_test_env.h"
#include "maps/slot_combo_box.h"
#include "shell/background_work.h"
#include "shell/confirmation.h"
#include "shell/user_dialogs.h"

namespace kv::test {
namespace {

// The file the scripted open dialog returns unless a test changes it.
const std::string kFixture = std::string(KV_TEST_DATA) + "/import/two_tracks_and_route.gpx";

// Records every text shown or asked and answers every question with answer. It gives file to the
// open dialog and choice to the list, and keeps the items offered; SaveFileName always returns an
// empty name.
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
    // answer true becomes Proceed and false becomes Cancel.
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
  // The third item offered, "Way back (route, 4 points)"; the save test reads the same index from
  // the file with RouteChoice{2, ...}.
  int choice = 2;
  // False by default, so every question is declined unless a test sets it.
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
    // If the connection fails, the form stays null and every test stops at SetUp's ASSERT.
    if (!env.Connect()) return;
    // The unit's first planned track holds the demo unit's hike, the second is empty.
    std::vector<uint8_t> demo;
    DeviceInfo demoInfo;
    DeviceSettings demoSettings;
    PoiEntry demoPois[4];
    sim::LoadDemoData(demo, demoInfo, demoSettings, demoPois);
    // Slot 0 gets the bytes at kPlanTrackAddress from the demo image, so the replace question has
    // a real track to summarise; slot 1 is one block of 0xFF.
    env.Sim().WriteFlash(kPlanTrackAddress,
                         std::vector<uint8_t>(demo.begin() + kPlanTrackAddress,
                                              demo.begin() + kPlanTrackAddress + kTrackAreaSize));
    env.Sim().WriteFlash(kPlanTrackAddress + kTrackAreaSize,
                         std::vector<uint8_t>(kTrackBlockSize, 0xFF));
    MapHost host = env.Host();
    // The window is opened once for the suite with the scripted dialogs, so it reads kFixture and
    // takes choice 2.
    host.dialogs = &dialogs;
    QMdiSubWindow* window = OpenImportRouteWindow(host);
    form = window ? qobject_cast<ImportRouteWindow*>(window->widget()) : nullptr;
    if (form) env.WaitForPage(form);
  }
  void SetUp() override {
    ASSERT_NE(form, nullptr);
    MapTestEnv::Get().TakeMessages();
    MapTestEnv::Get().Sim().ClearRequests();
    // Only asked is cleared per test; offered keeps the list from opening, which the first test
    // reads.
    dialogs.asked.clear();
  }

  std::string Text(const std::string& id) {
    return PageValue(form, "document.getElementById('" + id + "').textContent");
  }
  // Sets the answer to every question before clicking Save, and returns the messages the save
  // produced.
  std::vector<std::string> Save(int slot, bool answer) {
    dialogs.answer = answer;
    form->slotCombo->setCurrentIndex(slot);
    form->saveButton->click();
    return MapTestEnv::Get().TakeMessages();
  }
  // One block from the start of the slot's area, at kPlanTrackAddress plus slot times
  // kTrackAreaSize.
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
  // Declining shows no message and leaves slot 0 unchanged, and no erase request reaches the unit.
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
  // asked still holds just the one question from slot 0, since it is cleared only in SetUp.
  EXPECT_TRUE(dialogs.asked.size() == 1) << "an empty slot is written without asking";
  const std::vector<uint8_t> written = Flash(1);
  const RouteFile file = ReadRouteFile(kFixture, RouteChoice{2, std::nullopt});
  const uint32_t created = ReadTrailer(written.data()).created;
  // The block written is the one PrepareRoute makes from the same file and choice, given the
  // creation time the trailer holds.
  EXPECT_EQ(written, PrepareRoute(file.points, created).block);
  EXPECT_EQ(ReadTrackPoint(written.data(), 0).time, created) << "no times: the time of saving";

  // Agreeing replaces the hike in slot 0 with the imported block.
  EXPECT_EQ(Save(0, true), std::vector<std::string>{"Successfully imported."});
  EXPECT_EQ(Flash(0), written);
}

TEST_F(ImportRouteWindowTest, ARefusedFileOpensNothingAndSendsNothing) {
  ScriptedDialogs refused;
  refused.file = std::string(KV_TEST_DATA) + "/import/bad_xml.gpx";
  MapHost host = MapTestEnv::Get().Host();
  host.dialogs = &refused;
  // A malformed file opens no window and reports one message with the parser's line and column.
  EXPECT_EQ(OpenImportRouteWindow(host), nullptr);
  EXPECT_EQ(MapTestEnv::Get().TakeMessages(),
            std::vector<std::string>{"Wrong file format.\nline 4, column 30: mismatched tag"});
  // An empty name from the open dialog counts as a cancel: no window and no message.
  refused.file.clear();  // cancelled
  EXPECT_EQ(OpenImportRouteWindow(host), nullptr);
  EXPECT_TRUE(MapTestEnv::Get().TakeMessages().empty());
  // Neither attempt sent anything to the unit.
  EXPECT_TRUE(MapTestEnv::Get().Sim().Requests().empty());
}

// Reading a file: once, off the window's thread, with progress and Cancel; a converter stands
// in for GPSBabel on the PATH, so that its runs can be counted and held up.
class ImportRouteReadTest : public ::testing::Test {
 protected:
  // The temporary folder goes first on PATH, so the fake gpsbabel is found before any other;
  // TearDown restores PATH and deletes the windows each test opened.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    path = qgetenv("PATH");
    qputenv("PATH", folder.path().toUtf8() + ":" + path);
    MapTestEnv::Get().TakeMessages();
  }
  void TearDown() override {
    qputenv("PATH", path);
    for (QMdiSubWindow* window : opened) delete window;
  }

  // A converter that logs each run, then writes `gpx` as its output, or sleeps.
  void FakeConverter(const std::string& gpx, bool sleeps = false) {
    const QString script = folder.filePath("gpsbabel");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString dir = folder.path();
    // Every run appends one line to runs, which Runs counts.
    file.write(("#!/bin/sh\necho run >> '" + dir + "/runs'\n").toUtf8());
    if (sleeps) {
      // exec replaces the shell with sleep, so the pid written is the sleeping process itself, the
      // one the cancel test checks is gone.
      file.write(("echo $$ > '" + dir + "/pid'\nexec sleep 600\n").toUtf8());
    } else {
      // Shifts until one argument is left and copies the gpx there, so the last argument is taken
      // as the output file.
      file.write("while [ $# -gt 1 ]; do shift; done\n");
      file.write(("cp '" + QString::fromStdString(gpx) + "' \"$1\"\n").toUtf8());
    }
    file.close();
    // Owner read, write and execute, so the script can run from PATH.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The input file the dialogs point at; it only needs to exist, since the fake converter does
    // not read it.
    QFile input(folder.filePath("ride.tcx"));
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    input.write("<TrainingCenterDatabase/>");
  }
  int Runs() {
    QFile runs(folder.filePath("runs"));
    // A missing runs file means no run, so 0.
    return runs.open(QIODevice::ReadOnly) ? static_cast<int>(runs.readAll().count('\n')) : 0;
  }
  // Returns null when no window opens; windows that did open are kept for TearDown to delete.
  ImportRouteWindow* Open(ScriptedDialogs& dialogs) {
    MapHost host = MapTestEnv::Get().Host();
    host.dialogs = &dialogs;
    QMdiSubWindow* window = OpenImportRouteWindow(host);
    if (!window) return nullptr;
    opened.push_back(window);
    auto* form = qobject_cast<ImportRouteWindow*>(window->widget());
    if (form) MapTestEnv::Get().WaitForPage(form);
    return form;
  }

  QTemporaryDir folder;
  QByteArray path;
  std::vector<QMdiSubWindow*> opened;
};

// A converted file is converted once: its segments are offered one by one and joined, and the
// joined route shows its parts apart with the gaps not in its length.
TEST_F(ImportRouteReadTest, AConvertedFileIsReadOnceAndItsPartsAreOffered) {
  FakeConverter(std::string(KV_TEST_DATA) + "/import/multi_segment.gpx");
  ScriptedDialogs dialogs;
  dialogs.file = folder.filePath("ride.tcx").toStdString();
  // Index 3 is the fourth item offered, the three segments joined.
  dialogs.choice = 3;
  ImportRouteWindow* form = Open(dialogs);
  ASSERT_NE(form, nullptr) << ::testing::PrintToString(MapTestEnv::Get().TakeMessages());
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(dialogs.offered,
            (QStringList{"Across the pass, segment 1 of 3 (track, 2 points)",
                         "Across the pass, segment 2 of 3 (track, 1 points)",
                         "Across the pass, segment 3 of 3 (track, 2 points)",
                         "Across the pass, all 3 segments joined (track, 5 points)"}));
  RouteChoice joined;
  joined.join = true;
  const PreparedRoute route = PrepareRoute(
      ReadRouteFile(std::string(KV_TEST_DATA) + "/import/multi_segment.gpx", joined).points, 0);
  // The expected text comes from PrepareRoute on the same joined file. It shows kilometres to two
  // decimals, with the gaps between segments listed apart from the length.
  EXPECT_EQ(PageValue(form, "document.getElementById('length').textContent"),
            QString("%1 km (gaps of %2 km not counted)")
                .arg(route.lengthM / 1000, 0, 'f', 2)
                .arg(route.gapsM / 1000, 0, 'f', 2)
                .toStdString());
  // The file's 3 segments and the fitted line, 2 dashed legs between its parts, 2 pins.
  EXPECT_EQ(PageValue(form, "kvRouteLayer.getLayers().length"), "5");
  EXPECT_EQ(PageValue(form, "kvRouteLayer.getLayers()[0].getLatLngs().length"), "3");
  EXPECT_TRUE(MapTestEnv::Get().TakeMessages().empty());
}

// Cancel while the converter runs: it is stopped, nothing opens and nothing is said.
TEST_F(ImportRouteReadTest, CancelStopsTheReadAndOpensNothing) {
  FakeConverter("", true);
  ScriptedDialogs dialogs;
  dialogs.file = folder.filePath("ride.tcx").toStdString();
  QString shown;
  QTimer press;
  // Every 20 ms, clicks Cancel on the visible work box, but only once the pid file exists, so the
  // converter is really running when the read is cancelled. The label is kept to check the text
  // shown.
  QObject::connect(&press, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QProgressDialog*>(widget);
      if (box && box->objectName() == kBackgroundWorkBox && box->isVisible() &&
          QFile::exists(folder.filePath("pid"))) {
        shown = box->labelText();
        if (auto* cancel = box->findChild<QPushButton*>()) cancel->click();
      }
    }
  });
  press.start(20);
  // Open blocks until the read ends; after Cancel it returns null.
  EXPECT_EQ(Open(dialogs), nullptr);
  press.stop();
  EXPECT_EQ(shown, QString::fromUtf8("Reading ride.tcx…"));
  // One run: the converter was started once and not retried.
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(dialogs.offered.isEmpty());
  EXPECT_TRUE(MapTestEnv::Get().TakeMessages().empty());
  QFile pid(folder.filePath("pid"));
  ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
  // Signal 0 only tests whether the process exists; a nonzero result means it is gone.
  EXPECT_NE(::kill(pid.readAll().trimmed().toInt(), 0), 0) << "the converter was stopped";
}

// A time that is no date: the route opens with every point at the time of saving, and says so.
TEST_F(ImportRouteReadTest, FileTimesNotKeptAreNoted) {
  QFile file(folder.filePath("leap.gpx"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The second point's time, 30 February, is no real date, while the first is valid.
  file.write(
      "<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>Leap</name>"
      "<trkseg><trkpt lat=\"46.5\" lon=\"8\"><time>2024-02-28T10:00:00Z</time></trkpt>"
      "<trkpt lat=\"46.51\" lon=\"8\"><time>2024-02-30T10:00:00Z</time></trkpt></trkseg>"
      "</trk></gpx>");
  file.close();
  ScriptedDialogs dialogs;
  dialogs.file = file.fileName().toStdString();
  ASSERT_NE(Open(dialogs), nullptr);
  // The message names the point whose time failed, and the window still opens.
  EXPECT_EQ(MapTestEnv::Get().TakeMessages(),
            std::vector<std::string>{
                "Some points of the route have no time, or one that is no real date: every point "
                "carries the time of saving.\npoint 2: its time is no real date and time"});
}

}  // namespace
}  // namespace kv::test
