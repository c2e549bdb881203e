// What the route readers (GPX/KML, the logger's CSV) find, kept the same way whatever the
// format: the listing of every route with its parts, the routes kept (the one chosen, or all),
// and the points a choice of route and part gives.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "import/route_types.h"

namespace kv {

// Asks a reader to keep every route with all its points.
struct KeepEveryRoute {};

class RouteCollector {
 public:
  // With no choice only the listing is kept; with one, that route; with `keepAll`, every route.
  explicit RouteCollector(std::optional<RouteChoice> choice, bool keepAll = false);

  // A route begins; its kind and parts' name may still change until it ends.
  void BeginRoute(RouteKind kind, PartKind partKind);
  bool InRoute() const { return inRoute_; }
  void SetKind(RouteKind kind) { entry_.kind = kind; }
  void SetName(std::string name);
  // The next point begins a further part (a part without points is not one).
  void BeginPart() { partPending_ = true; }
  // Whether the points of the route are wanted: when not, a reader may only count them.
  bool Keeping() const { return keeping_; }
  // The valid points of the route being read, while keeping (a gx:Track's times come apart
  // from its positions).
  std::vector<RoutePoint>& KeptPoints() { return route_.points; }
  // One more point; `fault` says why it is not a position (checked here too when kept).
  void AddPoint(const RoutePoint& point, std::optional<std::string> fault);
  // The route ends: listed (and kept when chosen), or, when it had no line, dropped.
  void EndRoute();
  void DropRoute() { inRoute_ = false; }
  void AddWaypoint() { ++listing_.waypoints; }

  const FileListing& Listing() const { return listing_; }
  // The routes kept, parallel to Listing().routes when keeping all.
  std::vector<ReadRoute> TakeRoutes() { return std::move(kept_); }
  // After the last route: the chosen route's failure, and its points when there is none.
  ReadFailure ChosenFailure() const;
  std::vector<RoutePoint> TakeChosenPoints();
  const std::string& ChosenName() const;

 private:
  std::optional<RouteChoice> choice_;
  bool keepAll_ = false;
  FileListing listing_;
  bool inRoute_ = false;
  bool keeping_ = false;
  bool partPending_ = true;
  RouteListing entry_;
  ReadRoute route_;
  std::vector<ReadRoute> kept_;        // keeping all: every route
  std::optional<size_t> chosenIndex_;  // keeping one: its place in the listing
  std::optional<ReadRoute> chosen_;
};

// The points `choice` takes of `route` (listed as `listing`): one part, or every part joined
// with each further part's first point marked. Refused when the route has several parts and
// neither is chosen, the part is not there, a point taken is not a position, or fewer than 2.
ReadFailure PointsOfChoice(const RouteListing& listing, const ReadRoute& route,
                           const RouteChoice& choice, std::vector<RoutePoint>* points);

// "segment" or "line", with an "s" for any count but 1.
std::string PartWord(PartKind kind, size_t count);

}  // namespace kv
