// kvctl geotag by the clock of the place: photos with no offset of their own and no
// --time-zone are read in the zone of the unit's position at the time. Trips in three zones
// and across changes of the clocks, one photo each; what is written is read back by exiftool
// and must lie within 1 m of the fix; what stays untagged says why; the dry run names the zone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "geotag_test_support.h"
#include "photo_maker.h"
#include "support/kvctl_run.h"

namespace kv::test {
namespace {

struct Point {
  const char* time;  // UTC
  double latitude, longitude;
};
using Track = std::vector<Point>;

std::string Gpx(const std::vector<Track>& tracks) {
  std::string text =
      "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
      "xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
  for (const Track& track : tracks) {
    text += "<trk><trkseg>\n";
    for (const Point& p : track) {
      char point[160];
      std::snprintf(point, sizeof point,
                    "<trkpt lat=\"%.7f\" lon=\"%.7f\"><time>%s</time></trkpt>\n", p.latitude,
                    p.longitude, p.time);
      text += point;
    }
    text += "</trkseg></trk>\n";
  }
  return text + "</gpx>\n";
}

// Three trips in three zones on 2024-05-01: Kyoto (+09:00), Paris (+02:00), New York (-04:00).
// Kyoto's 12:10 read by New York's clock is a time of the Paris trip: a fix of another zone,
// which does not count.
const Track kKyoto = {{"2024-05-01T03:00:00Z", 35.0000, 135.7600},
                      {"2024-05-01T03:10:00Z", 35.0100, 135.7700},
                      {"2024-05-01T03:20:00Z", 35.0200, 135.7800}};
const Track kParis = {{"2024-05-01T16:00:00Z", 48.8500, 2.3500},
                      {"2024-05-01T16:10:00Z", 48.8600, 2.3600}};
const Track kNewYork = {{"2024-05-01T14:00:00Z", 40.7100, -74.0000},
                        {"2024-05-01T14:10:00Z", 40.7200, -74.0100}};
// Paris the night the clocks went back (03:00 CEST became 02:00 CET at 01:00 UTC): a wall time
// of 02:30 was 00:30 UTC and again 01:30 UTC.
const Track kParisBothPasses = {{"2024-10-26T23:00:00Z", 48.8500, 2.3500},
                                {"2024-10-27T00:30:00Z", 48.8600, 2.3600},
                                {"2024-10-27T01:30:00Z", 48.8700, 2.3700},
                                {"2024-10-27T02:30:00Z", 48.8800, 2.3800}};
const Track kParisFirstPass = {{"2024-10-27T00:20:00Z", 48.8500, 2.3500},
                               {"2024-10-27T00:40:00Z", 48.8700, 2.3700}};
const Track kParisSecondPass = {{"2024-10-27T01:20:00Z", 48.8500, 2.3500},
                                {"2024-10-27T01:40:00Z", 48.8700, 2.3700}};
// ...and the night they went forward (02:00 CET became 03:00 CEST at 01:00 UTC).
const Track kParisSpring = {{"2024-03-31T00:30:00Z", 48.8500, 2.3500},
                            {"2024-03-31T01:30:00Z", 48.8700, 2.3700}};

struct ClockCase {
  const char* legend;
  std::vector<Track> tracks;
  const char* taken;  // the camera's wall time, no offset
  std::vector<std::string> options;
  std::optional<std::pair<double, double>> position;  // else untagged for `reason`
  const char* reason;
  const char* zone;  // as the dry run names it
};

const ClockCase kCases[] = {
    {"Kyoto at noon, on a fix",
     {kKyoto, kParis, kNewYork},
     "2024:05:01 12:10:00",
     {},
     std::pair{35.0100, 135.7700},
     "",
     "Asia/Tokyo, from the track"},
    {"Paris in the evening, between two fixes",
     {kKyoto, kParis, kNewYork},
     "2024:05:01 18:05:00",
     {},
     std::pair{48.8550, 2.3550},
     "",
     "Europe/Paris, from the track"},
    {"New York in the morning",
     {kKyoto, kParis, kNewYork},
     "2024:05:01 10:05:00",
     {},
     std::pair{40.7150, -74.0050},
     "",
     "America/New_York, from the track"},
    {"the computer's zone when asked: UTC reads 12:05 as no trip's time",
     {kKyoto, kParis, kNewYork},
     "2024:05:01 12:05:00",
     {"--time-zone", "local"},
     std::nullopt,
     "between trips",
     "UTC, the computer's zone"},
    {"Paris before the clocks went back",
     {kParisBothPasses},
     "2024:10:27 01:30:00",
     {},
     std::pair{48.8533333, 2.3533333},
     "",
     "Europe/Paris, from the track"},
    {"Paris after the clocks went back",
     {kParisBothPasses},
     "2024:10:27 03:30:00",
     {},
     std::pair{48.8800, 2.3800},
     "",
     "Europe/Paris, from the track"},
    {"the doubled hour with fixes at both of its instants",
     {kParisBothPasses},
     "2024:10:27 02:30:00",
     {},
     std::nullopt,
     "the clocks went back at that hour",
     "Europe/Paris, from the track"},
    {"the doubled hour with fixes at its first instant only",
     {kParisFirstPass},
     "2024:10:27 02:30:00",
     {},
     std::pair{48.8600, 2.3600},
     "",
     "Europe/Paris, from the track"},
    {"the doubled hour with fixes at its second instant only",
     {kParisSecondPass},
     "2024:10:27 02:30:00",
     {},
     std::pair{48.8600, 2.3600},
     "",
     "Europe/Paris, from the track"},
    {"the skipped hour",
     {kParisSpring},
     "2024:03:31 02:30:00",
     {},
     std::nullopt,
     "the clocks skipped that hour",
     "Europe/Paris, from the track"},
};

// Metres between two positions, near enough for a metre.
double Metres(double lat1, double lon1, double lat2, double lon2) {
  const double kPi = 3.14159265358979323846;
  const double north = (lat2 - lat1) * 111195.0;
  const double east = (lon2 - lon1) * 111195.0 * std::cos((lat1 + lat2) / 2 * kPi / 180);
  return std::hypot(north, east);
}

class TrackClockTest : public ::testing::TestWithParam<ClockCase> {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("kvtest-track-clock-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  Result Geotag(const std::vector<std::string>& args) {
    return RunKvctl(args, "",
                    {{"KVCONFIG_LIBRARY", (folder_ / "library.sqlite").string()},
                     {"XDG_STATE_HOME", (folder_ / "state").string()},
                     {"TZ", "UTC"}});
  }
  std::filesystem::path folder_;
  static inline int counter_ = 0;
};

TEST_P(TrackClockTest, ReadsTheCameraTimeByTheClockOfThePlace) {
  ASSERT_TRUE(ExiftoolInstalled()) << "exiftool reads back what was written";
  const ClockCase& c = GetParam();
  const std::string photo = (folder_ / "photo.jpg").string();
  const std::string gpx = (folder_ / "trips.gpx").string();
  std::ofstream(gpx) << Gpx(c.tracks);
  ASSERT_TRUE(MakePhoto(photo, {{"Exif.Photo.DateTimeOriginal", c.taken}}));
  // The tracks' fixes are minutes apart.
  std::vector<std::string> args = {"geotag", "--max-gap", "7200", "--gpx", gpx};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(photo);

  std::vector<std::string> dryArgs = args;
  dryArgs.insert(dryArgs.begin() + 1, "--dry-run");
  const Result dry = Geotag(dryArgs);
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_NE(dry.out.find("\t" + std::string(c.zone) + "\t"), std::string::npos) << dry.out;
  if (!c.position) {
    EXPECT_NE(dry.out.find(c.reason), std::string::npos) << dry.out;
  }

  const Result run = Geotag(args);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> read = ExiftoolRead(photo, {"GPSLatitude", "GPSLongitude"});
  ASSERT_EQ(read.size(), 2u);
  if (!c.position) {
    EXPECT_EQ(read[0], "-") << "untagged";
    return;
  }
  ASSERT_NE(read[0], "-") << run.out;
  EXPECT_LT(Metres(std::stod(read[0]), std::stod(read[1]), c.position->first, c.position->second),
            1.0)
      << read[0] << ", " << read[1];
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackClockTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClockCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace kv::test
