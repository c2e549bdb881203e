// The main window against the simulated unit: start-up, connect and disconnect, the window
// menu and the child windows, and the commands' submenus.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidget>

#include "link/string_table.h"
#include "shell/about_dialog.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

// Drives the event loop before looking, then asks whether the action's tool-bar button would be
// visible within the main window; isVisibleTo gives that answer even for a window never shown, and
// false is returned when the bar has no widget for the action.
bool ToolButtonVisible(MainWindow& window, QAction* action) {
  QCoreApplication::processEvents();  // the tool bar lays itself out when events run
  QWidget* button = window.toolBar->widgetForAction(action);
  return button && button->isVisibleTo(&window);
}

// Every command that needs the unit, as EnableDeviceCommands sets it.
std::vector<QAction*> DeviceCommands(MainWindow& w) {
  // Submenus are checked through their menuAction, so the entry that opens each submenu must
  // itself be enabled or disabled; a command added to or removed from EnableDeviceCommands must be
  // added here or removed too.
  return {w.Action("settingsAction"),
          w.Action("downloadAgpsAction"),
          w.Menu("deletePoiMenu")->menuAction(),
          w.Action("activeTrackKmlAction"),
          w.Menu("activeTrackRawMenu")->menuAction(),
          w.Menu("deleteActiveTrackMenu")->menuAction(),
          w.Menu("planByMenu")->menuAction(),
          w.Menu("importPlanTrackMenu")->menuAction(),
          w.Menu("planTrackRawMenu")->menuAction(),
          w.Menu("deletePlanTrackMenu")->menuAction(),
          w.Action("loggerKmlAction"),
          w.Action("loggerNmeaAction"),
          w.Action("loggerCsvAction"),
          w.Action("deleteLoggerAction"),
          w.Action("cascadeAction"),
          w.Action("tileAction"),
          w.Action("closeAllAction")};
}

void ExpectDeviceCommands(MainWindow& w, bool enabled) {
  for (QAction* command : DeviceCommands(w)) {
    EXPECT_EQ(command->isEnabled(), enabled) << command->objectName().toStdString();
  }
  // The settings and AGPS tool buttons are shown or hidden with the unit rather than disabled.
  // Connect, About and Check for Updates must stay enabled whether or not a unit is linked.
  EXPECT_EQ(ToolButtonVisible(w, w.Action("settingsToolAction")), enabled);
  EXPECT_EQ(ToolButtonVisible(w, w.Action("agpsToolAction")), enabled);
  EXPECT_TRUE(w.Action("connectAction")->isEnabled());
  EXPECT_TRUE(w.Action("aboutAction")->isEnabled());
  EXPECT_TRUE(w.Action("checkUpdatesAction")->isEnabled());
}

// A plain child window standing in for a map window.
QMdiSubWindow* AddChild(MainWindow& window, MapKind kind) {
  // The child is shown and adopted before it is activated, so the window menu sees the newest
  // child as the active one; WindowItemsFollowTheChildWindows relies on that when it expects only
  // the last added kind to be checked.
  auto* child = window.MdiArea()->addSubWindow(new QWidget);
  child->show();
  window.AdoptMapWindow(kind, child);
  window.MdiArea()->setActiveSubWindow(child);
  return child;
}

TEST(MainWindowTest, StartsWithoutUnit) {
  // With false as the second argument the session lists no port, as the empty combo and
  // selectedPort of -1 below bear out.
  ShellSession s(ShellSession::ReadyUnit(), false);
  MainWindow& w = *s.window;
  w.show();
  EXPECT_EQ(w.windowTitle(), "KVconfig");
  EXPECT_EQ(w.portCombo->count(), 0);
  EXPECT_EQ(w.State().selectedPort, -1);
  EXPECT_FALSE(w.State().linked);
  ExpectDeviceCommands(w, false);
  EXPECT_TRUE(ToolButtonVisible(w, w.Action("connectToolAction")));
  EXPECT_EQ(w.Action("connectAction")->text(), "Connect");
  EXPECT_EQ(w.Action("connectToolAction")->toolTip(), "Connect");
  EXPECT_EQ(w.Action("settingsToolAction")->toolTip(), "Setting");
  EXPECT_EQ(w.Action("agpsToolAction")->toolTip(), "Download AGPS");
  EXPECT_FALSE(w.progressBar->isVisible());
  EXPECT_TRUE(w.Action("viewLoggerAction")->isVisible());
  EXPECT_FALSE(w.Action("viewLoggerAction")->isEnabled());
  EXPECT_FALSE(w.Action("helpAction")->isVisible());
  for (int kind = 0; kind < kMapKindCount; ++kind) {
    EXPECT_FALSE(w.WindowAction(static_cast<MapKind>(kind))->isVisible());
  }

  w.onConnect();  // no port chosen
  // onConnect with no port selected reports exactly one message and leaves the window unlinked.
  EXPECT_EQ(s.dialogs.messages, QStringList{"No KV-70 is connected."});
  EXPECT_FALSE(w.State().linked);
}

TEST(MainWindowTest, StartsWithUnitSelectedButNotConnected) {
  ShellSession s;
  MainWindow& w = *s.window;
  // The default session lists the simulated unit's port and selects it at once, yet sends nothing
  // to the unit until a connect is asked for.
  ASSERT_EQ(w.portCombo->count(), 1);
  EXPECT_EQ(w.State().selectedPort, 0);
  EXPECT_EQ(w.portCombo->currentIndex(), 0);
  EXPECT_EQ(w.portCombo->currentText().toStdString(), PortDisplayName(s.sim.PortPath()));
  EXPECT_FALSE(w.State().linked);
  EXPECT_TRUE(s.sim.Requests().empty());
}

TEST(MainWindowTest, FirstTickShowsTheAboutBoxAndSetsTheProgramVersion) {
  ShellSession s(ShellSession::ReadyUnit(), false);
  MainWindow& w = *s.window;
  w.show();
  EXPECT_TRUE(w.State().programVersion.empty());
  // The first port-watch tick fills the program version, prefixed with "v", and shows the About
  // box; its version label must begin with that same version followed by " B".
  w.onPortWatchTick();
  EXPECT_EQ(w.State().programVersion, std::string("v") + KV_VERSION);
  EXPECT_FALSE(w.AboutWindow()->isVisible());  // shown, then closed after the pause
  EXPECT_EQ(w.AboutWindow()->windowTitle(), "About");
  EXPECT_TRUE(
      w.AboutWindow()->versionLabel->text().startsWith(QStringLiteral("v" KV_VERSION " B")));
}

// The progress bar names what it stands for, and the name goes with the bar.
TEST(MainWindowTest, ProgressBarCarriesTheNameOfItsPhase) {
  ShellSession s;
  MainWindow& w = *s.window;
  Feedback& feedback = w.Feedback();
  // Text set while the bar is shown is displayed on the bar; hiding the bar and clearing the text
  // must hide the text as well.
  feedback.ShowProgress(true);
  feedback.SetProgress(40);
  feedback.SetProgressText("Sending to KV-70: packet 240 of 598");
  EXPECT_TRUE(w.progressBar->isTextVisible());
  EXPECT_EQ(w.progressBar->text(), "Sending to KV-70: packet 240 of 598");
  feedback.ShowProgress(false);
  feedback.SetProgressText("");
  EXPECT_FALSE(w.progressBar->isTextVisible());
}

TEST(MainWindowTest, ConnectAndDisconnect) {
  ShellSession s;
  MainWindow& w = *s.window;
  w.show();
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
  // The three status panels hold the unit's user name, its nine-digit zero-padded serial number
  // and its firmware version, in that order.
  EXPECT_EQ(w.StatusPanelText(0), "USER");
  EXPECT_EQ(w.StatusPanelText(1), "SNO: 000012345");
  EXPECT_EQ(w.StatusPanelText(2), "V1.00");
  EXPECT_EQ(w.Action("connectAction")->text(), "Disconnect");
  EXPECT_EQ(w.Action("connectToolAction")->toolTip(), "Disconnect");
  ExpectDeviceCommands(w, true);

  AddChild(w, MapKind::ViewPoi);
  AddChild(w, MapKind::ActiveTrack);
  AddChild(w, MapKind::Roads);
  ASSERT_EQ(w.MdiArea()->subWindowList().size(), 3);

  // Requests are cleared so that the disconnect can be checked to send exactly one PID_DISCONNECT
  // and nothing else.
  s.sim.ClearRequests();
  w.onConnect();
  EXPECT_FALSE(w.State().linked);
  EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{{PID_DISCONNECT}}));
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
  for (int panel = 0; panel < 3; ++panel) EXPECT_EQ(w.StatusPanelText(panel), "");
  EXPECT_EQ(w.Action("connectAction")->text(), "Connect");
  EXPECT_EQ(w.Action("connectToolAction")->toolTip(), "Connect");
  ExpectDeviceCommands(w, false);
  // Disconnecting must also forget which parts of the unit were read, so a later connect reads
  // them again.
  EXPECT_FALSE(w.State().activeTracksRead || w.State().planTracksRead || w.State().loggerRead);
  // The map child windows close through the event loop, so the test waits for the list to empty
  // before checking the window items.
  EXPECT_TRUE(testing::WaitFor([&] { return w.MdiArea()->subWindowList().isEmpty(); }));
  for (int kind = 0; kind < kMapKindCount; ++kind) {
    EXPECT_EQ(w.MapWindowOf(static_cast<MapKind>(kind)), nullptr);
    EXPECT_FALSE(w.WindowAction(static_cast<MapKind>(kind))->isVisible());
  }
}

TEST(MainWindowTest, ConnectFailingAtThePoisKeepsTheStatusPanelsAndTheCommandsDisabled) {
  ShellSession s;
  // Dropping the POI reply makes the connect fail after the status panels were already filled,
  // which the panels are expected to keep.
  s.sim.AddFault(sim::Fault{sim::FaultAction::Drop, PID_GET_POI, 1, 0});
  MainWindow& w = *s.window;
  EXPECT_FALSE(s.ConnectUnit());
  EXPECT_EQ(s.dialogs.messages, QStringList{"Debug Msg: Fail to get POI data."});
  EXPECT_EQ(w.StatusPanelText(0), "USER");
  EXPECT_EQ(w.StatusPanelText(1), "SNO: 000012345");
  EXPECT_EQ(w.StatusPanelText(2), "V1.00");
  EXPECT_EQ(w.Action("connectAction")->text(), "Connect");
  ExpectDeviceCommands(w, false);
}

TEST(MainWindowTest, UnitThatReportsNothingLeavesTheStatusPanelsEmpty) {
  ShellSession s;
  // With both the device and version replies dropped the connect still succeeds, leaving the
  // serial number 0 and the firmware version empty.
  s.sim.AddFault(sim::Fault{sim::FaultAction::Drop, PID_DEVICE_CMD, 1, 0});
  s.sim.AddFault(sim::Fault{sim::FaultAction::Drop, PID_GET_VERSION, 1, 0});
  MainWindow& w = *s.window;
  ASSERT_TRUE(s.ConnectUnit());
  EXPECT_EQ(w.StatusPanelText(0), "");
  EXPECT_EQ(w.StatusPanelText(1), "");
  EXPECT_EQ(w.StatusPanelText(2), "");
  EXPECT_EQ(w.State().serialNumber, 0u);
  EXPECT_EQ(w.State().firmwareVersion, "");
}

TEST(MainWindowTest, WindowItemsFollowTheChildWindows) {
  ShellSession s;
  MainWindow& w = *s.window;
  w.show();
  ASSERT_TRUE(s.ConnectUnit());
  // Kinds are kept as ints and cast back at each use of WindowAction.
  const int poi = static_cast<int>(MapKind::ViewPoi);
  const int roads = static_cast<int>(MapKind::Roads);

  QMdiSubWindow* first = AddChild(w, MapKind::ViewPoi);
  EXPECT_TRUE(w.WindowAction(static_cast<MapKind>(poi))->isVisible());
  EXPECT_TRUE(w.WindowAction(static_cast<MapKind>(poi))->isChecked());

  AddChild(w, MapKind::Roads);
  EXPECT_TRUE(w.WindowAction(static_cast<MapKind>(roads))->isChecked());
  EXPECT_FALSE(w.WindowAction(static_cast<MapKind>(poi))->isChecked());
  EXPECT_TRUE(w.WindowAction(static_cast<MapKind>(poi))->isVisible());

  // Triggering a kind's window item activates its child and moves the check mark to that item
  // alone.
  w.WindowAction(static_cast<MapKind>(poi))->trigger();
  EXPECT_EQ(w.MdiArea()->activeSubWindow(), first);
  EXPECT_TRUE(w.WindowAction(static_cast<MapKind>(poi))->isChecked());
  EXPECT_FALSE(w.WindowAction(static_cast<MapKind>(roads))->isChecked());

  // A closed child leaves its kind only once the close has gone through the event loop; the other
  // kind's item stays visible.
  first->close();
  EXPECT_TRUE(testing::WaitFor([&] { return w.MapWindowOf(MapKind::ViewPoi) == nullptr; }));
  EXPECT_FALSE(w.WindowAction(static_cast<MapKind>(poi))->isVisible());
  EXPECT_TRUE(w.WindowAction(static_cast<MapKind>(roads))->isVisible());

  // onCloseAll removes the children at once, since no wait comes before the checks.
  w.onCloseAll();
  EXPECT_EQ(w.MapWindowOf(MapKind::Roads), nullptr);
  EXPECT_FALSE(w.WindowAction(static_cast<MapKind>(roads))->isVisible());
}

TEST(MainWindowTest, DeleteSubmenusActOnTheirOwnSlot) {
  ShellSession s;
  MainWindow& w = *s.window;
  s.sim.WriteFlash(0xC000 + 16000, {0xBB});  // planned track 2 holds a track too
  ASSERT_TRUE(s.ConnectUnit());
  // confirmDefault answers every confirmation, so all four deletions below proceed without queuing
  // answers one by one.
  s.dialogs.confirmDefault = {ConfirmAnswer::Proceed, -1};  // each deletion is agreed to

  // The demo unit holds two recorded tracks and planned track 1; track 2 was marked above.
  emit w.Menu("deletePlanTrackMenu")->aboutToShow();
  // Emitting aboutToShow makes each submenu refresh which of its items are enabled.
  EXPECT_TRUE(w.Action("deletePlanTrack", 0)->isEnabled());
  EXPECT_TRUE(w.Action("deletePlanTrack", 1)->isEnabled());
  emit w.Menu("deleteActiveTrackMenu")->aboutToShow();
  EXPECT_TRUE(w.Action("deleteActiveTrack", 0)->isEnabled());
  EXPECT_TRUE(w.Action("deleteActiveTrack", 1)->isEnabled());

  struct Case {
    QAction* item;
    uint8_t area;
  };
  // Each item index maps to an erase area: active track i to area i and planned track i to area
  // i+2, so planned track index 1 erases area 3. The loop order also fixes the order of the
  // confirmations checked at the end.
  for (Case c :
       {Case{w.Action("deleteActiveTrack", 1), 1}, Case{w.Action("deleteActiveTrack", 0), 0},
        Case{w.Action("deletePlanTrack", 1), 3}, Case{w.Action("deletePlanTrack", 0), 2}}) {
    s.sim.ClearRequests();
    c.item->trigger();
    EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{{PID_SFM_ERASE, c.area}}))
        << c.item->objectName().toStdString();
  }
  // Without reading the unit again the submenus now offer nothing.
  s.sim.ClearRequests();
  emit w.Menu("deleteActiveTrackMenu")->aboutToShow();
  emit w.Menu("deletePlanTrackMenu")->aboutToShow();
  // No request on reopening proves the disabled items come from what the window kept after each
  // deletion, not from a fresh read.
  EXPECT_TRUE(s.sim.Requests().empty());
  for (QAction* item : {w.Action("deleteActiveTrack", 0), w.Action("deleteActiveTrack", 1),
                        w.Action("deletePlanTrack", 0), w.Action("deletePlanTrack", 1)}) {
    EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
  }
  // One success message and one confirmation per deletion; the first confirmation names active
  // track 2 and the last planned track 1, showing that item index 0 is shown as track 1.
  EXPECT_EQ(s.dialogs.messages.count("Successfully deleted."), 4);
  ASSERT_EQ(s.dialogs.confirmations.size(), 4);
  EXPECT_TRUE(s.dialogs.confirmations[0].startsWith("Delete active track 2 on the KV-70?"));
  EXPECT_TRUE(s.dialogs.confirmations[3].startsWith("Delete planned track 1 on the KV-70?"));
}

TEST(MainWindowTest, DeletePoiSubmenuOffersTheFilledSlotsAndDeletesByTag) {
  ShellSession s;
  MainWindow& w = *s.window;
  s.sim.SetPoi(2, PoiEntry{0, 1215000000});  // latitude 0 but a longitude: still offered
  ASSERT_TRUE(s.ConnectUnit());
  emit w.Menu("deletePoiMenu")->aboutToShow();
  EXPECT_TRUE(w.Action("deletePoi", 0)->isEnabled());
  // Slot 1 holds no POI on the demo unit and is not offered, while slot 2, filled above, is.
  EXPECT_FALSE(w.Action("deletePoi", 1)->isEnabled());
  EXPECT_TRUE(w.Action("deletePoi", 2)->isEnabled());

  s.sim.ClearRequests();
  w.Action("deletePoi", 2)->trigger();
  // A POI is deleted by its slot tag alone, with no confirmation asked of the dialogs; reopening
  // the menu then disables that slot.
  EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{{PID_DELETE_POI, 2}}));
  EXPECT_EQ(s.dialogs.messages, QStringList{"Successfully deleted."});
  emit w.Menu("deletePoiMenu")->aboutToShow();
  EXPECT_FALSE(w.Action("deletePoi", 2)->isEnabled());
}

TEST(MainWindowTest, RawExportOffersTheSlotNameAndImportWritesThePlannedSlot) {
  ShellSession s;
  MainWindow& w = *s.window;
  ASSERT_TRUE(s.ConnectUnit());
  emit w.Menu("activeTrackRawMenu")->aboutToShow();
  ASSERT_TRUE(w.Action("activeTrackRaw", 1)->isEnabled());

  QTemporaryDir folder;
  const QString path = folder.filePath("track.bin");
  s.dialogs.paths = {path};
  w.Action("activeTrackRaw", 1)->trigger();
  // The save request carries the filter, the suffix and the suggested name, which numbers item
  // index 1 as activeTrack2.
  EXPECT_EQ(s.dialogs.saveRequests, QStringList{"Raw Data Files (*.bin)|bin|activeTrack2.bin"});
  EXPECT_EQ(s.dialogs.saveTitles, QStringList{"Export active track 2 as raw data"});
  EXPECT_EQ(s.dialogs.messages, QStringList{"Successfully saved"});
  // The exported file must match byte for byte the flash range the test reads back for this
  // recorded track.
  const std::vector<uint8_t> unit = s.sim.ReadFlash(0x4000, 0x4000);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray written = file.readAll();
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), unit);
  file.close();

  // The same file into planned track 2.
  s.dialogs.messages.clear();
  s.dialogs.paths = {path};
  // Importing into planned track 2 must open a file with the raw-data filter and leave, at the
  // same offset in that slot, the bytes the file holds there; four bytes are compared as a sample.
  w.Action("importPlanTrack", 1)->trigger();
  EXPECT_EQ(s.dialogs.openRequests, QStringList{"Raw Data Files (*.bin)"});
  EXPECT_EQ(s.dialogs.messages, QStringList{"Successfully imported."});
  EXPECT_EQ(s.sim.ReadFlash(0xC000 + 16000, 4),
            std::vector<uint8_t>(unit.begin() + 16000, unit.begin() + 16004));

  // A cancelled dialog does nothing.
  s.dialogs.messages.clear();
  s.sim.ClearRequests();
  // With no path queued the dialog counts as cancelled: no message and no request to the unit.
  w.Action("planTrackRaw", 0)->trigger();
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
  EXPECT_TRUE(s.sim.Requests().empty());
}

}  // namespace
}  // namespace kv
