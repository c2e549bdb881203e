// What a route file holds: its routes and tracks by name and point count, the points of the
// one chosen, and why a file could not be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

struct RoutePoint {
  double latitude = 0;              // degrees, north positive
  double longitude = 0;             // degrees, east positive
  std::optional<double> elevation;  // metres above sea level
  std::optional<int64_t> time;      // seconds since 1970, UTC
};

// GPX rte / KML LineString are routes; GPX trk / KML gx:Track are tracks.
enum class RouteKind { Route, Track };

struct RouteListing {
  std::string name;
  RouteKind kind = RouteKind::Track;
  size_t pointCount = 0;
};

struct FileListing {
  std::vector<RouteListing> routes;  // in the order of the file
  size_t waypoints = 0;              // GPX wpt and KML Point placemarks, not importable
};

// Which route to keep: by index (0-based) or by name; the first when neither is given.
struct RouteChoice {
  std::optional<size_t> index;
  std::optional<std::string> name;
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
};

struct ReadFailure {
  ReadProblem problem = ReadProblem::None;
  std::string detail;  // for the line after the message
};

}  // namespace kv
