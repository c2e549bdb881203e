/*
 * Opens each kind of map window through OpenMapWindow with its page file and caption. The Open
 * template supplies a factory that builds that kind's widget. The active-track and logger openers
 * also read data from the unit when one is linked, and return the window whatever that reading
 * gives.
 */
#include "maps/map_window_kinds.h"

#include <QMdiSubWindow>

#include "link/string_table.h"
#include "maps/active_track_window.h"
#include "maps/logger_window.h"
#include "maps/open_map_window.h"
#include "maps/plan_track_windows.h"
#include "maps/poi_windows.h"
#include "protocol/device_state.h"
#include "protocol/memory.h"
#include "shell/common_texts.h"
#include "trips/trip_set.h"

namespace kv {
namespace {

constexpr int kCaptionViewPoi = 1001;
constexpr int kCaptionSetPoi = 1002;
constexpr int kCaptionActiveTrack = 1003;
constexpr int kCaptionRoads = 1004;
constexpr int kCaptionTrails = 1005;

QString Caption(int id) { return QString::fromStdString(LoadText(id)); }

template <typename Form>
QMdiSubWindow* Open(const MapHost& host, const MapWindowSpec& spec) {
  return OpenMapWindow(host, spec, [&host] { return new Form(host); });
}

}  // namespace

QMdiSubWindow* OpenViewPoiWindow(const MapHost& host) {
  return Open<ViewPoiWindow>(host, {"viewPOI.html", Caption(kCaptionViewPoi)});
}

QMdiSubWindow* OpenSetPoiWindow(const MapHost& host) {
  return Open<SetPoiWindow>(host, {"setPOI.html", Caption(kCaptionSetPoi), OpenMessages::SetPoi});
}

QMdiSubWindow* OpenActiveTrackWindow(const MapHost& host) {
  QMdiSubWindow* window =
      Open<ActiveTrackWindow>(host, {"ActiveTrack.html", Caption(kCaptionActiveTrack)});
  // The result of EnsureActiveTracks is not checked; the window is returned either way.
  if (window && host.state->linked) EnsureActiveTracks(*host.state, *host.feedback);
  return window;
}

QMdiSubWindow* OpenRoadsWindow(const MapHost& host) {
  return Open<RoadsWindow>(host, {"roads.html", Caption(kCaptionRoads)});
}

QMdiSubWindow* OpenTrailsWindow(const MapHost& host) {
  return Open<TrailsWindow>(host, {"trails.html", Caption(kCaptionTrails)});
}

}  // namespace kv

namespace kv {

QMdiSubWindow* OpenLoggerWindow(const MapHost& host) {
  QMdiSubWindow* window =
      Open<LoggerWindow>(host, {"logger.html", CommonText::tr("View Data Logger")});
  // With no window, or with no unit linked, the logger window stays empty and nothing is read.
  if (!window || !host.state->linked) return window;
  DeviceState& state = *host.state;
  // With zero records the no-data message is shown and the logger is not read.
  if (state.loggerRecordCount == 0) {
    host.feedback->ShowMessage(LoadText(kTextNoData));
  } else if (EnsureLogger(state, *host.feedback)) {
    // The cast relies on the sub-window's widget being the LoggerWindow that the factory built. If
    // EnsureLogger fails, the window stays open without trips.
    static_cast<LoggerWindow*>(window->widget())->SetTrips(TripSetOfLogger(state));
  }
  return window;
}

QMdiSubWindow* OpenLibraryMapWindow(const MapHost& host) {
  // This uses the same window class as the data logger, but reads nothing from the unit; its trips
  // arrive later through SetTrips or ShowTrips.
  return Open<LoggerWindow>(host, {"logger.html", CommonText::tr("Library Map")});
}

}  // namespace kv
