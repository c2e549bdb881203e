// The GPX/KML reader on small files written for it: what each file lists, the points of the
// route chosen, and every way a file is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "export/export_test_support.h"
#include "import/route_file.h"
#include "import/route_xml_reader.h"
#include "import_test_support.h"
#include "protocol/records.h"

namespace kv {
namespace {

using test::ImportFixture;

// Turns a calendar UTC time into Unix seconds. ToUnixTime takes the year as an offset from 2000,
// so Utc(2013, ...) passes 13.
int64_t Utc(int year, int month, int day, int hour, int minute, int second) {
  return ToUnixTime({year - 2000, month, day, hour, minute, second});
}

// A choice written in a table: an index from 0, a name, or neither (nullptr) for the first;
// a part from 0, or all parts joined.
struct TableChoice {
  // -1 and nullptr stand for "not given". Choice() leaves the matching RouteChoice field unset for
  // them.
  int index = -1;
  const char* name = nullptr;
  int part = -1;
  bool join = false;
  // Copies index and part only when they are non-negative, and name only when it is non-null. A
  // default TableChoice therefore asks for the first route with no part and no join.
  RouteChoice Choice() const {
    RouteChoice choice;
    if (index >= 0) choice.index = static_cast<size_t>(index);
    if (name) choice.name = name;
    if (part >= 0) choice.part = static_cast<size_t>(part);
    choice.join = join;
    return choice;
  }
};

// What a fixture must list: for each route its name, kind, total point count, per-part counts and
// part kind, plus the number of waypoints in the file.
struct ListingCase {
  const char* file;
  std::vector<RouteListing> routes;
  size_t waypoints;
};

class ListingTest : public testing::TestWithParam<ListingCase> {};

// A read with no choice only lists the file, so no points may come back even though routes are
// found.
TEST_P(ListingTest, ListsRoutesByNameKindAndPointCount) {
  const ListingCase& c = GetParam();
  const RouteFile file = ReadRouteFile(ImportFixture(c.file), std::nullopt);
  EXPECT_EQ(file.failure.problem, ReadProblem::None) << file.failure.detail;
  ASSERT_EQ(file.listing.routes.size(), c.routes.size());
  for (size_t i = 0; i < c.routes.size(); ++i) {
    EXPECT_EQ(file.listing.routes[i].name, c.routes[i].name);
    EXPECT_EQ(file.listing.routes[i].kind, c.routes[i].kind);
    EXPECT_EQ(file.listing.routes[i].pointCount, c.routes[i].pointCount);
    EXPECT_EQ(file.listing.routes[i].parts, c.routes[i].parts);
    EXPECT_EQ(file.listing.routes[i].partKind, c.routes[i].partKind);
  }
  EXPECT_EQ(file.listing.waypoints, c.waypoints);
  EXPECT_TRUE(file.points.empty());
}

// Each RouteListing is written as name, kind, pointCount, parts, partKind. pointCount is the sum
// of the parts, for example 5 = 2 + 1 + 2 for Across the pass. The number after each list of
// routes is the waypoint count.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ListingTest,
    testing::Values(
        ListingCase{"two_tracks_and_route.gpx",
                    {{"Morning ride", RouteKind::Track, 3, {3}, PartKind::Segment},
                     {"Evening walk", RouteKind::Track, 2, {2}, PartKind::Segment},
                     {"Way back", RouteKind::Route, 4, {4}, PartKind::Segment}},
                    2},
        ListingCase{"multi_segment.gpx",
                    {{"Across the pass", RouteKind::Track, 5, {2, 1, 2}, PartKind::Segment}},
                    0},
        ListingCase{
            "line_string.kml", {{"Lake loop", RouteKind::Route, 4, {4}, PartKind::Line}}, 1},
        ListingCase{
            "gx_track.kml", {{"Recorded hike", RouteKind::Track, 3, {3}, PartKind::Line}}, 0}));

// legend names the test instance. name and points are what the chosen route must yield.
struct ChoiceCase {
  const char* legend;
  const char* file;
  TableChoice choice;
  std::string name;
  std::vector<RoutePoint> points;
};

class ChoiceTest : public testing::TestWithParam<ChoiceCase> {};

// Each point is compared field by field. Coordinates are compared as doubles. Elevation and time
// are compared as optionals, so a value missing from the file must stay missing.
TEST_P(ChoiceTest, KeepsThePointsOfTheChosenRoute) {
  const ChoiceCase& c = GetParam();
  const RouteFile file = ReadRouteFile(ImportFixture(c.file), c.choice.Choice());
  ASSERT_EQ(file.failure.problem, ReadProblem::None) << file.failure.detail;
  EXPECT_EQ(file.name, c.name);
  ASSERT_EQ(file.points.size(), c.points.size());
  for (size_t i = 0; i < c.points.size(); ++i) {
    const RoutePoint& got = file.points[i];
    const RoutePoint& want = c.points[i];
    EXPECT_DOUBLE_EQ(got.latitude, want.latitude) << "point " << i;
    EXPECT_DOUBLE_EQ(got.longitude, want.longitude) << "point " << i;
    EXPECT_EQ(got.elevation, want.elevation) << "point " << i;
    EXPECT_EQ(got.time, want.time) << "point " << i;
    EXPECT_EQ(got.startsPart, want.startsPart) << "point " << i;
  }
}

// Points are written as latitude, longitude, elevation and time, with std::nullopt where the file
// gives no value. Joined, the segments of 2, 1 and 2 points mark points 2 and 3 as starting a
// part. OneSegment's {0, nullptr, 2} takes route 0's third segment, which is points 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ChoiceTest,
    testing::Values(ChoiceCase{"FirstByDefault",
                               "two_tracks_and_route.gpx",
                               {},
                               "Morning ride",
                               {{25.0, 121.5, 10.4, Utc(2013, 5, 13, 10, 20, 30)},
                                {25.001, 121.501, 12.6, Utc(2013, 5, 13, 10, 20, 40)},
                                {25.002, 121.5005, -5.0, Utc(2013, 5, 13, 10, 20, 50)}}},
                    ChoiceCase{"ByIndexWithZoneOffsets",
                               "two_tracks_and_route.gpx",
                               {1, nullptr},
                               "Evening walk",
                               {{-33.8568, 151.2153, std::nullopt, Utc(2014, 1, 2, 7, 0, 0)},
                                {-33.857, 151.216, std::nullopt, Utc(2014, 1, 2, 7, 5, 0)}}},
                    ChoiceCase{"RouteByName",
                               "two_tracks_and_route.gpx",
                               {-1, "Way back"},
                               "Way back",
                               {{25.002, 121.5005, 100.0, std::nullopt},
                                {25.0, 121.5, std::nullopt, std::nullopt},
                                {24.999, 121.499, 99.5, std::nullopt},
                                {24.998, 121.498, std::nullopt, std::nullopt}}},
                    ChoiceCase{"SegmentsJoinedInOrder",
                               "multi_segment.gpx",
                               {-1, nullptr, -1, true},
                               "Across the pass",
                               {{46.5, 8.0, 1500.0, Utc(2020, 7, 1, 6, 0, 0)},
                                {46.501, 8.001, 1550.0, Utc(2020, 7, 1, 6, 10, 0)},
                                {46.502, 8.002, 1600.0, Utc(2020, 7, 1, 7, 0, 0), false, true},
                                {46.503, 8.003, 1650.0, Utc(2020, 7, 1, 7, 30, 0), false, true},
                                {46.504, 8.004, 1700.0, Utc(2020, 7, 1, 8, 0, 0)}}},
                    ChoiceCase{"OneSegment",
                               "multi_segment.gpx",
                               {0, nullptr, 2},
                               "Across the pass",
                               {{46.503, 8.003, 1650.0, Utc(2020, 7, 1, 7, 30, 0)},
                                {46.504, 8.004, 1700.0, Utc(2020, 7, 1, 8, 0, 0)}}},
                    ChoiceCase{"KmlLineString",
                               "line_string.kml",
                               {},
                               "Lake loop",
                               {{35.5, 138.7, 900.0, std::nullopt},
                                {35.505, 138.71, 910.0, std::nullopt},
                                {35.5, 138.72, std::nullopt, std::nullopt},
                                {35.495, 138.71, 905.6, std::nullopt}}},
                    ChoiceCase{"KmlGxTrack",
                               "gx_track.kml",
                               {-1, "Recorded hike"},
                               "Recorded hike",
                               {{37.8, -122.4, 15.0, Utc(2019, 10, 5, 8, 0, 0)},
                                {37.801, -122.401, 20.0, Utc(2019, 10, 5, 8, 1, 0)},
                                {37.8015, -122.402, 22.5, Utc(2019, 10, 5, 8, 2, 30)}}}),
    [](const auto& info) { return std::string(info.param.legend); });

// document is either a fixture name or inline XML, told apart by a leading '<'. problem and detail
// are the refusal expected.
struct RefusalCase {
  const char* legend;
  std::string document;  // a fixture name, or the document itself when it starts with '<'
  TableChoice choice;
  ReadProblem problem;
  std::string detail;
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

// Inline documents go straight into RouteXmlReader, and fixtures go through ReadRouteFile. Both
// paths must refuse with the same problem and detail.
TEST_P(RefusalTest, RefusesWithTheReason) {
  const RefusalCase& c = GetParam();
  ReadFailure failure;
  if (c.document.starts_with("<")) {
    RouteXmlReader reader(c.choice.Choice());
    reader.Feed(c.document.data(), c.document.size(), true);
    failure = reader.Failure();
    // A reader that refused must hand out no points.
    EXPECT_TRUE(failure.problem == ReadProblem::None || reader.TakePoints().empty());
  } else {
    const RouteFile file = ReadRouteFile(ImportFixture(c.document), c.choice.Choice());
    failure = file.failure;
    EXPECT_TRUE(file.points.empty());
  }
  EXPECT_EQ(failure.problem, c.problem);
  EXPECT_EQ(failure.detail, c.detail);
}

// These heads and tails wrap points into a one-segment GPX track named T, or coordinates into a
// KML LineString named L. The names T and L appear in the expected details.
const std::string kGpxHead =
    "<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>T</name>"
    "<trkseg>";
const std::string kGpxTail = "</trkseg></trk></gpx>";
const std::string kKmlHead =
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Placemark><name>L</name><LineString>"
    "<coordinates>";
const std::string kKmlTail = "</coordinates></LineString></Placemark></kml>";

// Details count points and segments from 1: choosing part 3 gives "no segment 4", and part 1 gives
// "segment 2". Numbers are shown as parsed, so 1e999 overflows to inf and fails the same range
// check as -inf. An unknown name and an index past the last route share one message.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    testing::Values(
        RefusalCase{"BadXml",
                    "bad_xml.gpx",
                    {},
                    ReadProblem::WrongFormat,
                    "line 4, column 30: mismatched tag"},
        RefusalCase{"NotXmlAtAll",
                    "<not xml",
                    {},
                    ReadProblem::WrongFormat,
                    "line 1, column 1: unclosed token"},
        RefusalCase{"OutOfRange",
                    "out_of_range.gpx",
                    {},
                    ReadProblem::BadPoint,
                    "point 2 of \"Too far north\": latitude 90.5 is outside -90..90"},
        RefusalCase{"NoPoints", "no_points.gpx", {}, ReadProblem::NoData, "\"Empty\" has 0 points"},
        RefusalCase{"NoNameOrIndex",
                    "two_tracks_and_route.gpx",
                    {-1, "Nowhere"},
                    ReadProblem::NoSuchRoute,
                    "no such route or track in the file"},
        RefusalCase{"IndexPastTheEnd",
                    "two_tracks_and_route.gpx",
                    {3, nullptr},
                    ReadProblem::NoSuchRoute,
                    "no such route or track in the file"},
        RefusalCase{"SeveralSegmentsNeitherChosenNorJoined",
                    "multi_segment.gpx",
                    {},
                    ReadProblem::SeveralParts,
                    "\"Across the pass\" has 3 segments"},
        RefusalCase{"SegmentPastTheEnd",
                    "multi_segment.gpx",
                    {0, nullptr, 3},
                    ReadProblem::NoSuchRoute,
                    "no segment 4: \"Across the pass\" has 3 segments"},
        RefusalCase{"SegmentOfOnePoint",
                    "multi_segment.gpx",
                    {0, nullptr, 1},
                    ReadProblem::NoData,
                    "segment 2 of \"Across the pass\" has 1 point"},
        RefusalCase{"OnePoint",
                    kGpxHead + "<trkpt lat=\"1\" lon=\"2\"/>" + kGpxTail,
                    {},
                    ReadProblem::NoData,
                    "\"T\" has 1 point"},
        RefusalCase{"NoRouteOnlyWaypoints",
                    "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><wpt lat=\"1\" "
                    "lon=\"2\"/></gpx>",
                    {},
                    ReadProblem::NoData,
                    "no route or track in the file"},
        RefusalCase{
            "NanLatitude",
            kGpxHead + "<trkpt lat=\"1\" lon=\"2\"/><trkpt lat=\"nan\" lon=\"2\"/>" + kGpxTail,
            {},
            ReadProblem::BadPoint,
            "point 2 of \"T\": latitude nan is outside -90..90"},
        RefusalCase{
            "InfiniteLongitude",
            kGpxHead + "<trkpt lat=\"1\" lon=\"-inf\"/><trkpt lat=\"1\" lon=\"2\"/>" + kGpxTail,
            {},
            ReadProblem::BadPoint,
            "point 1 of \"T\": longitude -inf is outside -180..180"},
        RefusalCase{
            "HugeNumberIsInfinite",
            kGpxHead + "<trkpt lat=\"1e999\" lon=\"2\"/><trkpt lat=\"1\" lon=\"2\"/>" + kGpxTail,
            {},
            ReadProblem::BadPoint,
            "point 1 of \"T\": latitude inf is outside -90..90"},
        RefusalCase{"MissingLongitude",
                    kGpxHead + "<trkpt lat=\"1\" lon=\"2\"/><trkpt lat=\"1\"/>" + kGpxTail,
                    {},
                    ReadProblem::BadPoint,
                    "point 2 of \"T\": lat and lon must be decimal degrees"},
        RefusalCase{"KmlLongitudeOutOfRange",
                    kKmlHead + "10,20 180.5,20" + kKmlTail,
                    {},
                    ReadProblem::BadPoint,
                    "point 2 of \"L\": longitude 180.5 is outside -180..180"},
        RefusalCase{"KmlTupleNotANumber",
                    kKmlHead + "10,20 ten,20" + kKmlTail,
                    {},
                    ReadProblem::BadPoint,
                    "point 2 of \"L\": \"ten,20\" is not a position"}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(RouteFileTest, FilesThatAreNotRegularAreRefusedBeforeOpening) {
  test::ScratchDir dir("import-not-regular");
  const std::string fifo = dir.File("route.gpx");
  // The FIFO carries a route-like name, so only its file type can get it refused.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading would wait for a writer: the check comes first.
  for (const std::string& path : {fifo, dir.File("")}) {
    const RouteFile file = ReadRouteFile(path, RouteChoice{});
    EXPECT_EQ(file.failure.problem, ReadProblem::NotRegularFile) << path;
    EXPECT_EQ(file.failure.detail, path + ": not a regular file");
  }
  // A path that does not exist is not caught by the type check. Opening it fails instead, and the
  // detail is the path followed by the system's error text.
  const RouteFile missing = ReadRouteFile(dir.File("missing.gpx"), RouteChoice{});
  EXPECT_EQ(missing.failure.problem, ReadProblem::CannotOpen);
  EXPECT_EQ(missing.failure.detail, dir.File("missing.gpx") + ": No such file or directory");
}

// A time that is no date (30 February, hour 24) is marked on its point, apart from a point
// that has none.
TEST(RouteXmlReaderTest, TimesThatAreNoDateAreMarked) {
  // 29 February 2024 is a real date because 2024 is a leap year. 30 February and hour 24 are not
  // dates. The last point has no time at all.
  const std::string document =
      kGpxHead +
      "<trkpt lat=\"1\" lon=\"2\"><time>2024-02-29T10:00:00Z</time></trkpt>"
      "<trkpt lat=\"1\" lon=\"2\"><time>2024-02-30T10:00:00Z</time></trkpt>"
      "<trkpt lat=\"1\" lon=\"2\"><time>2024-03-01T24:00:00Z</time></trkpt>"
      "<trkpt lat=\"1\" lon=\"2\"/>" +
      kGpxTail;
  RouteXmlReader reader{RouteChoice{}};
  // Feed still succeeds: a time that is no date marks its point but does not refuse the file.
  ASSERT_TRUE(reader.Feed(document.data(), document.size(), true));
  const std::vector<RoutePoint> points = reader.TakePoints();
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].time, Utc(2024, 2, 29, 10, 0, 0));
  // Only the two bad times are marked. The point with no time is left unmarked, and only the first
  // point keeps a time.
  const bool unreadable[] = {false, true, true, false};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(points[i].timeUnreadable, unreadable[i]) << i;
    EXPECT_EQ(points[i].time.has_value(), i == 0) << i;
  }
}

// The reader takes the file in pieces of any size: a number, a tuple or a time cut in two
// reads the same as whole.
TEST(RouteXmlReaderTest, PiecesOfAnySizeReadTheSame) {
  // The three fixtures cover GPX numbers, KML coordinate tuples and gx:Track times, the values
  // that a cut between pieces can split.
  for (const char* name : {"two_tracks_and_route.gpx", "line_string.kml", "gx_track.kml"}) {
    const std::string document = test::ReadWhole(ImportFixture(name));
    // Pieces of 1 and 7 bytes split values part-way. document.size() reads everything as a single
    // non-final piece.
    for (size_t piece : {size_t{1}, size_t{7}, document.size()}) {
      RouteXmlReader reader(RouteChoice{});
      RouteXmlReader whole(RouteChoice{});
      // The last piece may be shorter than the others, and min keeps each feed inside the
      // document. No piece here is marked last.
      for (size_t at = 0; at < document.size(); at += piece) {
        ASSERT_TRUE(
            reader.Feed(document.data() + at, std::min(piece, document.size() - at), false));
      }
      // An empty final Feed ends the input, so the reader finishes whatever value it still holds.
      ASSERT_TRUE(reader.Feed(nullptr, 0, true));
      ASSERT_TRUE(whole.Feed(document.data(), document.size(), true));
      // Route count, then each point's latitude, elevation and time, must match the read done in
      // one piece.
      EXPECT_EQ(reader.Listing().routes.size(), whole.Listing().routes.size()) << name;
      const auto a = reader.TakePoints();
      const auto b = whole.TakePoints();
      ASSERT_EQ(a.size(), b.size()) << name << " in pieces of " << piece;
      for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].latitude, b[i].latitude);
        EXPECT_EQ(a[i].elevation, b[i].elevation);
        EXPECT_EQ(a[i].time, b[i].time);
      }
    }
  }
}

}  // namespace
}  // namespace kv
