/*
 * Binds each map window kind to an opener in the main window's registry. Every open builds a
 * MapHost from the main window's state, feedback, dialogs, MDI area, program data folder and a
 * save dialog. Through Register, a window whose widget is a MapWindow then follows unit changes
 * and offline-map changes. The Library Map is wired on its own: it follows offline-map changes and
 * the library's trips, heat and photos, but not unit changes.
 */
#include "maps/register_map_windows.h"

#include <QMdiSubWindow>

#include "maps/import_route_window.h"
#include "maps/logger_window.h"
#include "maps/map_window.h"
#include "maps/map_window_kinds.h"
#include "shell/main_window.h"
#include "shell/program_data.h"
#include "shell/save_dialog.h"

namespace kv {
namespace {

using Opener = QMdiSubWindow* (*)(const MapHost&);

// Built anew on each open, so the host reflects the main window's program path and dialogs at the
// moment the window opens.
MapHost HostOf(MainWindow& main) {
  return MapHost{&main.State(),
                 &main.Feedback(),
                 &main.Dialogs(),
                 main.MdiArea(),
                 ProgramDataFolder(main.ProgramPath()),
                 SaveDialog(main.Dialogs(), nullptr, "trips")};
}

void Register(MapKind kind, Opener open) {
  RegisterMapWindow(kind, [open](MainWindow& main) {
    QMdiSubWindow* window = open(HostOf(main));
    // qobject_cast yields null for a widget of another class, so a null window or a non-MapWindow
    // widget is returned with no connections.
    if (auto* form = window ? qobject_cast<MapWindow*>(window->widget()) : nullptr) {
      QObject::connect(&main, &MainWindow::unitChanged, form, &MapWindow::FollowUnit);
      QObject::connect(&main, &MainWindow::OfflineMapsChanged, form, &MapWindow::FollowOfflineMaps);
    }
    return window;
  });
}

// The Library Map draws the trips the main window hands over from the Library window.
void RegisterLibraryMap() {
  // Its widget is used both as a MapWindow and as a LoggerWindow, whose slots receive the
  // library's trips, heat and photos.
  RegisterMapWindow(MapKind::LibraryMap, [](MainWindow& main) {
    QMdiSubWindow* window = OpenLibraryMapWindow(HostOf(main));
    if (window) {
      QObject::connect(&main, &MainWindow::OfflineMapsChanged,
                       static_cast<MapWindow*>(window->widget()), &MapWindow::FollowOfflineMaps);
      QObject::connect(&main, &MainWindow::LibraryTripsShown,
                       static_cast<LoggerWindow*>(window->widget()), &LoggerWindow::ShowTrips);
      QObject::connect(&main, &MainWindow::LibraryHeatShown,
                       static_cast<LoggerWindow*>(window->widget()), &LoggerWindow::ShowHeat);
      QObject::connect(&main, &MainWindow::LibraryPhotosShown,
                       static_cast<LoggerWindow*>(window->widget()), &LoggerWindow::ShowPhotos);
    }
    return window;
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
  RegisterLibraryMap();
}

}  // namespace kv
