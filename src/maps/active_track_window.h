// The active-track window: draws one of the unit's two recorded tracks on the map, one marker
// per point with its position, altitude and local time, then the path.
#pragma once

#include "maps/map_window.h"
#include "shell/map_windows.h"

class QPushButton;

namespace kv {

class SlotComboBox;

class ActiveTrackWindow : public MapWindow, public MapPageSetup {
  Q_OBJECT

 public:
  ActiveTrackWindow(const MapHost& host, QWidget* parent = nullptr);

  SlotComboBox* slotCombo;  // "1" and "2": the track index 0 or 1
  QPushButton* showOnMapButton;

  // After new settings were saved: the page follows the distance unit again.
  void ReapplyPageSetup() override {
    SendPageLabels();
    onPageLoaded();
  }

 public slots:
  // Sends the unit statement (metres or feet, the altitude word), then shows the controls;
  // the first time, the first slot that holds a track is drawn at once.
  void onPageLoaded();
  // Clears the page and adds the chosen track's points one by one, then redraws.
  void onShowOnMap();

 private:
  bool shownAtOpen_ = false;
};

}  // namespace kv
