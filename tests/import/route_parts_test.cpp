// Routes in several parts (GPX segments, the lines of a KML MultiGeometry, the tracks of a
// gx:MultiTrack): each part listed and chosen on its own, or all joined on request with the
// gaps between them not counted as route; a whole file read once gives the same choices.
#include <gtest/gtest.h>

#include "export/export_test_support.h"
#include "import/route_file.h"
#include "import/route_import.h"
#include "import_test_support.h"
#include "protocol/geodesic.h"
#include "protocol/records.h"

namespace kv {
namespace {

// Two lines 146 km apart, the Alps' Rhone valley and the Engadine.
const std::string kMultiGeometry = R"(<?xml version="1.0"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document><Placemark><name>Two valleys</name>
<MultiGeometry>
  <LineString><coordinates>7.36,46.23 7.50,46.28 7.60,46.30</coordinates></LineString>
  <LineString><coordinates>9.50,46.40,1800 9.60,46.45,1750</coordinates></LineString>
</MultiGeometry></Placemark></Document></kml>
)";

// Two gx:Track elements, each with its own when times, one day apart. The second track starts
// where the first ends, so joining them keeps that position twice.
const std::string kMultiTrack = R"(<kml xmlns="http://www.opengis.net/kml/2.2"
 xmlns:gx="http://www.google.com/kml/ext/2.2"><Placemark><name>Two days</name><gx:MultiTrack>
<gx:Track><when>2021-06-01T08:00:00Z</when><when>2021-06-01T09:00:00Z</when>
  <gx:coord>8.0 46.5 500</gx:coord><gx:coord>8.1 46.6 600</gx:coord></gx:Track>
<gx:Track><when>2021-06-02T08:00:00Z</when><when>2021-06-02T09:00:00Z</when>
  <gx:coord>8.1 46.6 600</gx:coord><gx:coord>8.2 46.7 700</gx:coord></gx:Track>
</gx:MultiTrack></Placemark></kml>
)";

// An empty segment is no part.
const std::string kEmptySegment = R"(<gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1">
<trk><name>Paused</name>
<trkseg><trkpt lat="46.0" lon="7.0"/><trkpt lat="46.01" lon="7.01"/></trkseg>
<trkseg></trkseg>
<trkseg><trkpt lat="46.02" lon="7.02"/><trkpt lat="46.03" lon="7.03"/></trkseg>
</trk></gpx>
)";

// A scratch file name paired with the text written into it. text points at one of the constants
// above.
struct Document {
  const char* file;
  const std::string* text;
};
const Document kDocuments[] = {
    {"valleys.kml", &kMultiGeometry}, {"days.kml", &kMultiTrack}, {"paused.gpx", &kEmptySegment}};

class RoutePartsTest : public testing::Test {
 protected:
  // Each test begins by writing all three documents into its own scratch directory.
  void SetUp() override {
    for (const Document& document : kDocuments)
      test::WriteText(dir.File(document.file), *document.text);
  }
  test::ScratchDir dir{"import-parts"};
};

TEST_F(RoutePartsTest, EachLineOrSegmentIsListed) {
  // What the listing must say about a file's single route: its kind, the point count of each part
  // in order, and whether those parts are lines or segments.
  struct Case {
    const char* file;
    RouteKind kind;
    std::vector<size_t> parts;
    PartKind partKind;
  };
  // The empty middle segment of paused.gpx is no part, so the file lists two parts of two points
  // each, not three parts.
  const Case cases[] = {{"valleys.kml", RouteKind::Route, {3, 2}, PartKind::Line},
                        {"days.kml", RouteKind::Track, {2, 2}, PartKind::Line},
                        {"paused.gpx", RouteKind::Track, {2, 2}, PartKind::Segment}};
  for (const Case& c : cases) {
    // With no choice (nullopt) the file is only listed, and no route is taken.
    const RouteFile file = ReadRouteFile(dir.File(c.file), std::nullopt);
    ASSERT_EQ(file.failure.problem, ReadProblem::None) << c.file << ": " << file.failure.detail;
    ASSERT_EQ(file.listing.routes.size(), 1u) << c.file;
    EXPECT_EQ(file.listing.routes[0].kind, c.kind) << c.file;
    EXPECT_EQ(file.listing.routes[0].parts, c.parts) << c.file;
    EXPECT_EQ(file.listing.routes[0].partKind, c.partKind) << c.file;
  }
}

// One way of choosing from a file. part counts from 0. With neither part nor join set, a route of
// several parts is refused as SeveralParts. latitudes and starts are what the taken points must
// show.
struct PartCase {
  const char* file;
  std::optional<size_t> part;
  bool join;
  ReadProblem problem;
  std::string detail;
  std::vector<double> latitudes;  // of the points taken
  std::vector<size_t> starts;     // the points that begin a further part
};

TEST_F(RoutePartsTest, OnePartOrAllJoinedAndTheSameWhenTheWholeFileIsReadOnce) {
  const PartCase cases[] = {
      {"valleys.kml", {}, false, ReadProblem::SeveralParts, "\"Two valleys\" has 2 lines", {}, {}},
      {"valleys.kml", 0, false, ReadProblem::None, "", {46.23, 46.28, 46.30}, {}},
      {"valleys.kml", 1, false, ReadProblem::None, "", {46.40, 46.45}, {}},
      {"valleys.kml", {}, true, ReadProblem::None, "", {46.23, 46.28, 46.30, 46.40, 46.45}, {3}},
      {"valleys.kml",
       2,
       false,
       ReadProblem::NoSuchRoute,
       "no line 3: \"Two valleys\" has 2 lines",
       {},
       {}},
      {"days.kml", 1, false, ReadProblem::None, "", {46.6, 46.7}, {}},
      {"days.kml", {}, true, ReadProblem::None, "", {46.5, 46.6, 46.6, 46.7}, {2}},
      {"paused.gpx", {}, true, ReadProblem::None, "", {46.0, 46.01, 46.02, 46.03}, {2}},
      {"paused.gpx", 1, false, ReadProblem::None, "", {46.02, 46.03}, {}},
  };
  for (const PartCase& c : cases) {
    // A label of file, part (or -) and join, used in failure messages to tell the cases apart.
    const std::string legend = std::string(c.file) + " part " +
                               (c.part ? std::to_string(*c.part) : "-") + (c.join ? " joined" : "");
    RouteChoice choice;
    choice.part = c.part;
    choice.join = c.join;
    // Each case is read two ways. Here the choice is applied while the file streams in.
    const RouteFile streamed = ReadRouteFile(dir.File(c.file), choice);
    // Here the whole file is read first with default control and then chosen from. The loop below
    // requires both reads to agree on failure, detail and every point.
    const RouteFile chosen = ChooseRoute(ReadWholeRouteFile(dir.File(c.file), {}), choice);
    for (const RouteFile* file : {&streamed, &chosen}) {
      EXPECT_EQ(file->failure.problem, c.problem) << legend;
      EXPECT_EQ(file->failure.detail, c.detail) << legend;
      ASSERT_EQ(file->points.size(), c.latitudes.size()) << legend;
      std::vector<size_t> starts;
      for (size_t i = 0; i < file->points.size(); ++i) {
        EXPECT_DOUBLE_EQ(file->points[i].latitude, c.latitudes[i]) << legend;
        // startsPart marks the first point of each part after the first. Two joined lines of 3 and
        // 2 points therefore give starts {3}.
        if (file->points[i].startsPart) starts.push_back(i);
      }
      EXPECT_EQ(starts, c.starts) << legend;
    }
  }
  // Each gx:Track keeps its own times.
  RouteChoice joined;
  joined.join = true;
  const RouteFile days = ReadRouteFile(dir.File("days.kml"), joined);
  ASSERT_EQ(days.points.size(), 4u);
  // ToUnixTime takes years since 2000 here, so 21 is 2021.
  EXPECT_EQ(days.points[1].time, ToUnixTime({21, 6, 1, 9, 0, 0}));
  EXPECT_EQ(days.points[2].time, ToUnixTime({21, 6, 2, 8, 0, 0}));
}

// Joined, the unit draws one line through both valleys, but the 146 km between them is no
// part of the route: neither in the length shown nor in the trailer's distance.
TEST_F(RoutePartsTest, TheGapBetweenJoinedPartsIsNotRouteLength) {
  RouteChoice joined;
  joined.join = true;
  const RouteFile file = ReadRouteFile(dir.File("valleys.kml"), joined);
  ASSERT_EQ(file.failure.problem, ReadProblem::None) << file.failure.detail;
  // The length along the lines alone: the three legs that lie inside the two valleys.
  const double lines = GeodesicDistance(46.23, 7.36, 46.28, 7.50) +
                       GeodesicDistance(46.28, 7.50, 46.30, 7.60) +
                       GeodesicDistance(46.40, 9.50, 46.45, 9.60);
  // The jump from the last point of the first line to the first point of the second, more than 140
  // km.
  const double gap = GeodesicDistance(46.30, 7.60, 46.40, 9.50);
  ASSERT_GT(gap, 140000);
  // The prepared route counts the jump in gapsM and leaves it out of lengthM, and it reports two
  // parts.
  const PreparedRoute route = PrepareRoute(file.points, 0x50A8B3C4);
  EXPECT_DOUBLE_EQ(route.lengthM, lines);
  EXPECT_EQ(route.parts, 2u);
  EXPECT_DOUBLE_EQ(route.gapsM, gap);
  // The trailer's distance is the line length cast to whole metres, which drops the fraction. Its
  // point count covers all 5 points of both lines.
  EXPECT_EQ(ReadTrailer(route.block.data()).distance, static_cast<uint32_t>(lines));
  EXPECT_EQ(ReadTrailer(route.block.data()).pointCount, 5);
}

// The desktop program reads a file once, with progress, and can stop the read.
TEST_F(RoutePartsTest, AWholeReadReportsProgressAndStopsWhenCancelled) {
  const std::string big = dir.File("big.gpx");
  // 20000 points make a file large enough to be read in many pieces, which is what lets progress
  // be reported more than twice.
  test::WriteText(big, test::GpxOf(test::WindingRoute(20000), "Long"));
  std::vector<int> seen;
  ReadControl control;
  // Each progress call records a percentage. The recorded values must never fall and must end at
  // 100.
  control.progress = [&](int percent) { seen.push_back(percent); };
  const RouteFileContents whole = ReadWholeRouteFile(big, control);
  ASSERT_EQ(whole.failure.problem, ReadProblem::None) << whole.failure.detail;
  ASSERT_EQ(whole.routes.size(), 1u);
  EXPECT_EQ(whole.routes[0].points.size(), 20000u);
  ASSERT_GT(seen.size(), 2u) << "a file of many pieces reports as it goes";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), 100);

  int pieces = 0;
  // The first two checks let the read go on and the third stops it. The read then reports
  // Cancelled and hands back no routes, not a partial list.
  control.cancelled = [&] { return ++pieces > 2; };
  const RouteFileContents stopped = ReadWholeRouteFile(big, control);
  EXPECT_EQ(stopped.failure.problem, ReadProblem::Cancelled);
  EXPECT_TRUE(stopped.routes.empty());
}

}  // namespace
}  // namespace kv
