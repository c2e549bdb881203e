/*
 * Computes the ellipsoidal distance by Vincenty's inverse method: both latitudes are reduced onto
 * an auxiliary sphere, the longitude difference on that sphere (lambda) is refined until it
 * changes by no more than 1e-12 radians, and a series in uSq then turns the arc sigma into metres.
 */
#include "protocol/geodesic.h"

#include <cmath>
#include <limits>

namespace kv {

double GeodesicDistance(double lat1, double lon1, double lat2, double lon2) {
  // The WGS-84 semi-major axis and semi-minor axis in metres, and the flattening; a and b give
  // uSq, while f gives the reduced latitudes and the lambda correction.
  constexpr double a = 6378137.0;
  constexpr double b = 6356752.314245;
  constexpr double f = 1 / 298.257223563;

  const double L = DegreesToRadians(lon2 - lon1);
  // Reduced latitude: tan U = (1 - f) tan(latitude).
  const double U1 = std::atan((1 - f) * std::tan(DegreesToRadians(lat1)));
  const double U2 = std::atan((1 - f) * std::tan(DegreesToRadians(lat2)));
  const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
  const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

  double lambda = L;
  double sinSigma, cosSigma, sigma, cosSqAlpha, cos2SigmaM;
  // Bounds the refinement; running out returns not-a-number.
  int iterations = 100;
  while (true) {
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    const double x = cosU2 * sinLambda;
    const double y = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
    sinSigma = std::sqrt(x * x + y * y);
    if (sinSigma == 0) return 0;  // coincident points
    cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
    sigma = std::atan2(sinSigma, cosSigma);
    const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
    cosSqAlpha = 1 - sinAlpha * sinAlpha;
    // On the equator sinU1 and sinU2 are 0 and cosSqAlpha is 0, so this divides 0 by 0.
    cos2SigmaM = cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha;
    if (std::isnan(cos2SigmaM)) cos2SigmaM = 0;  // both points on the equator
    const double C = f / 16 * cosSqAlpha * (4 + f * (4 - 3 * cosSqAlpha));
    const double previous = lambda;
    lambda = L + (1 - C) * f * sinAlpha *
                     (sigma + C * sinSigma *
                                  (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
    // Converged when a step moves lambda by at most 1e-12 radians.
    if (std::fabs(lambda - previous) <= 1e-12) break;
    if (--iterations == 0) return std::numeric_limits<double>::quiet_NaN();
  }

  const double uSq = cosSqAlpha * (a * a - b * b) / (b * b);
  const double A = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
  const double B = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
  const double deltaSigma = B * sinSigma *
                            (cos2SigmaM + B / 4 *
                                              (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
                                               B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) *
                                                   (-3 + 4 * cos2SigmaM * cos2SigmaM)));
  // On the equator cosSqAlpha is 0, so C, uSq and B are 0 and A is 1; lambda settles at L/(1-f),
  // and the result b·L/(1-f) equals a·L, so one degree of longitude gives about 111,319.5 m.
  return b * A * (sigma - deltaSigma);
}

}  // namespace kv
