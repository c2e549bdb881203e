#include "maps/register_map_windows.h"

#include "maps/import_route_window.h"
#include "maps/map_window_kinds.h"
#include "shell/main_window.h"
#include "shell/program_data.h"
#include "shell/save_dialog.h"

namespace kv {
namespace {

using Opener = QMdiSubWindow* (*)(const MapHost&);

void Register(MapKind kind, Opener open) {
  RegisterMapWindow(kind, [open](MainWindow& main) {
    const MapHost host{&main.State(), &main.Feedback(), &main.Dialogs(), main.MdiArea(),
                       ProgramDataFolder(main.ProgramPath()), SaveDialog(main.Dialogs(), nullptr, "trips")};
    return open(host);
  });
}

}  // namespace

void RegisterMapWindows() {
  Register(MapKind::ViewPoi, OpenViewPoiWindow);
  Register(MapKind::SetPoi, OpenSetPoiWindow);
  Register(MapKind::ActiveTrack, OpenActiveTrackWindow);
  Register(MapKind::Roads, OpenRoadsWindow);
  Register(MapKind::Trails, OpenTrailsWindow);
  Register(MapKind::Logger, OpenLoggerWindow);
  Register(MapKind::ImportRoute, OpenImportRouteWindow);
  Register(MapKind::LibraryMap, OpenLibraryMapWindow);
}

}  // namespace kv
