// The two POI windows: View POI shows one of the unit's four points on the map; Set POI takes
// the point the user placed on the map and stores it in one of the four slots on the unit.
// Neither page receives a statement when it has loaded.
#pragma once

#include "maps/map_form.h"

class QPushButton;

namespace kv {

class SlotComboBox;

class TFormViewPOI : public TMapForm {
  Q_OBJECT

 public:
  TFormViewPOI(const MapHost& host, QWidget* parent = nullptr);

  SlotComboBox* ComboBoxPOI;  // "1" to "4", a picture each
  QPushButton* BitBtnShowOnMap;

 public slots:
  void CppWebBrowser1DocumentComplete();
  // Shows the chosen POI, or hides the marker and says "No data." for an empty slot.
  void BitBtnShowOnMapClick();
};

class TFormSetPOI : public TMapForm {
  Q_OBJECT

 public:
  TFormSetPOI(const MapHost& host, QWidget* parent = nullptr);

  SlotComboBox* ComboBoxPOI;
  QPushButton* BitBtnSavePOI;

 public slots:
  void CppWebBrowser1DocumentComplete();
  // Reads the placed point ("latLng") and sends it to the unit as the chosen POI.
  void BitBtnSavePOIClick();
};

}  // namespace kv
