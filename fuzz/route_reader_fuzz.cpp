// Any bytes as a GPX or KML file, fed to the reader in two pieces cut anywhere: it never reads
// outside them, and what it accepts is a route of valid positions that fits into a block.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "import/route_import.h"
#include "import/route_xml_reader.h"
#include "protocol/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t cut = data[0] % size;
  const char* text = reinterpret_cast<const char*>(data);
  kv::RouteXmlReader reader(kv::RouteChoice{});
  if (reader.Feed(text, cut, false)) reader.Feed(text + cut, size - cut, true);
  const kv::ReadFailure failure = reader.Failure();
  const std::vector<kv::RoutePoint> points = reader.TakePoints();
  if (failure.problem != kv::ReadProblem::None) {
    if (!points.empty()) std::abort();
    return 0;
  }
  const auto& routes = reader.Listing().routes;
  if (routes.empty() || points.size() < 2 || points.size() > routes[0].pointCount) std::abort();
  for (const kv::RoutePoint& p : points) {
    if (!(std::fabs(p.latitude) <= 90) || !(std::fabs(p.longitude) <= 180)) std::abort();
  }
  const kv::PreparedRoute route = kv::PrepareRoute(points, kv::CurrentPackedUtc());
  const kv::TrackTrailer trailer = kv::ReadTrailer(route.block.data());
  if (trailer.pointCount < 2 || trailer.pointCount > kv::kMaxTrackPoints ||
      trailer.pointCount > points.size() || route.fit.indices.front() != 0 ||
      route.fit.indices.back() != points.size() - 1) {
    std::abort();
  }
  return 0;
}
