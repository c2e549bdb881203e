// The overview of the connected unit in the main window, against the simulated unit: what it
// shows after the connect, how it follows the commands and a disconnect, and that its buttons
// run the main window's own commands (questions included).
#include "shell/unit_overview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <set>

#include "protocol/memory.h"
#include "protocol/poi.h"
#include "shell/settings_dialog.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;
using testing::WaitFor;

int RequestsWithId(const std::vector<std::vector<uint8_t>>& requests, uint8_t id) {
  int count = 0;
  for (const std::vector<uint8_t>& request : requests)
    count += !request.empty() && request[0] == id;
  return count;
}

// The labels of the overview that show something of the unit.
std::vector<QLabel*> UnitLabels(UnitOverview& o) {
  return {o.userNameValue,          o.serialNumberValue,   o.firmwareValue,    o.languageValue,
          o.timeZoneValue,          o.distanceUnitValue,   o.logIntervalValue, o.logMinSpeedValue,
          o.poiValues[0],           o.loggerRecordsValue,  o.loggerFirstValue, o.loggerMemoryValue,
          o.activeSlots[0].summary, o.planSlots[1].summary};
}

// A shown main window on the simulated unit, not connected yet.
class UnitOverviewTest : public ::testing::Test {
 protected:
  UnitOverviewTest() { w.show(); }
  ShellSession s;
  MainWindow& w = *s.window;
  UnitOverview& o = *w.Overview();
};

TEST_F(UnitOverviewTest, ShowsWhatTheConnectReadAndEmptiesOnDisconnect) {
  EXPECT_FALSE(o.isVisibleTo(&w));
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_TRUE(o.isVisibleTo(&w));

  EXPECT_EQ(o.userNameValue->text(), "USER");  // the demo unit was never given a name
  EXPECT_EQ(o.serialNumberValue->text(), "000012345");
  EXPECT_EQ(o.firmwareValue->text(), "V1.00");
  EXPECT_EQ(o.languageValue->text(), "English");
  EXPECT_EQ(o.timeZoneValue->text(), "GMT+ 08:00");
  EXPECT_EQ(o.distanceUnitValue->text(), "km");
  EXPECT_EQ(o.logIntervalValue->text(), "5 s");
  EXPECT_EQ(o.logMinSpeedValue->text(), "3 km/h");
  EXPECT_EQ(o.poiValues[0]->text(), QStringLiteral("25.03300°\u00a0N, 121.56540°\u00a0E"));
  EXPECT_EQ(o.poiValues[1]->text(), "Empty");
  EXPECT_TRUE(o.poiDeleteButtons[0]->isEnabled());
  EXPECT_FALSE(o.poiDeleteButtons[1]->isEnabled());

  // The connect reads no track and no logger: the overview says so and offers to read them.
  EXPECT_EQ(RequestsWithId(s.sim.Requests(), PID_SFM_READ), 0);
  for (const auto* views : {&o.activeSlots, &o.planSlots}) {
    for (const UnitOverview::TrackSlotView& view : *views) {
      EXPECT_EQ(view.summary->text(), "Not read from the unit yet");
      EXPECT_FALSE(view.exportButton->isEnabled());
      EXPECT_FALSE(view.deleteButton->isEnabled());
    }
  }
  EXPECT_TRUE(o.readActiveButton->isVisibleTo(&w));
  EXPECT_TRUE(o.readPlanButton->isVisibleTo(&w));
  EXPECT_EQ(o.loggerRecordsValue->text(), "300");
  EXPECT_EQ(o.loggerFirstValue->text(), "Not read from the unit yet");
  EXPECT_EQ(o.loggerMemoryValue->text(), "0.2% of 129,024 records");
  EXPECT_EQ(o.loggerMemoryBar->value(), 300);
  EXPECT_TRUE(o.readLoggerButton->isVisibleTo(&w));
  EXPECT_TRUE(o.loggerDeleteButton->isEnabled());

  w.onConnect();  // disconnect
  EXPECT_FALSE(o.isVisibleTo(&w));
  for (QLabel* label : UnitLabels(o)) {
    EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
  }
}

TEST_F(UnitOverviewTest, ReadButtonsTakeTheCommandsReadPath) {
  ASSERT_TRUE(s.ConnectUnit());
  DeviceState& state = w.State();

  // The demo unit (UTC+8, km): a walk of 180 points 10 s apart from 01:30 UTC on 28 November
  // 2026, a drive of 240 points 5 s apart four hours later, a planned hike of 60 points a
  // minute apart a week after the walk; the lengths are the trailers' (1514, 5638, 1366 m).
  o.readActiveButton->click();
  ASSERT_TRUE(state.activeTracksRead);
  EXPECT_FALSE(o.readActiveButton->isVisibleTo(&w));
  const QString activeSummaries[2] = {"180 points, 1.5 km, 2026-11-28 09:30 – 2026-11-28 09:59",
                                      "240 points, 5.6 km, 2026-11-28 13:30 – 2026-11-28 13:49"};
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_EQ(o.activeSlots[slot].summary->text(), activeSummaries[slot]);
    EXPECT_TRUE(o.activeSlots[slot].summary->text().contains(" points, "));
    EXPECT_TRUE(o.activeSlots[slot].deleteButton->isEnabled());
  }

  o.readPlanButton->click();
  ASSERT_TRUE(state.planTracksRead);
  EXPECT_TRUE(o.planSlots[0].summary->text().contains(" points, "));
  EXPECT_EQ(o.planSlots[0].summary->text(),
            "60 points, 1.4 km, 2026-12-05 09:30 – 2026-12-05 10:29");
  EXPECT_EQ(o.planSlots[1].summary->text(), "empty");
  EXPECT_TRUE(o.planSlots[0].deleteButton->isEnabled());
  EXPECT_FALSE(o.planSlots[1].deleteButton->isEnabled());
  EXPECT_TRUE(o.planSlots[1].importButton->isEnabled());

  o.readLoggerButton->click();
  ASSERT_TRUE(state.loggerRead);
  EXPECT_FALSE(o.readLoggerButton->isVisibleTo(&w));
  // The walk's 180 records from 09:30 local time, then the drive's first 120, 5 s apart, from
  // 13:30.
  EXPECT_EQ(o.loggerFirstValue->text(), "2026-11-28 09:30");
  EXPECT_EQ(o.loggerLastValue->text(), "2026-11-28 13:39");
  EXPECT_TRUE(s.dialogs.messages.isEmpty()) << s.dialogs.messages.join('|').toStdString();
}

TEST_F(UnitOverviewTest, FollowsTheSettingsSaveTheLoggerDeleteAndAMapWindowsSave) {
  ASSERT_TRUE(s.ConnectUnit());

  // Settings saved through the dialog that the overview's button opens.
  bool saved = false;
  QTimer::singleShot(0, &w, [&] {
    SettingsDialog& d = *w.SettingsWindow();
    saved = d.isVisible();
    d.unitCombo->setCurrentIndex(1);
    d.timeZoneCombo->setCurrentIndex(26);
    d.saveButton->click();
  });
  o.settingsButton->click();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(WaitFor([&] { return o.distanceUnitValue->text() == "miles"; }, 2000));
  EXPECT_EQ(o.timeZoneValue->text(), "GMT+ 01:00");
  EXPECT_EQ(o.logMinSpeedValue->text(), "3 MPH");

  // The logger deleted: the question is asked as from the menu.
  s.dialogs.confirmAnswers = {{ConfirmAnswer::Proceed, -1}};
  o.loggerDeleteButton->click();
  EXPECT_EQ(s.dialogs.confirmations.size(), 1);
  EXPECT_TRUE(WaitFor([&] { return o.loggerRecordsValue->text() == "0"; }, 2000));
  EXPECT_EQ(o.loggerMemoryValue->text(), "0.0% of 129,024 records");
  EXPECT_FALSE(o.loggerDeleteButton->isEnabled());
  EXPECT_FALSE(o.readLoggerButton->isVisibleTo(&w));

  // A POI stored as the Set POI window stores it: the command's message ends it.
  ASSERT_TRUE(SetPoi(w.State(), 2, PoiEntry{-338688000, 1512093000}, w.Feedback()));
  EXPECT_TRUE(WaitFor(
      [&] {
        return o.poiValues[2]->text() == QStringLiteral("33.86880°\u00a0S, 151.20930°\u00a0E");
      },
      2000))
      << o.poiValues[2]->text().toStdString();
  EXPECT_TRUE(o.poiDeleteButtons[2]->isEnabled());
}

TEST_F(UnitOverviewTest, ItemButtonsRunTheMainWindowsCommands) {
  ASSERT_TRUE(s.ConnectUnit());

  // POI 1 deleted by the POI menu's command.
  o.poiDeleteButtons[0]->click();
  EXPECT_EQ(s.sim.Poi(0).latitude, 0);
  EXPECT_TRUE(WaitFor([&] { return o.poiValues[0]->text() == "Empty"; }, 2000));
  EXPECT_FALSE(o.poiDeleteButtons[0]->isEnabled());

  // A track's Delete asks the menu's question; Cancel (the default) keeps the track.
  o.readActiveButton->click();
  const QString before = o.activeSlots[0].summary->text();
  s.sim.ClearRequests();
  o.activeSlots[0].deleteButton->click();
  ASSERT_EQ(s.dialogs.confirmations.size(), 1);
  EXPECT_TRUE(s.dialogs.confirmations[0].startsWith("Delete"))
      << s.dialogs.confirmations[0].toStdString();
  EXPECT_EQ(RequestsWithId(s.sim.Requests(), PID_SFM_ERASE), 0);
  QCoreApplication::processEvents();  // anything the answer queued has run
  EXPECT_EQ(o.activeSlots[0].summary->text(), before);

  // The raw export of track 2 writes the slot's 16384 bytes where the save dialog says.
  QTemporaryDir folder;
  const QString path = folder.filePath("track2.bin");
  s.dialogs.paths = {path};
  o.activeSlots[1].exportButton->click();
  EXPECT_EQ(s.dialogs.saveRequests.size(), 1);
  EXPECT_EQ(QFile(path).size(), 16384);

  // The planned track's import asks for its file like the menu item; cancelled, nothing more.
  o.planSlots[0].importButton->click();
  EXPECT_EQ(s.dialogs.openRequests.size(), 1);

  // The export menus hold the main window's own items.
  EXPECT_EQ(o.loggerExportButton->menu()->actions(),
            (QList<QAction*>{w.Action("loggerKmlAction"), w.Action("loggerGpxAction"),
                             w.Action("loggerNmeaAction"), w.Action("loggerCsvAction")}));
  EXPECT_EQ(o.activeExportButton->menu()->actions(),
            (QList<QAction*>{w.Action("activeTrackKmlAction"), w.Action("activeTrackGpxAction")}));
}

TEST_F(UnitOverviewTest, UnpluggedUnitHidesIt) {
  ASSERT_TRUE(s.ConnectUnit());
  s.ports.clear();
  w.onPortWatchTick();
  EXPECT_FALSE(w.State().linked);
  EXPECT_FALSE(o.isVisibleTo(&w));
  EXPECT_TRUE(o.userNameValue->text().isEmpty());
}

TEST_F(UnitOverviewTest, LiesUnderTheChildWindowsAndFillsTheArea) {
  ASSERT_TRUE(s.ConnectUnit());
  QWidget* area = w.MdiArea()->viewport();
  EXPECT_EQ(o.geometry(), area->rect());
  QMdiSubWindow* child = w.MdiArea()->addSubWindow(new QWidget);
  child->setGeometry(0, 0, 300, 200);
  child->show();
  auto childOnTop = [&] {
    QWidget* top = area->childAt(QPoint(150, 100));
    return top && (top == child || child->isAncestorOf(top));
  };
  EXPECT_TRUE(WaitFor(childOnTop, 2000));
  // Where no child window lies, the overview takes the clicks.
  QWidget* below = area->childAt(QPoint(area->width() - 40, area->height() / 2));
  EXPECT_TRUE(below && o.isAncestorOf(below));
  w.resize(w.width() + 100, w.height());
  EXPECT_TRUE(WaitFor([&] { return o.geometry() == area->rect(); }, 2000))
      << o.width() << " of " << area->width();
}

TEST_F(UnitOverviewTest, NarrowWindowTakesFewerColumnsAndCutsNothing) {
  ASSERT_TRUE(s.ConnectUnit());
  w.setWindowState(Qt::WindowNoState);
  for (int width : {1400, 760, 420}) {
    w.resize(width, 700);
    auto columns = [&] {
      std::set<int> lefts;
      for (QGroupBox* card : o.widget()->findChildren<QGroupBox*>()) lefts.insert(card->x());
      return lefts.size();
    };
    // The cards keep their width: fewer columns, and a sideways scroll only when one card
    // does not fit.
    const size_t expected = width > 1000 ? 3u : width > 700 ? 2u : 1u;
    EXPECT_TRUE(WaitFor([&] { return columns() == expected; }, 2000))
        << width << ": " << columns() << " columns";
    for (QGroupBox* card : o.widget()->findChildren<QGroupBox*>()) {
      EXPECT_GE(card->width(), card->minimumWidth()) << width;
    }
  }
}

}  // namespace
}  // namespace kv
