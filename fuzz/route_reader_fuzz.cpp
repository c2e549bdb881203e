// Any bytes as a GPX or KML file (in any encoding it declares, the Windows code pages
// included) and as the data logger's CSV table, fed to the readers in two pieces cut anywhere:
// they never read outside them; what they accept is a route of valid positions that fits into
// a block; and a file read whole and chosen from afterwards gives what a read of that one
// choice gives. The first byte also picks the choice: the first route, one of its parts, or
// all parts joined.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "import/logger_csv_reader.h"
#include "import/route_file.h"
#include "import/route_import.h"
#include "import/route_xml_reader.h"
#include "protocol/records.h"

namespace {

kv::RouteChoice ChoiceOf(uint8_t byte) {
  kv::RouteChoice choice;
  if (byte % 3 == 1) choice.join = true;
  if (byte % 3 == 2) choice.part = (byte >> 2) % 3;
  return choice;
}

template <class Reader>
void Feed(Reader& reader, const char* text, size_t size, size_t cut) {
  if (reader.Feed(text, cut, false)) reader.Feed(text + cut, size - cut, true);
}

bool SamePoints(const std::vector<kv::RoutePoint>& a, const std::vector<kv::RoutePoint>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].latitude != b[i].latitude || a[i].longitude != b[i].longitude ||
        a[i].time != b[i].time || a[i].startsPart != b[i].startsPart) {
      return false;
    }
  }
  return true;
}

template <class Reader>
void Check(Reader& one, Reader& whole, const kv::RouteChoice& choice) {
  const kv::ReadFailure failure = one.Failure();
  const std::vector<kv::RoutePoint> points = one.TakePoints();

  kv::RouteFileContents contents;
  contents.failure = whole.Failure();
  contents.listing = whole.Listing();
  contents.routes = whole.TakeRoutes();
  const kv::RouteFile chosen = kv::ChooseRoute(contents, choice);
  if (chosen.failure.problem != failure.problem || chosen.failure.detail != failure.detail ||
      !SamePoints(chosen.points, points)) {
    std::abort();
  }

  if (failure.problem != kv::ReadProblem::None) {
    if (!points.empty()) std::abort();
    return;
  }
  const auto& routes = one.Listing().routes;
  if (routes.empty() || points.size() < 2 || points.size() > routes[0].pointCount) std::abort();
  size_t parts = 1;
  for (const kv::RoutePoint& p : points) {
    if (!(std::fabs(p.latitude) <= 90) || !(std::fabs(p.longitude) <= 180)) std::abort();
    parts += p.startsPart;
  }
  if (points[0].startsPart || parts > routes[0].parts.size()) std::abort();
  const kv::PreparedRoute route = kv::PrepareRoute(points, kv::CurrentPackedUtc());
  const kv::TrackTrailer trailer = kv::ReadTrailer(route.block.data());
  if (trailer.pointCount < 2 || trailer.pointCount > kv::kMaxTrackPoints ||
      trailer.pointCount > points.size() || route.fit.indices.front() != 0 ||
      route.fit.indices.back() != points.size() - 1 || route.parts != parts ||
      !(route.lengthM >= 0) || !(route.gapsM >= 0)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t cut = data[0] % size;
  const kv::RouteChoice choice = ChoiceOf(data[0]);
  const char* text = reinterpret_cast<const char*>(data);

  kv::RouteXmlReader xml(choice);
  kv::RouteXmlReader xmlWhole{kv::KeepEveryRoute{}};
  Feed(xml, text, size, cut);
  Feed(xmlWhole, text, size, cut);
  Check(xml, xmlWhole, choice);

  kv::LoggerCsvReader csv(choice, "fuzz");
  kv::LoggerCsvReader csvWhole(kv::KeepEveryRoute{}, "fuzz");
  Feed(csv, text, size, cut);
  Feed(csvWhole, text, size, cut);
  Check(csv, csvWhole, choice);
  return 0;
}
