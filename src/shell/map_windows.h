// The map windows (View POI, Set POI, View Active Track, Roads, Trails, View Data Logger,
// Import Route, Library Map) are built apart from the shell. They register an opener per kind; the
// main window calls it when its command is chosen and keeps the window it returns. A kind without
// an opener keeps its command disabled.
#pragma once

#include <functional>
#include <string>

class QMdiSubWindow;

namespace kv {

class MainWindow;

enum class MapKind {
  ViewPoi = 0,
  SetPoi,
  ActiveTrack,
  Roads,
  Trails,
  Logger,
  ImportRoute,
  LibraryMap
};
inline constexpr int kMapKindCount = 8;

// A geotagged photo as the Library Map marks it: its file name and where it was taken.
struct PhotoMarker {
  std::string name;
  double latitude = 0;
  double longitude = 0;
};

// Implemented by the widget inside a map window that shows units: re-runs its page set-up
// (captions and the distance unit) after the unit's settings were saved.
class MapPageSetup {
 public:
  virtual ~MapPageSetup() = default;
  virtual void ReapplyPageSetup() = 0;
};

// Creates the window as a child of main.MdiArea() and shows it (with an offline note when the
// network is gone), or shows its own failure message (page missing) and returns null. The main
// window takes care of its Window menu item, its reference and its end.
using MapWindowOpener = std::function<QMdiSubWindow*(MainWindow& main)>;

void RegisterMapWindow(MapKind kind, MapWindowOpener opener);
const MapWindowOpener& MapWindowOpenerFor(MapKind kind);

}  // namespace kv
