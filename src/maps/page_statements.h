// The statements the map windows run in their pages. Every text put into a statement (a
// translated caption, a unit word) goes in as a JavaScript string literal, so a quote or a
// backslash in it can neither break the statement nor change what it does. Numbers are
// written with the full stop whatever the locale. Pure: no Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/route_types.h"
#include "protocol/records.h"

namespace kv {

// 'text' with \, ', ", control characters, line and paragraph separators and "<" escaped.
std::string JsStringLiteral(std::string_view text);

// "ShowMarker(%.7f,%.7f,0)" of the POI's latitude and longitude in degrees.
std::string ShowMarkerStatement(const PoiEntry& poi);
inline constexpr const char* kHideMarkerStatement = "HideMarker()";

// "AddMarker(%.7f,%.7f,%d,'%04d-%02d-%02d %02d:%02d:%02d')": position in degrees, altitude in
// metres, and the point's time as local time of the unit's zone (`timeZone` half-hours).
std::string AddMarkerStatement(const TrackPoint& point, int timeZone);
inline constexpr const char* kClearMarkersStatement = "clearMarkers()";
inline constexpr const char* kRedrawStatement = "Redraw()";

// UnitOfKV70('metric'|'imperial', heightUnit, altitudeWord) of the active-track page.
std::string ActiveTrackUnitStatement(bool metric, std::string_view heightUnit,
                                     std::string_view altitudeWord);

// SetCaption(from, to, directions) and UnitOfKV70('metric'|'imperial') of the roads page.
std::string RoadsCaptionStatement(std::string_view from, std::string_view to,
                                  std::string_view directions);
std::string RoadsUnitStatement(bool metric);

// SetCaption(clearMarkers, altitudeWord) and UnitOfKV70(system, distUnit, heightUnit) of the
// trails page.
std::string TrailsCaptionStatement(std::string_view clearMarkers, std::string_view altitudeWord);
std::string TrailsUnitStatement(bool metric, std::string_view distUnit,
                                std::string_view heightUnit);

// The imported-route page: "ShowRoute([[[lat,lng],...],...],[[[lat,lng],...],...])" with the
// route as the file has it, part by part (every k-th point when it has more than `maxDrawn`,
// each part's last one always), and the points kept by the fitting, broken where a leg jumps
// from one part to the next (the unit draws that leg; the page dashes it).
std::string ShowRouteStatement(const std::vector<RoutePoint>& points,
                               const std::vector<size_t>& kept, size_t maxDrawn);
// "SetFigures('caption','value',...)": points kept, length and largest deviation.
std::string RouteFiguresStatement(std::string_view pointsCaption, std::string_view points,
                                  std::string_view lengthCaption, std::string_view length,
                                  std::string_view deviationCaption, std::string_view deviation);

// A text a page shows of its own, by the key the page knows it by.
struct PageLabel {
  std::string key;
  std::string text;
};
// "SetLabels({'key':'text',...},'language')": the page's own texts in the chosen language,
// `language` its tag ("ja", "zh-TW").
std::string PageLabelsStatement(const std::vector<PageLabel>& labels, std::string_view language);

// The map services handed to a page before its own scripts run:
// "window.KVCONFIG={tileUrl:'…',routingUrl:'…',geocodeUrl:'…',elevationUrl:'…'};".
struct MapServices {
  std::string tileUrl;
  std::string routingUrl;
  std::string geocodeUrl;
  std::string elevationUrl;
};
std::string ServicesStatement(const MapServices& services);

// An offline map the user added: where and at which zoom levels it has tiles, and whom the
// page names for them.
struct OfflineMapArea {
  double west = 0, south = 0, east = 0, north = 0;
  int minZoom = 0, maxZoom = 0;
  std::string attribution;  // plain text
};
// What a page knows of the network and the offline maps, before its own scripts run:
// "window.KVOFFLINE={offline:true,maps:[{bounds:[w,s,e,n],minZoom:1,maxZoom:9,
// attribution:'…'}]};".
std::string OfflineStatement(bool offline, const std::vector<OfflineMapArea>& maps);
// The offline maps after one was added or removed, for a page already open:
// "kvSetOfflineMaps([…])" (the same array as above).
std::string SetOfflineMapsStatement(const std::vector<OfflineMapArea>& maps);

}  // namespace kv
