/*
 * Builds the View POI and Set POI windows, each with a selector over the four slots and one
 * button. View reads the chosen slot from the device state and either shows its marker or hides
 * the marker and reports no data. Set reads the page's "latLng" element, parses it into a POI and
 * passes it, with the slot, to SetPoi, which reports through Messages().
 */
#include "maps/form_poi.h"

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
constexpr int kTextEnterPoint = 2019;

// Both windows use the same selector: four numbered entries, with a picture each from the POI set.
SlotComboBox* NewPoiSelector(QWidget* parent) {
  return new SlotComboBox({"1", "2", "3", "4"}, SlotPictures(SlotPictureKind::Poi, kPoiSlots),
                          parent);
}

}  // namespace

TFormViewPOI::TFormViewPOI(const MapHost& host, QWidget* parent) : TMapForm(host, parent) {
  ComboBoxPOI = NewPoiSelector(this);
  ComboBoxPOI->setObjectName(QStringLiteral("ComboBoxPOI"));
  BitBtnShowOnMap = NewButton(QStringLiteral("Show on map"), false);
  BitBtnShowOnMap->setObjectName(QStringLiteral("BitBtnShowOnMap"));
  PlaceControls(ComboBoxPOI, BitBtnShowOnMap);
  connect(&Page(), &MapPage::DocumentComplete, this, &TFormViewPOI::CppWebBrowser1DocumentComplete);
  connect(BitBtnShowOnMap, &QPushButton::clicked, this, &TFormViewPOI::BitBtnShowOnMapClick);
}

void TFormViewPOI::CppWebBrowser1DocumentComplete() { ShowControls(); }

void TFormViewPOI::BitBtnShowOnMapClick() {
  if (!Page().HasDocument()) return;
  Page().WaitBrowserIdle();
  const int slot = ComboBoxPOI->currentIndex();
  // An index outside the four slots returns without touching the page or showing a message.
  if (slot < 0 || slot >= kPoiSlots) return;
  const PoiEntry poi = State().pois[slot];
  // A slot that PoiIsShown rejects counts as empty: any marker on the page is hidden and "no data"
  // is reported.
  if (PoiIsShown(poi)) {
    Page().RunPageScript(ShowMarkerStatement(poi));
    return;
  }
  Page().RunPageScript(kHideMarkerStatement);
  Messages().ShowMessage(LoadText(kTextNoData));
}

TFormSetPOI::TFormSetPOI(const MapHost& host, QWidget* parent) : TMapForm(host, parent) {
  ComboBoxPOI = NewPoiSelector(this);
  ComboBoxPOI->setObjectName(QStringLiteral("ComboBoxPOI"));
  BitBtnSavePOI = NewButton(QStringLiteral("Save to KV-70"), true);
  BitBtnSavePOI->setObjectName(QStringLiteral("BitBtnSavePOI"));
  PlaceControls(ComboBoxPOI, BitBtnSavePOI);
  connect(&Page(), &MapPage::DocumentComplete, this, &TFormSetPOI::CppWebBrowser1DocumentComplete);
  connect(BitBtnSavePOI, &QPushButton::clicked, this, &TFormSetPOI::BitBtnSavePOIClick);
}

void TFormSetPOI::CppWebBrowser1DocumentComplete() { ShowControls(); }

void TFormSetPOI::BitBtnSavePOIClick() {
  if (!Page().HasDocument()) return;
  Page().WaitBrowserIdle();
  const PageElement latLng = Page().ReadPageElement("latLng");
  // A found but empty element means no point was placed yet, so the user is asked to place one; an
  // element that was not found falls through to the failed-save message.
  if (latLng.status == PageElement::Found && latLng.html.empty()) {
    Messages().ShowMessage(LoadText(kTextEnterPoint));
    return;
  }
  // A point that cannot be read, or lies off the globe, has no position to send.
  std::optional<PoiEntry> poi;
  // Parsing is tried only on a found element; a missing element or a failed parse leaves poi
  // empty, and both end in the failed-save message.
  if (latLng.status == PageElement::Found) poi = ParsePoiLatLng(latLng.html);
  const int slot = ComboBoxPOI->currentIndex();
  if (!poi || slot < 0 || slot >= kPoiSlots) {
    Messages().ShowMessage(LoadText(kTextFailedSave));
    return;
  }
  SetPoi(State(), slot, *poi, Messages());
}

}  // namespace kv
