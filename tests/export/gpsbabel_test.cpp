// A real reader: GPSBabel must read every KML, NMEA and GPX file the exports write and give
// back the same points, positions and times.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>

#include "export/exports.h"
#include "export_fixture.h"
#include "export_test_support.h"
#include "link/recording_feedback.h"
#include "support/required_tool.h"

namespace kv {
namespace {

struct Fix {
  double latitude = 0;
  double longitude = 0;
  double time = 0;  // seconds since 1970, UTC
};

// "2013-05-13T23:50:30.250Z" as seconds since 1970.
double ParseUtc(const std::string& text) {
  DateTimeParts t;
  double seconds = 0;
  // The seconds are read into a double to keep their fraction, and the four-digit year lands in
  // yearSince2000 before being cut to years since 2000.
  std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%lfZ", &t.yearSince2000, &t.month, &t.day, &t.hour,
              &t.minute, &seconds);
  t.yearSince2000 -= 2000;
  // ToUnixTime then counts only to the minute, and the seconds with their fraction are added after
  // it: the example gives 23:50:00 plus 30.25 s.
  t.second = 0;
  return static_cast<double>(ToUnixTime(t)) + seconds;
}

// Reads `path` with GPSBabel (`format`, tracks or waypoints) and returns the points it found,
// taken from the GPX GPSBabel writes of them.
std::vector<Fix> ReadWithGpsbabel(const std::string& format, bool tracks, const std::string& path) {
  // GPSBabel writes its own GPX next to the input, so one regex reads back every input format.
  const std::string out = path + ".babel.gpx";
  // -t asks for tracks and -w for waypoints: the KML exports are read as waypoints, NMEA and GPX
  // as tracks.
  const std::string command = std::string("gpsbabel ") + (tracks ? "-t " : "-w ") + "-i " + format +
                              " -f '" + path + "' -o gpx -F '" + out + "' 2>&1";
  // A failed run is reported with its full command line, and the test goes on.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string gpx = test::ReadWhole(out);
  // The lazy [\s\S]*? pairs each wpt or trkpt opening tag with the first <time> after it.
  const std::regex point(
      R"re(<(?:wpt|trkpt) lat="([-0-9.]+)" lon="([-0-9.]+)">[\s\S]*?<time>([^<]+)</time>)re");
  std::vector<Fix> fixes;
  for (auto it = std::sregex_iterator(gpx.begin(), gpx.end(), point); it != std::sregex_iterator();
       ++it) {
    // Points are kept in document order, because ExpectSameFixes compares them index by index.
    fixes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), ParseUtc((*it)[3])});
  }
  return fixes;
}

// Records spread over both hemispheres, 37 s apart, plus the fixture's.
std::vector<LoggerRecord> SpreadRecords() {
  // The fixture's own records come first, and the 200 built here follow them.
  std::vector<LoggerRecord> records = test::FixtureLoggerRecords();
  // A fixed-seed linear congruential generator makes every run build the same records; next(range)
  // drops the lowest eight bits of the new seed and folds the rest into [0, range).
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % range;
  };
  const int64_t start = ToUnixTime({15, 6, 30, 22, 0, 0});
  for (int i = 0; i < 200; ++i) {
    // Each new record is a copy of one of the first three fixture records, taken before the
    // push_back below, with its time and position then replaced.
    LoggerRecord r = records[i % 3];
    // Times step 37 s from the start, so seconds vary within the minute: record 2 lies 74 s on, at
    // 22:01:14 if the start is 22:00:00.
    const DateTimeParts t = FromUnixTime(start + i * 37);
    r.time = PackDateTime(t);
    // milliseconds holds the whole seconds as well: second 14 gives a value from 14000 to 14999.
    r.milliseconds = static_cast<uint16_t>(t.second * 1000 + next(1000));
    r.latitude = static_cast<int32_t>(next(1799999999)) - 899999999;
    r.longitude = static_cast<int32_t>(next(2147483647)) % 1799999999;
    // Half the longitudes are flipped to the western side.
    if (next(2)) r.longitude = -r.longitude;
    records.push_back(r);
  }
  return records;
}

// A count mismatch stops the comparison at once, since pairing by index means nothing then. Times
// must agree to half a millisecond, and positions to the tolerance of their format.
void ExpectSameFixes(const std::vector<Fix>& read, const std::vector<Fix>& expected,
                     double tolerance, const std::string& what) {
  ASSERT_EQ(read.size(), expected.size()) << what;
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_NEAR(read[i].latitude, expected[i].latitude, tolerance) << what << " point " << i;
    EXPECT_NEAR(read[i].longitude, expected[i].longitude, tolerance) << what << " point " << i;
    EXPECT_NEAR(read[i].time, expected[i].time, 0.0005) << what << " point " << i;
  }
}

// Positions and times as the records hold them; `milliseconds` gives NMEA its seconds.
std::vector<Fix> Expected(const std::vector<LoggerRecord>& records, bool nmeaSeconds) {
  std::vector<Fix> fixes;
  for (const LoggerRecord& r : records) {
    DateTimeParts t = DecodeDateTime(r.time);
    double time = static_cast<double>(ToUnixTime(t));
    // NMEA takes its seconds from milliseconds, not from the packed time: second 30 with
    // milliseconds 30250 adds 0.25 s. The other formats keep the packed whole second.
    if (nmeaSeconds) time += r.milliseconds / 1000.0 - t.second;
    // Stored positions are degrees times 1e7.
    fixes.push_back({r.latitude * 1e-7, r.longitude * 1e-7, time});
  }
  return fixes;
}

class GpsbabelTest : public testing::Test {
 protected:
  // Every test here needs the gpsbabel program; `gpsbabel -V` must run first.
  void SetUp() override { KV_REQUIRE_TOOL(test::CommandRuns("gpsbabel -V"), "gpsbabel"); }
};

TEST_F(GpsbabelTest, ReadsTheLoggerExports) {
  test::ScratchDir dir("gpsbabel-logger");
  DeviceState state = test::FixtureState(19, false);
  const std::vector<LoggerRecord> records = SpreadRecords();
  test::PutLogger(state, records);
  RecordingFeedback feedback;
  ASSERT_TRUE(ExportLogger(LoggerFormat::Kml, state, SaveTo(dir.File("l.kml")), feedback));
  ASSERT_TRUE(ExportLogger(LoggerFormat::Nmea, state, SaveTo(dir.File("l.txt")), feedback));
  ASSERT_TRUE(ExportLogger(LoggerFormat::Gpx, state, SaveTo(dir.File("l.gpx")), feedback));

  // KML has six decimals of degrees, NMEA four of minutes, GPX the stored seven.
  ExpectSameFixes(ReadWithGpsbabel("kml", false, dir.File("l.kml")), Expected(records, false),
                  5.1e-7, "kml");
  // 0.00005 minutes is half of NMEA's last digit of minutes; dividing by 60 turns it into degrees,
  // and 1e-9 covers floating-point error.
  ExpectSameFixes(ReadWithGpsbabel("nmea", true, dir.File("l.txt")), Expected(records, true),
                  0.00005 / 60 + 1e-9, "nmea");
  // GPX keeps all seven stored decimals, so only floating-point error is allowed.
  ExpectSameFixes(ReadWithGpsbabel("gpx", true, dir.File("l.gpx")), Expected(records, false), 1e-9,
                  "gpx");
}

TEST_F(GpsbabelTest, ReadsTheActiveTrackExports) {
  test::ScratchDir dir("gpsbabel-active");
  // Zones count half hours, here from -12:00 to +13:00, with a negative half hour and zero among
  // them. Times read back in UTC must not move with the zone.
  for (int zone : {-24, -1, 0, 19, 26}) {
    DeviceState state = test::FixtureState(zone, zone > 0);
    std::vector<TrackPoint> first = test::FixtureTrackPoints();
    // Slot 0 gets the fixture points without the last one, so its track differs from the full
    // fixture track.
    first.pop_back();
    test::PutActiveTrack(state, 0, first, 100);
    RecordingFeedback feedback;
    ASSERT_TRUE(ExportActiveTracksKml(state, SaveTo(dir.File("a.kml")), feedback));
    ASSERT_TRUE(ExportActiveTracksGpx(state, SaveTo(dir.File("a.gpx")), feedback));

    std::vector<Fix> expected;
    // The test expects slot 0's points to come first, followed by the full fixture track, in both
    // files.
    for (const auto& track : {first, test::FixtureTrackPoints()}) {
      for (const TrackPoint& p : track) {
        expected.push_back({p.latitude * 1e-7, p.longitude * 1e-7,
                            static_cast<double>(ToUnixTime(DecodeDateTime(p.time)))});
      }
    }
    const std::string zoneText = " zone " + std::to_string(zone);
    ExpectSameFixes(ReadWithGpsbabel("kml", false, dir.File("a.kml")), expected, 5.1e-7,
                    "kml" + zoneText);
    ExpectSameFixes(ReadWithGpsbabel("gpx", true, dir.File("a.gpx")), expected, 1e-9,
                    "gpx" + zoneText);
  }
}

}  // namespace
}  // namespace kv
