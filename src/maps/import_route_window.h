// The imported-route window: a route read from a GPX, KML or converted file, drawn as the file
// has it and as fitted for the unit, with the points kept, its length and the largest
// deviation; the save button writes it into the chosen planned track, asking first when that
// slot holds a track.
#pragma once

#include <vector>

#include "import/route_import.h"
#include "maps/map_window.h"
#include "shell/map_windows.h"

class QPushButton;

namespace kv {

class SlotComboBox;
class UserDialogs;

class ImportRouteWindow : public MapWindow, public MapPageSetup {
  Q_OBJECT

 public:
  ImportRouteWindow(const MapHost& host, std::vector<RoutePoint> points, PreparedRoute route,
                    QWidget* parent = nullptr);

  SlotComboBox* slotCombo;  // the planned track to save into
  QPushButton* saveButton;

  // The route stays when the unit is pulled out; Save is offered again once one is connected.
  void FollowUnit() override;

  // After new settings were saved: the length follows the distance unit.
  void ReapplyPageSetup() override {
    SendPageLabels();
    onPageLoaded();
  }

 public slots:
  // Draws both lines and the figures, then shows the controls.
  void onPageLoaded();
  void onSave();

 private:
  std::vector<RoutePoint> points_;
  PreparedRoute route_;
};

// Plan Track > Import Route: asks for the file, reads it once off the window's thread (with its
// progress and Cancel), asks which route, or which part or all parts joined, when it holds
// more than one, fits it likewise and opens the window in host.mdiArea; shows why not and
// returns null when the file is refused, nothing when the user cancels.
QMdiSubWindow* OpenImportRouteWindow(const MapHost& host);

}  // namespace kv
