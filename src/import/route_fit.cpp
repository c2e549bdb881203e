#include "import/route_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "export/geodesic.h"

namespace kv {
namespace {

constexpr double kEarthRadiusM = 6371008.8;  // the pages' mean radius

struct Xy {
  double x;
  double y;
};

// Flat metres around the middle latitude of the route, longitudes from the first point's.
std::vector<Xy> Project(const std::vector<RoutePoint>& points) {
  double minLat = std::numeric_limits<double>::infinity();
  double maxLat = -minLat;
  for (const RoutePoint& p : points) {
    minLat = std::min(minLat, p.latitude);
    maxLat = std::max(maxLat, p.latitude);
  }
  const double k = std::cos(DegreesToRadians((minLat + maxLat) / 2));
  const double lng0 = points.empty() ? 0 : points[0].longitude;
  std::vector<Xy> xy;
  xy.reserve(points.size());
  for (const RoutePoint& p : points) {
    double dLng = p.longitude - lng0;
    if (dLng > 180) dLng -= 360;
    if (dLng < -180) dLng += 360;
    xy.push_back(
        {DegreesToRadians(dLng) * kEarthRadiusM * k, DegreesToRadians(p.latitude) * kEarthRadiusM});
  }
  return xy;
}

double SegmentDistance(const Xy& p, const Xy& a, const Xy& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::max(0.0, std::min(1.0, t));
  const double ex = a.x + t * dx - p.x;
  const double ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

// For each point, the largest tolerance at which Douglas-Peucker still keeps it: its own
// split distance, capped by those of the splits above it. The ends are always kept.
std::vector<double> KeepThresholds(const std::vector<Xy>& xy) {
  const size_t n = xy.size();
  std::vector<double> keep(n, 0.0);
  if (n == 0) return keep;
  const double always = std::numeric_limits<double>::infinity();
  keep[0] = keep[n - 1] = always;
  struct Span {
    size_t first, last;
    double threshold;
  };
  std::vector<Span> stack = {{0, n - 1, always}};
  while (!stack.empty()) {
    const Span span = stack.back();
    stack.pop_back();
    if (span.last - span.first < 2) continue;
    double worst = -1;
    size_t worstIndex = span.first + 1;
    for (size_t i = span.first + 1; i < span.last; ++i) {
      const double d = SegmentDistance(xy[i], xy[span.first], xy[span.last]);
      if (d > worst) {
        worst = d;
        worstIndex = i;
      }
    }
    const double threshold = std::min(worst, span.threshold);
    keep[worstIndex] = threshold;
    // Same order as the page's stack; the order does not change the thresholds.
    stack.push_back({span.first, worstIndex, threshold});
    stack.push_back({worstIndex, span.last, threshold});
  }
  return keep;
}

double MaxDeviation(const std::vector<Xy>& xy, const std::vector<size_t>& indices) {
  double worst = 0;
  for (size_t s = 1; s < indices.size(); ++s) {
    for (size_t i = indices[s - 1] + 1; i < indices[s]; ++i) {
      worst = std::max(worst, SegmentDistance(xy[i], xy[indices[s - 1]], xy[indices[s]]));
    }
  }
  return worst;
}

}  // namespace

RouteFit FitRoute(const std::vector<RoutePoint>& points, size_t maxPoints) {
  RouteFit fit;
  const size_t n = points.size();
  if (n <= maxPoints || n < 3 || maxPoints < 2) {
    fit.indices.resize(n);
    std::iota(fit.indices.begin(), fit.indices.end(), size_t{0});
    return fit;
  }
  const std::vector<Xy> xy = Project(points);
  const std::vector<double> keep = KeepThresholds(xy);
  // Keeping the points above the (maxPoints - 1)th largest interior threshold leaves at most
  // maxPoints - 2 interior points; any smaller tolerance would keep one more. Selecting it
  // needs no full sort.
  std::vector<double> interior(keep.begin() + 1, keep.end() - 1);
  auto nth = interior.begin() + static_cast<std::ptrdiff_t>(maxPoints - 2);
  std::nth_element(interior.begin(), nth, interior.end(), std::greater<double>());
  fit.toleranceM = *nth;
  for (size_t i = 0; i < n; ++i) {
    if (keep[i] > fit.toleranceM) fit.indices.push_back(i);
  }
  fit.deviationM = MaxDeviation(xy, fit.indices);
  return fit;
}

}  // namespace kv
