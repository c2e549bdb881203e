// Opening a map window: the page file beside the program, the connectivity probe, the child
// window (maximised when it is the only one) with its caption, and the page navigation.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "maps/map_window.h"

class QMdiSubWindow;

namespace kv {

// The messages of a failed opening; the Set POI window has fixed texts of its own.
enum class OpenMessages { Standard, SetPoi };

struct MapWindowSpec {
  const char* page;  // file name in the html folder, such as "roads.html"
  QString caption;   // the window's caption, in the language in force
  OpenMessages messages = OpenMessages::Standard;
};

// The full path of a page: the program's folder, "html/" and the page's name.
QString MapPagePath(const MapHost& host, const char* page);

// Shows "Failed to open the file: " (Set POI: "Cannot find the file: ") and the path when the
// page is missing, and returns null. Otherwise probes the network (setting probe_url) for the
// page's services, creates the form with `create`, puts it in a new child
// window of host.mdiArea, navigates to the page and shows the window. The child window is
// deleted when it is closed.
QMdiSubWindow* OpenMapWindow(const MapHost& host, const MapWindowSpec& spec,
                             const std::function<MapWindow*()>& create);

}  // namespace kv
