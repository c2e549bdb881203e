// What a route file holds: its routes and tracks by name, point count and parts (the lines of
// a KML MultiGeometry, the segments of a GPX track), the points of the one chosen, and why a
// file could not be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

struct RoutePoint {
  double latitude = 0;              // degrees, north positive
  double longitude = 0;             // degrees, east positive
  std::optional<double> elevation;  // metres above sea level
  std::optional<int64_t> time;      // seconds since 1970, UTC
  bool timeUnreadable = false;      // the file gives a time that is none (2024-02-30)
  bool startsPart = false;  // begins a further line or segment: no leg from the point before
};

// GPX rte / KML LineString are routes; GPX trk / KML gx:Track are tracks.
enum class RouteKind { Route, Track };

// What the parts of a route are called: the segments of a GPX track, the lines of a KML
// Placemark (LineStrings or gx:Tracks of a MultiGeometry).
enum class PartKind { Segment, Line };

struct RouteListing {
  std::string name;
  RouteKind kind = RouteKind::Track;
  size_t pointCount = 0;      // every part's
  std::vector<size_t> parts;  // the points of each part with any, in order
  PartKind partKind = PartKind::Segment;
};

struct FileListing {
  std::vector<RouteListing> routes;  // in the order of the file
  size_t waypoints = 0;              // GPX wpt and KML Point placemarks, not importable
};

// Which route to keep: by index (0-based) or by name; the first when neither is given. Of a
// route in several parts, one part (0-based) or all of them joined: a route in several parts
// is refused with neither, since a line drawn between parts is none of the file's.
struct RouteChoice {
  std::optional<size_t> index;
  std::optional<std::string> name;
  std::optional<size_t> part = {};
  bool join = false;
};

enum class ReadProblem {
  None,
  NotRegularFile,   // refused before opening for reading
  CannotOpen,       // the system's reason in the detail
  WrongFormat,      // not well-formed XML ("line L, column C: reason"), or unreadable
  NoData,           // no route or track, or fewer than 2 points
  BadPoint,         // a position outside the earth's ranges, or not a number
  NoSuchRoute,      // the chosen name or index is not in the file
  ConverterFailed,  // the converter for other formats failed (its own text in the detail)
  SeveralParts,     // the route chosen has several parts, and neither one nor all was chosen
  Cancelled,        // the user stopped the read
};

struct ReadFailure {
  ReadProblem problem = ReadProblem::None;
  std::string detail;  // for the line after the message
};

// A route as read with every part: what a choice of part, or of all parts joined, is made from.
struct ReadRoute {
  struct Fault {
    size_t part;    // 0-based
    size_t number;  // the point's, counted from 1 in the route
    std::string reason;
  };
  std::string name;
  std::vector<RoutePoint> points;  // the valid points of every part, in order
  std::vector<size_t> partStarts;  // where each listed part begins in `points`
  std::vector<Fault> faults;       // the first invalid point of each part that has one
};

// A long read reports how far it got and looks whether to stop; both are called on the
// reading thread.
struct ReadControl {
  std::function<void(int percent)> progress;
  std::function<bool()> cancelled;
  bool Cancelled() const { return cancelled && cancelled(); }
  void Progress(int percent) const {
    if (progress) progress(percent);
  }
};

}  // namespace kv
