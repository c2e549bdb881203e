// Fitting a route to the unit's 1000 points: Douglas-Peucker at the smallest tolerance that
// keeps no more than the limit, both ends always kept; points tied at that tolerance fill the
// limit in the order Douglas-Peucker reaches them (a zigzag keeps its teeth along the whole
// route). The same rule, projection and arithmetic as the planning pages' fitting
// (html/js/geo.js), so both keep the same points.
#pragma once

#include <cstddef>
#include <vector>

#include "import/route_types.h"

namespace kv {

struct RouteFit {
  std::vector<size_t> indices;  // the kept points, ascending, first and last included
  double toleranceM = 0;        // the tolerance that was needed, in metres
  double deviationM = 0;        // the largest distance of a dropped point from the kept line
};

// A route that fits already is kept whole (tolerance and deviation 0).
RouteFit FitRoute(const std::vector<RoutePoint>& points, size_t maxPoints);

}  // namespace kv
