// What every map window shares: the embedded browser filling the window, the page bridge, the
// page's own texts in the chosen language (sent whenever the page has loaded), and the slot
// selector and button laid over the top of the map, hidden until the page has loaded. A map window
// is the widget inside a child window of the main window's MDI area.
#pragma once

#include <QString>
#include <QWidget>

#include "export/exports.h"
#include "maps/map_page.h"

class QMdiArea;
class QPushButton;
class QWebEngineView;

namespace kv {

class Feedback;
class SlotComboBox;
class UserDialogs;
struct DeviceState;

// What the main window offers its map windows; all of it outlives them.
struct MapHost {
  DeviceState* state = nullptr;
  Feedback* feedback = nullptr;
  UserDialogs* dialogs = nullptr;  // asks before a track on the unit is replaced
  QMdiArea* mdiArea = nullptr;
  QString programFolder;  // the program's data folder; the pages are in its html/ folder
  ChooseSaveFile chooseSaveFile = {};  // the save dialog, for windows that export
};

class MapWindow : public QWidget {
  Q_OBJECT

 public:
  MapWindow(const MapHost& host, QWidget* parent);

  QWebEngineView* webView;
  MapPage& Page() { return *page_; }

  // Loads the page with the map services of the settings, its tiles from the tile store of
  // the settings (a store that had to be moved aside is reported).
  void Navigate(const QString& path);

  // The connectivity probe failed: the page's services say they are offline when used.
  // Before Navigate. (The note above the map follows the tile server, TileSourceWatch.)
  void SetServicesOffline(bool offline) { servicesOffline_ = offline; }

  // Hands the page its own texts in the language in force (SetLabels).
  void SendPageLabels();

 public slots:
  // The unit was connected or disconnected, or what it holds changed: a window whose work
  // needs the unit offers it only while one is connected.
  virtual void FollowUnit() {}
  // An offline map was added or removed: the page names the maps' attributions anew and asks
  // for its tiles again.
  void FollowOfflineMaps();

 public:
 protected:
  // Lays the selector and the button over the top of the map (selector at 288,8, button at
  // 360,8), both hidden until ShowControls.
  void PlaceControls(SlotComboBox* combo, QPushButton* button);
  void ShowControls();
  void MoveControlsBelowNote();
  // A button with its picture and caption, in Tahoma 16 px.
  QPushButton* NewButton(const QString& caption, bool save);

  DeviceState& State() { return *host_.state; }
  Feedback& Messages() { return *host_.feedback; }
  const MapHost& Host() const { return host_; }

 private:
  MapHost host_;
  MapPage* page_;
  SlotComboBox* combo_ = nullptr;
  QPushButton* button_ = nullptr;
  QWidget* offlineNote_ = nullptr;  // "Offline: showing saved map tiles", while unreachable
  bool servicesOffline_ = false;
};

}  // namespace kv
