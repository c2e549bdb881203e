// The map windows, each with its page, caption and opening messages. Each function opens
// the window in host.mdiArea (probe, page file, child window, navigation) or shows why not and
// returns null.
#pragma once

#include "maps/map_window.h"

class QMdiSubWindow;

namespace kv {

QMdiSubWindow* OpenViewPoiWindow(const MapHost& host);
QMdiSubWindow* OpenSetPoiWindow(const MapHost& host);
// Also reads the recorded tracks when the unit is connected and they are not read yet; the
// window stays open when that fails.
QMdiSubWindow* OpenActiveTrackWindow(const MapHost& host);
QMdiSubWindow* OpenRoadsWindow(const MapHost& host);
QMdiSubWindow* OpenTrailsWindow(const MapHost& host);
// Reads the logger when the unit is connected and it is not read yet, then shows its trips;
// the window stays open when that fails or the logger is empty.
QMdiSubWindow* OpenLoggerWindow(const MapHost& host);
// The logger viewer for trips of the trip library: it reads nothing from the unit; the trips
// come from the main window's LibraryTripsShown.
QMdiSubWindow* OpenLibraryMapWindow(const MapHost& host);

}  // namespace kv
