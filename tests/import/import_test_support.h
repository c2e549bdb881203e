// Helpers of the import tests: fixture paths, routes made in the test, files written aside.
#pragma once

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "import/route_types.h"

namespace kv::test {

inline std::string ImportFixture(const std::string& name) {
  return std::string(KV_TEST_DATA) + "/import/" + name;
}

// A winding route of `n` points near 46.5 N 8 E: curves, switchbacks and jitter, so that
// Douglas-Peucker has real choices to make. Deterministic.
inline std::vector<RoutePoint> WindingRoute(size_t n, uint32_t seed = 7) {
  std::vector<RoutePoint> points;
  double lat = 46.5, lon = 8.0, heading = 0.3;
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double jitter = static_cast<double>((seed >> 8) % 2001) / 1000.0 - 1.0;  // -1..1
    heading += 0.08 * std::sin(static_cast<double>(i) / 37.0) + 0.05 * jitter;
    lat += 0.00009 * std::cos(heading);
    lon += 0.00013 * std::sin(heading);
    RoutePoint p;
    p.latitude = lat;
    p.longitude = lon;
    p.elevation = 1500 + 200 * std::sin(static_cast<double>(i) / 300.0);
    p.time = 1593583200 + static_cast<int64_t>(i) * 5;  // 2020-07-01T06:00:00Z, every 5 s
    points.push_back(p);
  }
  return points;
}

// A regular zigzag of `n` points with teeth 0.0001 degrees high and apart (11 m by 8 m at
// 20 E 10 N): every tooth is as deep as every other, so Douglas-Peucker meets ties everywhere.
inline std::vector<RoutePoint> Zigzag(size_t n) {
  std::vector<RoutePoint> points;
  for (size_t i = 0; i < n; ++i) {
    points.push_back({10.0 + (i % 2 ? 0.0001 : 0.0), 20.0 + static_cast<double>(i) * 0.0001,
                      std::nullopt, std::nullopt});
  }
  return points;
}

// A GPX 1.1 document of one track holding `points`.
inline std::string GpxOf(const std::vector<RoutePoint>& points, const std::string& name) {
  std::string gpx =
      "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" "
      "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><name>" +
      name + "</name><trkseg>\n";
  char line[256];
  for (const RoutePoint& p : points) {
    std::snprintf(line, sizeof line, "<trkpt lat=\"%.7f\" lon=\"%.7f\">", p.latitude, p.longitude);
    gpx += line;
    if (p.elevation) {
      std::snprintf(line, sizeof line, "<ele>%.1f</ele>", *p.elevation);
      gpx += line;
    }
    if (p.time) {
      const std::time_t t = static_cast<std::time_t>(*p.time);
      std::tm utc{};
      gmtime_r(&t, &utc);
      std::strftime(line, sizeof line, "<time>%Y-%m-%dT%H:%M:%SZ</time>", &utc);
      gpx += line;
    }
    gpx += "</trkpt>\n";
  }
  return gpx + "</trkseg></trk>\n</gpx>\n";
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace kv::test
