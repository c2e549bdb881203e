/*
 * Drives the active-track map window. Once the page has loaded, it sends the unit statement and
 * shows the controls. On the first load after the tracks were read, it picks the first slot
 * holding a track and draws it. Drawing clears the markers and checks the chosen block's trailer.
 * It then adds one marker per point, waiting for the browser to go idle before each statement, and
 * finishes with the redraw statement.
 */
#include "maps/active_track_window.h"

#include <QPushButton>

#include "link/feedback.h"
#include "link/string_table.h"
#include "maps/slot_combo_box.h"
#include "protocol/device_state.h"
#include "protocol/records.h"

namespace kv {
namespace {

constexpr const char* kNoTrackData = "Debug Msg: Fail to get Active Track data";

}  // namespace

ActiveTrackWindow::ActiveTrackWindow(const MapHost& host, QWidget* parent)
    : MapWindow(host, parent) {
  slotCombo = new SlotComboBox({"1", "2"}, SlotPictures(SlotPictureKind::ActiveTrack, 2), this);
  slotCombo->setObjectName(QStringLiteral("slotCombo"));
  showOnMapButton = NewButton(tr("Show on map"), false);
  showOnMapButton->setObjectName(QStringLiteral("showOnMapButton"));
  PlaceControls(slotCombo, showOnMapButton);
  connect(&Page(), &MapPage::DocumentComplete, this, &ActiveTrackWindow::onPageLoaded);
  connect(showOnMapButton, &QPushButton::clicked, this, &ActiveTrackWindow::onShowOnMap);
}

void ActiveTrackWindow::onPageLoaded() {
  Page().WaitBrowserIdle();
  if (Page().HasDocument()) {
    // A distanceUnit of 0 means metric; any other value selects feet and the matching altitude
    // word.
    const bool metric = State().settings.distanceUnit == 0;
    Page().RunPageScript(ActiveTrackUnitStatement(metric, UnitText(UnitWord::Altitude, !metric),
                                                  LoadText(kTextAltitude)));
  }
  ShowControls();
  // The first slot that holds a track is shown at once.
  DeviceState& state = State();
  // shownAtOpen_ limits the automatic draw to one time, so later reloads through ReapplyPageSetup
  // leave the user's slot and map as they are.
  if (!Page().HasDocument() || !state.activeTracksRead || shownAtOpen_) return;
  shownAtOpen_ = true;
  for (int slot = 0; slot < 2; ++slot) {
    if (!BlockHoldsTrack(state.ActiveBlock(slot))) continue;
    slotCombo->setCurrentIndex(slot);
    onShowOnMap();
    return;
  }
}

void ActiveTrackWindow::onShowOnMap() {
  if (!Page().HasDocument()) return;
  Page().WaitBrowserIdle();
  Page().RunPageScript(kClearMarkersStatement);
  DeviceState& state = State();
  if (!state.activeTracksRead) {
    Messages().ShowMessage(kNoTrackData);
    return;
  }
  const int slot = slotCombo->currentIndex();
  if (slot < 0 || slot > 1) return;
  const uint8_t* block = state.ActiveBlock(slot);
  const TrackTrailer trailer = ReadTrailer(block);
  // A block without the track marker, or one claiming more than kMaxTrackPoints points, is
  // reported as no data and nothing is drawn.
  if (trailer.marker != kTrackMarker || trailer.pointCount > kMaxTrackPoints) {
    Messages().ShowMessage(LoadText(kTextNoData));
    return;
  }
  // The busy cursor is set only after every early return above, so each return leaves it
  // untouched; it is cleared after the redraw statement.
  Messages().SetBusyCursor(true);
  for (size_t i = 0; i < trailer.pointCount; ++i) {
    Page().WaitBrowserIdle();
    // A point the page rejects is reported, and drawing goes on with the next one.
    Page().RunPageScript(AddMarkerStatement(ReadTrackPoint(block, i), state.settings.timeZone));
  }
  Page().WaitBrowserIdle();
  Page().RunPageScript(kRedrawStatement);
  Messages().SetBusyCursor(false);
}

}  // namespace kv
