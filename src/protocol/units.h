// The units the unit shows its figures in, each defined once: a mile, a foot, a knot, and
// the speeds its records carry. A unit set to MILE shows miles, feet and miles per hour; any
// other shows kilometres, metres and km/h.
#pragma once

#include <cstdint>

namespace kv {

inline constexpr double kMetresPerMile = 1609.344;
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerNauticalMile = 1852;
inline constexpr double kKmhPerMetrePerSecond = 3.6;

inline constexpr double kKmhPerMph = kMetresPerMile / 1000;
inline constexpr double kKnotsPerKmh = 1000 / kMetresPerNauticalMile;

inline double Miles(double metres) { return metres / kMetresPerMile; }
inline double Kilometres(double metres) { return metres * 0.001; }
inline double Feet(double metres) { return metres / kMetresPerFoot; }
inline double Mph(double kmh) { return kmh / kKmhPerMph; }
inline double Knots(double kmh) { return kmh * kKnotsPerKmh; }
// A logger record's speed, kept in centimetres per second.
inline double KmhOfCmPerSecond(double cmPerSecond) {
  return cmPerSecond * 0.01 * kKmhPerMetrePerSecond;
}

// A distance, a height and a speed in the system the unit shows.
inline double ShownDistance(double metres, bool miles) {
  return miles ? Miles(metres) : Kilometres(metres);
}
inline double ShownHeight(double metres, bool miles) { return miles ? Feet(metres) : metres; }
inline double ShownSpeed(double kmh, bool miles) { return miles ? Mph(kmh) : kmh; }

}  // namespace kv
