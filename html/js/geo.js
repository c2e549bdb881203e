// Geometry of routes: distances on the earth, fitting a line to at most N points, and hiking
// times. Pure functions of plain {lat, lng} objects; usable in the page and in node.
(function(root, factory) {
var api = factory();
if (typeof module === 'object' && module.exports)
  module.exports = api;
else
  root.KvGeo = api;
})(this, function() {
'use strict';

var EARTH_RADIUS_M = 6371008.8;
var METRES_PER_MILE = 1609.344;
var FEET_PER_METRE = 1 / 0.3048;

function toRad(deg) {
  return (deg * Math.PI) / 180;
}

// Distance in metres between two positions on the WGS-84 ellipsoid (Vincenty's inverse
// formula), the same as the program measures tracks and trips with, so that the pages show the
// figures of its lists. 0 for nearly antipodal points that do not converge (a broken fix).
function geodesicM(lat1, lng1, lat2, lng2) {
  var a = 6378137.0;
  var b = 6356752.314245;
  var f = 1 / 298.257223563;
  var L = toRad(lng2 - lng1);
  var U1 = Math.atan((1 - f) * Math.tan(toRad(lat1)));
  var U2 = Math.atan((1 - f) * Math.tan(toRad(lat2)));
  var sinU1 = Math.sin(U1), cosU1 = Math.cos(U1);
  var sinU2 = Math.sin(U2), cosU2 = Math.cos(U2);
  var lambda = L;
  var sinSigma, cosSigma, sigma, cosSqAlpha, cos2SigmaM;
  for (var iterations = 100;; iterations--) {
    if (iterations === 0) return 0;
    var sinLambda = Math.sin(lambda), cosLambda = Math.cos(lambda);
    var x = cosU2 * sinLambda;
    var y = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
    sinSigma = Math.sqrt(x * x + y * y);
    if (sinSigma === 0) return 0;  // coincident points
    cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
    sigma = Math.atan2(sinSigma, cosSigma);
    var sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
    cosSqAlpha = 1 - sinAlpha * sinAlpha;
    cos2SigmaM = cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha;
    if (isNaN(cos2SigmaM)) cos2SigmaM = 0;  // both points on the equator
    var C = f / 16 * cosSqAlpha * (4 + f * (4 - 3 * cosSqAlpha));
    var previous = lambda;
    lambda = L + (1 - C) * f * sinAlpha *
        (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
    if (Math.abs(lambda - previous) <= 1e-12) break;
  }
  var uSq = cosSqAlpha * (a * a - b * b) / (b * b);
  var A = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
  var B = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
  var deltaSigma = B * sinSigma *
      (cos2SigmaM +
       B / 4 *
           (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
            B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) *
                (-3 + 4 * cos2SigmaM * cos2SigmaM)));
  return b * A * (sigma - deltaSigma);
}

function distanceM(a, b) {
  return geodesicM(a.lat, a.lng, b.lat, b.lng);
}

function pathLengthM(points) {
  var total = 0;
  for (var i = 1; i < points.length; i++) total += distanceM(points[i - 1], points[i]);
  return total;
}

// Flat x/y metres around the middle latitude of the points: exact enough for the
// deviations of a route from its fitted line (metres over tens of kilometres).
function project(points) {
  var minLat = Infinity;
  var maxLat = -Infinity;
  points.forEach(function(p) {
    minLat = Math.min(minLat, p.lat);
    maxLat = Math.max(maxLat, p.lat);
  });
  var k = Math.cos(toRad((minLat + maxLat) / 2));
  var lng0 = points.length ? points[0].lng : 0;
  return points.map(function(p) {
    var dLng = p.lng - lng0;
    if (dLng > 180) dLng -= 360;
    if (dLng < -180) dLng += 360;
    return {x: toRad(dLng) * EARTH_RADIUS_M * k, y: toRad(p.lat) * EARTH_RADIUS_M};
  });
}

// Distance from p to the segment a-b, all projected.
function segmentDistance(p, a, b) {
  var dx = b.x - a.x;
  var dy = b.y - a.y;
  var len2 = dx * dx + dy * dy;
  var t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = Math.max(0, Math.min(1, t));
  var ex = a.x + t * dx - p.x;
  var ey = a.y + t * dy - p.y;
  return Math.sqrt(ex * ex + ey * ey);
}

// For each point, the largest Douglas-Peucker tolerance at which it is still kept (keep): a
// point is kept at tolerance t exactly when its own split distance and those of all the splits
// above it exceed t. The end points are always kept (Infinity). depth: the splits above each.
// Of several points equally far from a chord, the one nearest the middle splits it: a regular
// zigzag ties everywhere, and middle splits keep it balanced and its kept points spread.
function keepThresholds(xy) {
  var n = xy.length;
  var keep = new Float64Array(n);
  var depth = new Uint32Array(n);
  if (n === 0) return {keep: keep, depth: depth};
  keep[0] = Infinity;
  keep[n - 1] = Infinity;
  var stack = [[0, n - 1, Infinity, 0]];
  while (stack.length) {
    var job = stack.pop();
    var first = job[0];
    var last = job[1];
    if (last - first < 2) continue;
    var worst = -1;
    var worstIndex = first + 1;
    var twiceMiddle = first + last;
    for (var i = first + 1; i < last; i++) {
      var d = segmentDistance(xy[i], xy[first], xy[last]);
      if (d > worst ||
          (d === worst && Math.abs(2 * i - twiceMiddle) < Math.abs(2 * worstIndex - twiceMiddle))) {
        worst = d;
        worstIndex = i;
      }
    }
    var threshold = Math.min(worst, job[2]);
    keep[worstIndex] = threshold;
    depth[worstIndex] = job[3];
    stack.push(
        [first, worstIndex, threshold, job[3] + 1], [worstIndex, last, threshold, job[3] + 1]);
  }
  return {keep: keep, depth: depth};
}

// Largest distance in metres of the original points from the fitted line through the
// kept indices (sorted, first and last included).
function maxDeviationM(xy, indices) {
  var worst = 0;
  for (var s = 1; s < indices.length; s++) {
    var a = indices[s - 1];
    var b = indices[s];
    for (var i = a + 1; i < b; i++) worst = Math.max(worst, segmentDistance(xy[i], xy[a], xy[b]));
  }
  return worst;
}

// Fits a route to at most maxPoints points with Douglas-Peucker, at the smallest tolerance
// that gives no more than maxPoints. A route that already fits is kept whole. Returns the
// kept points, their indices in the route, the tolerance and the largest deviation (metres).
function fitRoute(points, maxPoints) {
  var n = points.length;
  var all = [];
  for (var i = 0; i < n; i++) all.push(i);
  if (n <= maxPoints || n < 3) {
    return {points: points.slice(), indices: all, toleranceM: 0, deviationM: 0};
  }
  var xy = project(points);
  var thresholds = keepThresholds(xy);
  var keep = thresholds.keep;
  var depth = thresholds.depth;
  // Inner points in the order they are kept: the largest threshold first, then the shallower
  // split, then the earlier point. The first maxPoints - 2 are the points of the smallest
  // tolerance that fits, and of the points tied at that tolerance the first in this order
  // rather than none; a point on the line (threshold 0) is never needed.
  var order = all.slice(1, n - 1).sort(function(a, b) {
    return keep[b] - keep[a] || depth[a] - depth[b] || a - b;
  });
  var count = Math.max(0, maxPoints - 2);
  var tolerance = keep[order[count]];
  var inner = order.slice(0, count).filter(function(index) {
    return keep[index] > 0;
  });
  var indices = [0].concat(
      inner.sort(function(a, b) {
        return a - b;
      }),
      [n - 1]);
  return {
    points: indices.map(function(index) {
      return points[index];
    }),
    indices: indices,
    toleranceM: tolerance,
    deviationM: maxDeviationM(xy, indices),
  };
}

// Plain recursive Douglas-Peucker at a given tolerance (kept points: split distance > t).
function douglasPeucker(points, toleranceM) {
  var xy = project(points);
  var keep = keepThresholds(xy).keep;
  var indices = [];
  for (var i = 0; i < points.length; i++)
    if (keep[i] > toleranceM) indices.push(i);
  return indices;
}

// Walking speed in km/h on a slope (rise over run), Tobler's hiking function: fastest
// (6 km/h) slightly downhill, about 5 km/h on the flat, slower on any steeper slope.
function toblerSpeedKmh(slope) {
  return 6 * Math.exp(-3.5 * Math.abs(slope + 0.05));
}

// Seconds to walk a leg of the given horizontal length and height change (metres).
function hikingSeconds(horizontalM, climbM) {
  if (!(horizontalM > 0)) return 0;
  var speedMs = (toblerSpeedKmh(climbM / horizontalM) * 1000) / 3600;
  return horizontalM / speedMs;
}

return {
  METRES_PER_MILE: METRES_PER_MILE,
  FEET_PER_METRE: FEET_PER_METRE,
  geodesicM: geodesicM,
  distanceM: distanceM,
  pathLengthM: pathLengthM,
  fitRoute: fitRoute,
  douglasPeucker: douglasPeucker,
  toblerSpeedKmh: toblerSpeedKmh,
  hikingSeconds: hikingSeconds,
};
});
