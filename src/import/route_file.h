// Reading a route file from disk: a regular file only (refused before it is opened for
// reading), GPX and KML read directly in pieces, other formats converted to GPX first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/route_types.h"

namespace kv {

struct RouteFile {
  ReadFailure failure;
  FileListing listing;
  std::string name;                // the chosen route's
  std::vector<RoutePoint> points;  // the chosen route's, empty when only listing
};

// How long the converter may take for one file.
inline constexpr int kConverterTimeoutMs = 60000;

// Lists the routes and tracks of `path`; with a choice also reads that route's points.
RouteFile ReadRouteFile(const std::string& path, std::optional<RouteChoice> choice);

}  // namespace kv
