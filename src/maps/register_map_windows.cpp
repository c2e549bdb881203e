#include "maps/register_map_windows.h"

#include <QFileInfo>

#include "maps/form_import_route.h"
#include "maps/map_window_kinds.h"
#include "shell/form_main.h"

namespace kv {
namespace {

using Opener = QMdiSubWindow* (*)(const MapHost&);

void Register(MapKind kind, Opener open) {
  RegisterMapWindow(kind, [open](TFormMain& main) {
    const MapHost host{&main.State(), &main.Feedback(), main.MdiArea(),
                       QFileInfo(main.ProgramPath()).absolutePath(), &main.Dialogs()};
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
  Register(MapKind::ImportRoute, OpenImportRouteWindow);
}

}  // namespace kv
