/*
 * Builds as plain strings the JavaScript statements the map windows run in their pages. Every text
 * goes through JsStringLiteral and every number through to_chars or to_string, so neither the
 * locale nor a text's contents shape a statement. Small helpers format degrees, [lat,lng] pairs,
 * calls and nested lists. ShowRouteStatement samples an imported route part by part and splits its
 * fitted points into separate lines wherever a leg crosses into another part.
 */
#include "maps/page_statements.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace kv {
namespace {

// "%.7f" without the locale's say in the decimal separator.
std::string Degrees(int32_t e7) {
  // to_chars with a fixed precision of 7 writes the full stop whatever the locale. If the buffer
  // were too small, the result is "0.0000000" rather than a cut number.
  char buffer[32];
  const double degrees = e7 * kCoordScale;
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed, 7);
  return error == std::errc() ? std::string(buffer, end) : "0.0000000";
}

// A position as "[lat,lng]" with 7 decimals.
std::string LatLngPair(const RoutePoint& p) {
  // The latitude may run up to buffer+30 and the longitude up to buffer+62, which leaves room for
  // the closing bracket within the 64 bytes.
  char buffer[64];
  char* at = buffer;
  *at++ = '[';
  at = std::to_chars(at, buffer + 30, p.latitude, std::chars_format::fixed, 7).ptr;
  *at++ = ',';
  at = std::to_chars(at, buffer + 62, p.longitude, std::chars_format::fixed, 7).ptr;
  *at++ = ']';
  return std::string(buffer, at);
}

// Example: Call("SetCaption", {"From", "It's"}) gives SetCaption('From','It\'s').
std::string Call(std::string_view function, std::initializer_list<std::string_view> literals) {
  std::string statement(function);
  statement += '(';
  bool first = true;
  for (std::string_view text : literals) {
    if (!first) statement += ',';
    statement += JsStringLiteral(text);
    first = false;
  }
  statement += ')';
  return statement;
}

// A size above 1 means a pair already follows the opening bracket. Each index must be valid for
// points.
std::string LatLngList(const std::vector<RoutePoint>& points, const std::vector<size_t>& indices) {
  std::string list = "[";
  for (size_t i : indices) {
    if (list.size() > 1) list += ',';
    list += LatLngPair(points[i]);
  }
  return list + "]";
}

std::string_view System(bool metric) { return metric ? "metric" : "imperial"; }

}  // namespace

// Escapes UTF-8 input byte by byte. Bytes from 0x80 up are copied unchanged, except the two
// separator sequences. Tab becomes \x09 and DEL becomes \x7F. "<" becomes \x3C, so no "</script>"
// can appear inside the literal. Example: a\b'c" becomes 'a\\b\'c\"'.
std::string JsStringLiteral(std::string_view text) {
  std::string literal = "'";
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\\':
        literal += "\\\\";
        break;
      case '\'':
        literal += "\\'";
        break;
      case '"':
        literal += "\\\"";
        break;
      case '\n':
        literal += "\\n";
        break;
      case '\r':
        literal += "\\r";
        break;
      case '<':
        literal += "\\x3C";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
          literal += escaped;
        } else if (c == 0xE2 && i + 2 < text.size() && static_cast<uint8_t>(text[i + 1]) == 0x80 &&
                   (static_cast<uint8_t>(text[i + 2]) == 0xA8 ||
                    static_cast<uint8_t>(text[i + 2]) == 0xA9)) {
          // U+2028 and U+2029 (UTF-8 E2 80 A8/A9) end a line in older script engines.
          literal += static_cast<uint8_t>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
          // Skips the two bytes already covered by the escape.
          i += 2;
        } else {
          literal += static_cast<char>(c);
        }
    }
  }
  literal += '\'';
  return literal;
}

std::string ShowMarkerStatement(const PoiEntry& poi) {
  return "ShowMarker(" + Degrees(poi.latitude) + "," + Degrees(poi.longitude) + ",0)";
}

std::string AddMarkerStatement(const TrackPoint& point, int timeZone) {
  // The stored time is decoded and moved into the unit's zone before formatting, so the page shows
  // local time.
  const DateTimeParts local = ToLocalTime(DecodeDateTime(point.time), timeZone);
  char time[64];
  std::snprintf(time, sizeof time, "'%04d-%02d-%02d %02d:%02d:%02d'", 2000 + local.yearSince2000,
                local.month, local.day, local.hour, local.minute, local.second);
  // The stored altitude goes in as an integer less 1000. The time string already carries its
  // quotes from the format.
  return "AddMarker(" + Degrees(point.latitude) + "," + Degrees(point.longitude) + "," +
         std::to_string(static_cast<int>(point.altitude) - 1000) + "," + time + ")";
}

std::string ActiveTrackUnitStatement(bool metric, std::string_view heightUnit,
                                     std::string_view altitudeWord) {
  return Call("UnitOfKV70", {System(metric), heightUnit, altitudeWord});
}

std::string RoadsCaptionStatement(std::string_view from, std::string_view to,
                                  std::string_view directions) {
  return Call("SetCaption", {from, to, directions});
}

std::string RoadsUnitStatement(bool metric) { return Call("UnitOfKV70", {System(metric)}); }

std::string TrailsCaptionStatement(std::string_view clearMarkers, std::string_view altitudeWord) {
  return Call("SetCaption", {clearMarkers, altitudeWord});
}

std::string TrailsUnitStatement(bool metric, std::string_view distUnit,
                                std::string_view heightUnit) {
  return Call("UnitOfKV70", {System(metric), distUnit, heightUnit});
}

// Keys are quoted literals too. An empty label list with language "en" gives SetLabels({},'en').
std::string PageLabelsStatement(const std::vector<PageLabel>& labels, std::string_view language) {
  std::string statement = "SetLabels({";
  bool first = true;
  for (const PageLabel& label : labels) {
    if (!first) statement += ',';
    statement += JsStringLiteral(label.key) + ':' + JsStringLiteral(label.text);
    first = false;
  }
  return statement + "}," + JsStringLiteral(language) + ")";
}

// An empty URL becomes '' in the config object.
std::string ServicesStatement(const MapServices& services) {
  return "window.KVCONFIG={tileUrl:" + JsStringLiteral(services.tileUrl) +
         ",routingUrl:" + JsStringLiteral(services.routingUrl) +
         ",geocodeUrl:" + JsStringLiteral(services.geocodeUrl) +
         ",elevationUrl:" + JsStringLiteral(services.elevationUrl) + "};";
}

namespace {

// "[{bounds:[w,s,e,n],minZoom:1,maxZoom:9,attribution:'…'},…]"
std::string OfflineMapsArray(const std::vector<OfflineMapArea>& maps) {
  // Bounds get six decimals; a value to_chars cannot write becomes 0.
  auto number = [](double value) {
    char buffer[32];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
  };
  std::string array = "[";
  for (size_t i = 0; i < maps.size(); ++i) {
    const OfflineMapArea& map = maps[i];
    array += std::string(i ? "," : "") + "{bounds:[" + number(map.west) + ',' + number(map.south) +
             ',' + number(map.east) + ',' + number(map.north) +
             "],minZoom:" + std::to_string(map.minZoom) +
             ",maxZoom:" + std::to_string(map.maxZoom) +
             ",attribution:" + JsStringLiteral(map.attribution) + '}';
  }
  return array + "]";
}

}  // namespace

// Example: not offline and no maps give window.KVOFFLINE={offline:false,maps:[]};.
std::string OfflineStatement(bool offline, const std::vector<OfflineMapArea>& maps) {
  return std::string("window.KVOFFLINE={offline:") + (offline ? "true" : "false") +
         ",maps:" + OfflineMapsArray(maps) + "};";
}

std::string SetOfflineMapsStatement(const std::vector<OfflineMapArea>& maps) {
  return "kvSetOfflineMaps(" + OfflineMapsArray(maps) + ")";
}

std::string ShowRouteStatement(const std::vector<RoutePoint>& points,
                               const std::vector<size_t>& kept, size_t maxDrawn) {
  // The stride comes from all points, not from each part. For example, 2500 points with maxDrawn
  // 1000 give (2500+999)/1000 = 3, so every third point of each part is drawn. A maxDrawn of 0
  // draws every point.
  const size_t stride =
      std::max<size_t>(maxDrawn > 0 ? (points.size() + maxDrawn - 1) / maxDrawn : 1, 1);
  // The file's parts, each from its first point to its last.
  std::vector<std::vector<size_t>> drawn;
  size_t partStart = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // A part begins at the first point and at every point flagged startsPart; its sampling counts
    // from there.
    if (i == 0 || points[i].startsPart) {
      drawn.emplace_back();
      partStart = i;
    }
    const bool last = i + 1 == points.size() || points[i + 1].startsPart;
    // A part's last point is always added, even when it falls between strides.
    if ((i - partStart) % stride == 0 || last) drawn.back().push_back(i);
  }
  // The fitted line, broken where a leg leaves one part for another.
  std::vector<std::vector<size_t>> fitted;
  // kept must hold ascending indices into points. For each kept point, the points since the
  // previous kept one, this one included, are scanned for a part start. Finding one opens a new
  // line. Example: parts at 0 and 5 with kept {0,3,7,9} give lines [0,3] and [7,9], and the leg
  // from 3 to 7 is in neither.
  for (size_t k = 0; k < kept.size(); ++k) {
    bool jumps = k == 0;
    for (size_t i = k > 0 ? kept[k - 1] + 1 : 0; !jumps && i <= kept[k]; ++i) {
      jumps = points[i].startsPart;
    }
    if (jumps) fitted.emplace_back();
    fitted.back().push_back(kept[k]);
  }
  // Wraps each index list as a [[lat,lng],...] list. Empty points or an empty kept give [].
  const auto lines = [&](const std::vector<std::vector<size_t>>& parts) {
    std::string list = "[";
    for (const auto& part : parts) list += (list.size() > 1 ? "," : "") + LatLngList(points, part);
    return list + "]";
  };
  return "ShowRoute(" + lines(drawn) + "," + lines(fitted) + ")";
}

std::string RouteFiguresStatement(std::string_view pointsCaption, std::string_view points,
                                  std::string_view lengthCaption, std::string_view length,
                                  std::string_view deviationCaption, std::string_view deviation) {
  return Call("SetFigures",
              {pointsCaption, points, lengthCaption, length, deviationCaption, deviation});
}

}  // namespace kv
