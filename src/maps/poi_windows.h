// The two POI windows: View POI shows one of the unit's four points on the map; Set POI takes
// the point the user placed on the map and stores it in one of the four slots on the unit.
// Neither page receives a statement when it has loaded.
#pragma once

#include "maps/map_window.h"

class QPushButton;

namespace kv {

class SlotComboBox;

class ViewPoiWindow : public MapWindow {
  Q_OBJECT

 public:
  ViewPoiWindow(const MapHost& host, QWidget* parent = nullptr);

  SlotComboBox* slotCombo;  // "1" to "4", a picture each
  QPushButton* showOnMapButton;

 public slots:
  void onPageLoaded();
  // Shows the chosen POI, or hides the marker and says "No data." for an empty slot.
  void onShowOnMap();
};

class SetPoiWindow : public MapWindow {
  Q_OBJECT

 public:
  SetPoiWindow(const MapHost& host, QWidget* parent = nullptr);

  SlotComboBox* slotCombo;
  QPushButton* saveButton;

 public slots:
  void onPageLoaded();
  // Reads the placed point ("latLng") and sends it to the unit as the chosen POI.
  void onSave();
};

}  // namespace kv
