#include "maps/map_window_kinds.h"

#include <QMdiSubWindow>

#include "maps/active_track_window.h"
#include "maps/open_map_window.h"
#include "maps/plan_track_windows.h"
#include "maps/poi_windows.h"
#include "protocol/device_state.h"
#include "protocol/memory.h"

namespace kv {
namespace {

constexpr int kCaptionViewPoi = 1001;
constexpr int kCaptionSetPoi = 1002;
constexpr int kCaptionActiveTrack = 1003;
constexpr int kCaptionRoads = 1004;
constexpr int kCaptionTrails = 1005;

template <typename Form>
QMdiSubWindow* Open(const MapHost& host, const MapWindowSpec& spec) {
  return OpenMapWindow(host, spec, [&host] { return new Form(host); });
}

}  // namespace

QMdiSubWindow* OpenViewPoiWindow(const MapHost& host) {
  return Open<ViewPoiWindow>(host, {"viewPOI.html", kCaptionViewPoi});
}

QMdiSubWindow* OpenSetPoiWindow(const MapHost& host) {
  return Open<SetPoiWindow>(host, {"setPOI.html", kCaptionSetPoi, OpenMessages::SetPoi});
}

QMdiSubWindow* OpenActiveTrackWindow(const MapHost& host) {
  QMdiSubWindow* window = Open<ActiveTrackWindow>(host, {"ActiveTrack.html", kCaptionActiveTrack});
  if (window && host.state->linked) EnsureActiveTracks(*host.state, *host.feedback);
  return window;
}

QMdiSubWindow* OpenRoadsWindow(const MapHost& host) {
  return Open<RoadsWindow>(host, {"roads.html", kCaptionRoads});
}

QMdiSubWindow* OpenTrailsWindow(const MapHost& host) {
  return Open<TrailsWindow>(host, {"trails.html", kCaptionTrails});
}

}  // namespace kv
