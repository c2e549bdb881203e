// kvctl plan import / list-tracks as the user runs them: against a simulated unit, the route
// comes back through plan export-raw as the expected points and trailer; refused files send
// nothing; other formats go through GPSBabel.
#include <gtest/gtest.h>

#include <filesystem>

#include "export/export_test_support.h"
#include "import/route_file.h"
#include "import/route_import.h"
#include "import_test_support.h"
#include "protocol/geodesic.h"
#include "protocol/sim_fixture.h"
#include "support/kvctl_run.h"
#include "support/required_tool.h"

namespace kv {
namespace {

using test::ImportFixture;
using test::RunKvctl;

// Round trip through the simulated unit: the route goes into plan 2, export-raw reads the stored
// block back, and the bytes are compared with what PrepareRoute builds from the same file. The
// expected block takes its time of saving from the exported trailer, because the unit's copy is
// stamped when it is saved and could not otherwise match, and the checksum depends on it.
TEST(KvctlImportTest, ImportedRouteComesBackWithTheFileTimesAndTrailer) {
  testing::SimSession s;
  test::ScratchDir dir("kvctl-import-round-trip");
  const std::string gpx = ImportFixture("two_tracks_and_route.gpx");
  // No --track is given, and ReadRouteFile further down gets a default RouteChoice; both yield the
  // three points that list-tracks shows as entry 1, "Morning ride".
  auto r = RunKvctl({"plan", "import", "2", gpx, "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 0) << r.err;
  // "3 of 3" and a largest deviation of 0.0 m mean no point was dropped in fitting; the length is
  // in km under the unit's default distance unit.
  EXPECT_EQ(r.out,
            "points: 3 of 3\nlength: 0.27 km\nlargest deviation: 0.0 m\nSuccessfully imported.\n");
  EXPECT_EQ(r.err, "");

  // export-raw writes the whole planned-track block, so its size must be exactly kTrackBlockSize
  // before it can be read as points and a trailer.
  r = RunKvctl({"plan", "export-raw", "2", dir.File("plan2.bin"), "--port", s.sim.PortPath()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string raw = test::ReadWhole(dir.File("plan2.bin"));
  ASSERT_EQ(raw.size(), kTrackBlockSize);
  const auto* block = reinterpret_cast<const uint8_t*>(raw.data());

  const RouteFile file = ReadRouteFile(gpx, RouteChoice{});
  const TrackTrailer trailer = ReadTrailer(block);
  // Only the points area and the trailer are compared below; the bytes between the last point and
  // the trailer are left out of this comparison.
  const PreparedRoute expected = PrepareRoute(file.points, trailer.created);
  // Points byte for byte: the times are the file's, in UTC.
  EXPECT_EQ(raw.substr(0, 3 * sizeof(TrackPoint)),
            std::string(expected.block.begin(), expected.block.begin() + 3 * sizeof(TrackPoint)));
  // The third point carries the packed form of the file's own time, not the time of saving.
  EXPECT_EQ(ReadTrackPoint(block, 2).time, PackDateTime({13, 5, 13, 10, 20, 50}));
  EXPECT_EQ(raw.substr(kTrailerOffset),
            std::string(expected.block.begin() + kTrailerOffset, expected.block.end()));
  EXPECT_EQ(trailer.pointCount, 3);
  // The stored distance is the route's length in metres, truncated to a whole number by the cast.
  EXPECT_EQ(trailer.distance, static_cast<uint32_t>(RouteLengthM(file.points)));
  EXPECT_EQ(trailer.checksum, TrailerChecksum(block + kTrailerOffset));
  // The unit stamps the creation time itself: its year, counted from 2000 by DecodeDateTime, must
  // be the current UTC year, which tm_year counts from 1900.
  EXPECT_EQ(
      DecodeDateTime(trailer.created).yearSince2000 + 2000, 1900 + [] {
        std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        return utc.tm_year;
      }());
}

// Setting distanceUnit to 1 on the simulated unit before the import makes kvctl print the length
// in miles instead of km.
TEST(KvctlImportTest, TrackByNameOrIndexAndTheUnitsDistanceUnit) {
  testing::SimSession s;
  DeviceSettings settings = s.sim.Settings();
  settings.distanceUnit = 1;
  s.sim.SetSettings(settings);
  const std::string gpx = ImportFixture("two_tracks_and_route.gpx");
  // The same entry is chosen by its number and by its name; "Way back" is listed as a route, so
  // --track selects routes as well as tracks.
  for (const char* track : {"3", "Way back"}) {
    auto r = RunKvctl({"plan", "import", "1", gpx, "--track", track, "--port", s.sim.PortPath()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "points: 4 of 4\nlength: 0.33 miles\nlargest deviation: 0.0 m\n"
              "Successfully imported.\n")
        << track;
  }
}

// Each refused file must end with status 1, nothing on stdout, and on stderr a message line
// followed by a detail line.
TEST(KvctlImportTest, RefusedFilesSendNothingAndSayWhy) {
  testing::SimSession s;
  test::ScratchDir dir("kvctl-import-refused");
  struct Case {
    std::string path;
    std::vector<std::string> extra;
    std::string err;
  };
  // dir.File("") is the scratch directory itself, so opening it fails with "not a regular file";
  // the KML case is refused because it holds no entry 2.
  const Case cases[] = {
      {ImportFixture("bad_xml.gpx"), {}, "Wrong file format.\nline 4, column 30: mismatched tag\n"},
      {ImportFixture("out_of_range.gpx"),
       {},
       "The route holds a point that is not a valid position.\n"
       "point 2 of \"Too far north\": latitude 90.5 is outside -90..90\n"},
      {ImportFixture("no_points.gpx"), {}, "No data.\n\"Empty\" has 0 points\n"},
      {ImportFixture("line_string.kml"),
       {"--track", "2"},
       "The file holds no route or track of that name or number.\n"
       "no such route or track in the file\n"},
      {dir.File(""),
       {},
       "Failed to open the file: " + dir.File("") + "\n" + dir.File("") + ": not a regular file\n"},
  };
  // Any extra arguments of a case go after --port.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"plan", "import", "1", c.path, "--port", s.sim.PortPath()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const auto r = RunKvctl(args);
    EXPECT_EQ(r.status, 1) << c.path;
    EXPECT_EQ(r.out, "") << c.path;
    EXPECT_EQ(r.err, c.err) << c.path;
  }
  // The file was checked before connecting: the unit heard nothing at all.
  EXPECT_TRUE(s.sim.Requests().empty());
}

// A 5000-point route written with GpxOf; the command line has no --port, and the empty request log
// below shows the dry run never spoke to the unit.
TEST(KvctlImportTest, DryRunReadsAndFitsWithoutConnecting) {
  testing::SimSession s;
  test::ScratchDir dir("kvctl-import-dry-run");
  test::WriteText(dir.File("long.gpx"), test::GpxOf(test::WindingRoute(5000), "Long"));
  const auto r =
      RunKvctl({"plan", "import", "1", dir.File("long.gpx"), "--dry-run"}, s.sim.PortPath());
  EXPECT_EQ(r.status, 0) << r.err;
  // "1000 of 5000" shows the route fitted down to 1000 points; the length and deviation depend on
  // the fit, so only their units are checked.
  EXPECT_TRUE(r.out.starts_with("points: 1000 of 5000\nlength: ")) << r.out;
  EXPECT_NE(r.out.find(" km\nlargest deviation: "), std::string::npos) << r.out;
  EXPECT_TRUE(s.sim.Requests().empty());
}

// list-tracks needs no unit: tracks and routes share one numbering, followed by the count of
// waypoints.
TEST(KvctlImportTest, ListTracks) {
  const auto r = RunKvctl({"plan", "list-tracks", ImportFixture("two_tracks_and_route.gpx")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1: track \"Morning ride\", 3 points\n"
            "2: track \"Evening walk\", 2 points\n"
            "3: route \"Way back\", 4 points\n"
            "waypoints: 2\n");
}

// Segments are listed as choices of their own; a route in several parts is taken one part at
// a time or joined on request, with the gaps not counted in its length.
TEST(KvctlImportTest, RoutesInSeveralPartsAreChosenPartByPartOrJoined) {
  // Each segment is listed under its track as N.M with its own point count, "point" in the
  // singular for one.
  const std::string gpx = ImportFixture("multi_segment.gpx");
  auto r = RunKvctl({"plan", "list-tracks", gpx});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1: track \"Across the pass\", 5 points in 3 segments\n"
            "  1.1: segment 1, 2 points\n"
            "  1.2: segment 2, 1 point\n"
            "  1.3: segment 3, 2 points\n"
            "waypoints: 0\n");

  // Without --track N.M or --join, a route in several parts is refused with status 1 and a hint
  // line, even in a dry run.
  r = RunKvctl({"plan", "import", "1", gpx, "--dry-run"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "The route is in several parts: choose one of them, or join them.\n"
            "\"Across the pass\" has 3 segments\n"
            "plan list-tracks FILE lists them; --track N.M takes part M of route N, --join all of "
            "them\n");

  // "1.3" takes only the third segment, so its 2 points and length stand alone.
  r = RunKvctl({"plan", "import", "1", gpx, "--track", "1.3", "--dry-run"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "points: 2 of 2\nlength: 0.14 km\nlargest deviation: 0.0 m\n");

  // The expected text is built from PrepareRoute on the joined file, so the joined length and the
  // gaps between parts are not hard-coded; both are printed in km with two decimals.
  RouteChoice joined;
  joined.join = true;
  const RouteFile file = ReadRouteFile(gpx, joined);
  const PreparedRoute route = PrepareRoute(file.points, 0);
  ASSERT_EQ(route.parts, 3u);
  char expected[200];
  std::snprintf(expected, sizeof expected,
                "points: 5 of 5\nlength: %.2f km\nparts: 3 joined, %.2f km between them not "
                "counted\nlargest deviation: 0.0 m\n",
                route.lengthM / 1000, route.gapsM / 1000);
  for (const char* track : {"1", "Across the pass"}) {
    r = RunKvctl({"plan", "import", "1", gpx, "--track", track, "--join", "--dry-run"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected) << track;
  }

  // --join with one part named is a usage error: status 2 and a "kvctl:" prefix, unlike the status
  // 1 of refused files.
  r = RunKvctl({"plan", "import", "1", gpx, "--track", "1.2", "--join", "--dry-run"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(
      r.err.starts_with("kvctl: --join takes every part of a route: give the route's "
                        "number, not one part's\n"))
      << r.err;
}

// Two lines of one KML MultiGeometry, 146 km apart, joined: the unit's track is one line, but
// its stored distance is the two lines' alone.
TEST(KvctlImportTest, JoinedLinesStoreTheirLengthWithoutTheGap) {
  // The KML lists longitude before latitude, while GeodesicDistance below takes latitude first.
  testing::SimSession s;
  test::ScratchDir dir("kvctl-import-joined");
  test::WriteText(dir.File("valleys.kml"),
                  "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Placemark><name>Two valleys"
                  "</name><MultiGeometry><LineString><coordinates>7.36,46.23 7.60,46.30"
                  "</coordinates></LineString><LineString><coordinates>9.50,46.40 9.60,46.45"
                  "</coordinates></LineString></MultiGeometry></Placemark></kml>");
  auto r = RunKvctl(
      {"plan", "import", "1", dir.File("valleys.kml"), "--join", "--port", s.sim.PortPath()});
  ASSERT_EQ(r.status, 0) << r.err;
  // The printed gap between the two lines starts with 146 km; only that prefix is checked.
  EXPECT_NE(r.out.find("parts: 2 joined, 146."), std::string::npos) << r.out;
  r = RunKvctl({"plan", "export-raw", "1", dir.File("plan1.bin"), "--port", s.sim.PortPath()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string raw = test::ReadWhole(dir.File("plan1.bin"));
  ASSERT_EQ(raw.size(), kTrackBlockSize);
  const TrackTrailer trailer = ReadTrailer(reinterpret_cast<const uint8_t*>(raw.data()));
  // Four points, two from each line, stored as one track.
  EXPECT_EQ(trailer.pointCount, 4);
  // The trailer's distance is the sum of each line's own length, truncated to whole metres; the
  // gap between the lines is not in it.
  EXPECT_EQ(trailer.distance, static_cast<uint32_t>(GeodesicDistance(46.23, 7.36, 46.30, 7.60) +
                                                    GeodesicDistance(46.40, 9.50, 46.45, 9.60)));
}

// The data logger's own CSV table goes back to the unit as a planned track with its records'
// positions and times; a CSV table of anything else is refused.
TEST(KvctlImportTest, TheLoggersCsvTableImportsAsATrack) {
  // Logger records with set positions, altitudes and times are exported by kvctl as the logger's
  // CSV table, then imported back from it.
  testing::SimSession s;
  test::ScratchDir dir("kvctl-import-csv");
  std::vector<LoggerRecord> records = testing::MakeLoggerRecords(3);
  for (size_t i = 0; i < records.size(); ++i) {
    records[i].time = PackDateTime({21, 6, 1, 8, static_cast<int>(i), 5});
    records[i].milliseconds = 5250;
    records[i].latitude = 463000000 + static_cast<int32_t>(i) * 100000;
    records[i].longitude = 76000000 + static_cast<int32_t>(i) * 50000;
    records[i].altitude = 150000 + static_cast<int32_t>(i) * 1000;  // centimetres
  }
  s.sim.SetLoggerRecords(records);
  const std::string csv = dir.File("ride.csv");
  auto r = RunKvctl({"logger", "export-csv", csv, "--port", s.sim.PortPath()});
  ASSERT_EQ(r.status, 0) << r.err;

  r = RunKvctl({"plan", "list-tracks", csv});
  // The CSV table is listed as one track named after the file's stem.
  EXPECT_EQ(r.out, "1: track \"ride\", 3 points\nwaypoints: 0\n");
  r = RunKvctl({"plan", "import", "2", csv, "--port", s.sim.PortPath()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("points: 3 of 3\n")) << r.out;
  // No "note:" line: every record's time was kept.
  EXPECT_EQ(r.out.find("note:"), std::string::npos) << r.out;

  r = RunKvctl({"plan", "export-raw", "2", dir.File("plan2.bin"), "--port", s.sim.PortPath()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string raw = test::ReadWhole(dir.File("plan2.bin"));
  ASSERT_EQ(raw.size(), kTrackBlockSize);
  for (size_t i = 0; i < records.size(); ++i) {
    const TrackPoint p = ReadTrackPoint(reinterpret_cast<const uint8_t*>(raw.data()), i);
    EXPECT_EQ(p.latitude, records[i].latitude) << i;
    EXPECT_EQ(p.longitude, records[i].longitude) << i;
    // Altitudes are stored as metres plus 1000: 150000 cm is 1500 m, stored as 2500, and each
    // further record is 10 m higher.
    EXPECT_EQ(p.altitude, 1000 + 1500 + 10 * i) << i;
    EXPECT_EQ(p.time, records[i].time) << i;
  }

  // A CSV table whose first line is not the logger's header is refused as a wrong format.
  test::WriteText(dir.File("other.csv"), "lat,lon\n46.3,7.6\n46.4,7.7\n");
  r = RunKvctl({"plan", "import", "1", dir.File("other.csv"), "--dry-run"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "Wrong file format.\n"
            "not the data logger's CSV table: its first line is not the table's header\n");
}

// Times that cannot all be kept are noted, as times outside the unit's range are.
TEST(KvctlImportTest, FileTimesNotKeptAreNoted) {
  // The second point's time is replaced by a day the calendar does not have; the import still
  // succeeds and ends with a note naming point 2.
  test::ScratchDir dir("kvctl-import-times");
  std::vector<RoutePoint> points = test::WindingRoute(3);
  std::string gpx = test::GpxOf(points, "Leap");
  const std::string second = "<time>2020-07-01T06:00:05Z</time>";
  gpx.replace(gpx.find(second), second.size(), "<time>2024-02-30T06:00:05Z</time>");
  test::WriteText(dir.File("leap.gpx"), gpx);
  auto r = RunKvctl({"plan", "import", "1", dir.File("leap.gpx"), "--dry-run"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(
      r.out.ends_with("note: Some points of the route have no time, or one that is no "
                      "real date: every point carries the time of saving.\n"
                      "      point 2: its time is no real date and time\n"))
      << r.out;
}

// GPSBabel writes one of the fixtures as a Training Center file; the import converts it back.
TEST(KvctlImportTest, OtherFormatsGoThroughTheConverter) {
  // The test is skipped where gpsbabel cannot be run; the conversion writes only tracks (-t) in
  // the gtrnctr format.
  KV_REQUIRE_TOOL(test::CommandRuns("gpsbabel -V"), "gpsbabel");
  test::ScratchDir dir("kvctl-import-convert");
  const std::string tcx = dir.File("pass.tcx");
  const std::string command = "gpsbabel -t -i gpx -f '" + ImportFixture("multi_segment.gpx") +
                              "' -o gtrnctr -F '" + tcx + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // ReadRouteFile reads the Training Center file through the converter; its five points come back
  // with their positions, times and elevations.
  const RouteFile file = ReadRouteFile(tcx, RouteChoice{});
  ASSERT_EQ(file.failure.problem, ReadProblem::None) << file.failure.detail;
  ASSERT_EQ(file.points.size(), 5u);
  EXPECT_DOUBLE_EQ(file.points[2].latitude, 46.502);
  EXPECT_EQ(file.points[4].time, ToUnixTime({20, 7, 1, 8, 0, 0}));
  EXPECT_EQ(file.points[4].elevation, 1700.0);

  // The converted file imports without --track or --join as "5 of 5", although the same GPX file
  // was refused above as a route in several parts.
  const auto r = RunKvctl({"plan", "import", "1", tcx, "--dry-run"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("points: 5 of 5\n")) << r.out;

  // A file the converter cannot read: its own words on the line after the message.
  test::WriteText(dir.File("broken.fit"), "this is no FIT file");
  // A file the converter fails on exits with status 1, and the converter's own words follow the
  // message line.
  const auto broken = RunKvctl({"plan", "import", "1", dir.File("broken.fit"), "--dry-run"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_TRUE(broken.err.starts_with("The file could not be converted to GPX.\ngpsbabel failed: "))
      << broken.err;
}

}  // namespace
}  // namespace kv
