// Reading a route file from disk: a regular file only (refused before it is opened for
// reading), GPX and KML read directly in pieces, the data logger's own CSV table as a track,
// other formats converted to GPX first.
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

// Every route of a file with all its points, read once: the choice is made from it afterwards.
struct RouteFileContents {
  ReadFailure failure;
  FileListing listing;
  std::vector<ReadRoute> routes;  // parallel to listing.routes
};

// How long the converter may take for one file.
inline constexpr int kConverterTimeoutMs = 60000;

// Lists the routes and tracks of `path`; with a choice also reads that route's points (only
// those are kept, so a file of any size needs little memory).
RouteFile ReadRouteFile(const std::string& path, std::optional<RouteChoice> choice,
                        const ReadControl& control = {});

// Reads every route of `path` in one pass (the converter runs once), reporting the share of
// the file read and stopping (Cancelled) when asked.
RouteFileContents ReadWholeRouteFile(const std::string& path, const ReadControl& control);

// The route `choice` names in `contents`, as ReadRouteFile would have read it.
RouteFile ChooseRoute(const RouteFileContents& contents, const RouteChoice& choice);

}  // namespace kv
