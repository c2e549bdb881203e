#include "import/route_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <queue>

#include "protocol/geodesic.h"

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

// A stretch of the route between two kept points, with the point Douglas-Peucker would keep
// next inside it: the farthest from the chord, and of several equally far the one nearest the
// middle (a regular zigzag ties everywhere; splitting it in the middle keeps the splits
// balanced and the kept points spread along the whole route).
struct Span {
  size_t first = 0;
  size_t last = 0;
  size_t split = 0;
  double threshold = 0;  // the split's distance, capped by those of the splits above it
  uint32_t depth = 0;    // splits above it
};

// The order in which points are kept: the largest threshold first, then the shallower split,
// then the earlier point. A split never comes before the one above it.
struct KeptLater {
  bool operator()(const Span& a, const Span& b) const {
    if (a.threshold != b.threshold) return a.threshold < b.threshold;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.split > b.split;
  }
};

std::optional<Span> MakeSpan(const std::vector<Xy>& xy, size_t first, size_t last, double cap,
                             uint32_t depth) {
  if (last - first < 2) return std::nullopt;
  const size_t twiceMiddle = first + last;
  const auto offMiddle = [&](size_t i) {
    return 2 * i > twiceMiddle ? 2 * i - twiceMiddle : twiceMiddle - 2 * i;
  };
  double worst = -1;
  size_t split = first + 1;
  for (size_t i = first + 1; i < last; ++i) {
    const double d = SegmentDistance(xy[i], xy[first], xy[last]);
    if (d > worst || (d == worst && offMiddle(i) < offMiddle(split))) {
      worst = d;
      split = i;
    }
  }
  return Span{first, last, split, std::min(worst, cap), depth};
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
  // Douglas-Peucker keeps a point at tolerance t when its threshold exceeds t. The points are
  // taken best first, the split above always before its children, until maxPoints - 2 inner
  // points are kept: the same points as the smallest tolerance that fits, and where points tie
  // at that tolerance, the shallower and earlier of them rather than none. A point on the line
  // (threshold 0) is never needed. Only the spans split are searched: n log maxPoints on
  // balanced splits.
  std::priority_queue<Span, std::vector<Span>, KeptLater> spans;
  const auto push = [&](std::optional<Span> span) {
    if (span) spans.push(*span);
  };
  push(MakeSpan(xy, 0, n - 1, std::numeric_limits<double>::infinity(), 0));
  std::vector<size_t> inner;
  while (inner.size() < maxPoints - 2 && !spans.empty() && spans.top().threshold > 0) {
    const Span span = spans.top();
    spans.pop();
    inner.push_back(span.split);
    push(MakeSpan(xy, span.first, span.split, span.threshold, span.depth + 1));
    push(MakeSpan(xy, span.split, span.last, span.threshold, span.depth + 1));
  }
  fit.toleranceM = spans.empty() ? 0 : std::max(spans.top().threshold, 0.0);
  std::sort(inner.begin(), inner.end());
  fit.indices.reserve(inner.size() + 2);
  fit.indices.push_back(0);
  fit.indices.insert(fit.indices.end(), inner.begin(), inner.end());
  fit.indices.push_back(n - 1);
  fit.deviationM = MaxDeviation(xy, fit.indices);
  return fit;
}

}  // namespace kv
