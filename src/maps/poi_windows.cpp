/*
 * Builds the View POI and Set POI windows, each a four-slot picture selector and one button, with
 * the controls shown once the page reports DocumentComplete. Both button handlers do nothing while
 * the page has no document, and wait for the browser to go idle before reading or scripting it.
 * View takes the chosen entry from State().pois; Set parses the page's latLng element and hands
 * the point to SetPoi.
 */
#include "maps/poi_windows.h"

#include <QPushButton>

#include "link/feedback.h"
#include "link/string_table.h"
#include "maps/page_parsers.h"
#include "maps/slot_combo_box.h"
#include "protocol/device_state.h"
#include "protocol/poi.h"

namespace kv {
namespace {

constexpr int kPoiSlots = 4;

SlotComboBox* NewPoiSelector(QWidget* parent) {
  return new SlotComboBox({"1", "2", "3", "4"}, SlotPictures(SlotPictureKind::Poi, kPoiSlots),
                          parent);
}

}  // namespace

ViewPoiWindow::ViewPoiWindow(const MapHost& host, QWidget* parent) : MapWindow(host, parent) {
  slotCombo = NewPoiSelector(this);
  slotCombo->setObjectName(QStringLiteral("slotCombo"));
  showOnMapButton = NewButton(tr("Show on map"), false);
  showOnMapButton->setObjectName(QStringLiteral("showOnMapButton"));
  PlaceControls(slotCombo, showOnMapButton);
  connect(&Page(), &MapPage::DocumentComplete, this, &ViewPoiWindow::onPageLoaded);
  connect(showOnMapButton, &QPushButton::clicked, this, &ViewPoiWindow::onShowOnMap);
}

void ViewPoiWindow::onPageLoaded() { ShowControls(); }

void ViewPoiWindow::onShowOnMap() {
  if (!Page().HasDocument()) return;
  Page().WaitBrowserIdle();
  const int slot = slotCombo->currentIndex();
  // The selector's index is the slot number; -1 (no current item) or anything past the fourth slot
  // is ignored without a message.
  if (slot < 0 || slot >= kPoiSlots) return;
  const PoiEntry poi = State().pois[slot];
  if (PoiIsShown(poi)) {
    Page().RunPageScript(ShowMarkerStatement(poi));
    return;
  }
  // An empty slot first hides the marker, so a point shown for another slot does not stay on the
  // map beside the No data message.
  Page().RunPageScript(kHideMarkerStatement);
  Messages().ShowMessage(LoadText(kTextNoData));
}

SetPoiWindow::SetPoiWindow(const MapHost& host, QWidget* parent) : MapWindow(host, parent) {
  slotCombo = NewPoiSelector(this);
  slotCombo->setObjectName(QStringLiteral("slotCombo"));
  saveButton = NewButton(tr("Save to KV-70"), true);
  saveButton->setObjectName(QStringLiteral("saveButton"));
  PlaceControls(slotCombo, saveButton);
  connect(&Page(), &MapPage::DocumentComplete, this, &SetPoiWindow::onPageLoaded);
  connect(saveButton, &QPushButton::clicked, this, &SetPoiWindow::onSave);
}

void SetPoiWindow::onPageLoaded() { ShowControls(); }

void SetPoiWindow::onSave() {
  if (!Page().HasDocument()) return;
  Page().WaitBrowserIdle();
  const PageElement latLng = Page().ReadPageElement("latLng");
  // A found but empty element means no point has been placed yet, which asks the user to place one
  // instead of reporting a failed save.
  if (latLng.status == PageElement::Found && latLng.html.empty()) {
    Messages().ShowMessage(LoadText(kTextEnterPoint));
    return;
  }
  // A point that cannot be read, or lies off the globe, has no position to send.
  std::optional<PoiEntry> poi;
  if (latLng.status == PageElement::Found) poi = ParsePoiLatLng(latLng.html);
  const int slot = slotCombo->currentIndex();
  if (!poi || slot < 0 || slot >= kPoiSlots) {
    Messages().ShowMessage(LoadText(kTextFailedSave));
    return;
  }
  // The write itself is left to SetPoi, which is handed the state and the window's feedback
  // channel.
  SetPoi(State(), slot, *poi, Messages());
}

}  // namespace kv
