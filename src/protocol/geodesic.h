// Distance between two positions on the WGS-84 ellipsoid (Vincenty's inverse formula).
#pragma once

namespace kv {

inline double DegreesToRadians(double x) { return x * 3.141592653589793 / 180; }

// Latitudes and longitudes in degrees, north and east positive; the distance in metres.
// Exactly 0 for identical points; not-a-number when 100 iterations do not converge (nearly
// antipodal points).
double GeodesicDistance(double lat1, double lon1, double lat2, double lon2);

}  // namespace kv
