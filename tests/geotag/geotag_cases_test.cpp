// kvctl geotag on one photo per case, positions from a trip library of two trips: what it
// writes is read back with exiftool, what it leaves untagged is said in the listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "geotag/geotag_plan.h"
#include "geotag_test_support.h"
#include "photo_maker.h"
#include "support/kvctl_run.h"

namespace kv::test {
namespace {

struct Expected {
  double latitude, longitude, altitude;
};

struct GeotagCase {
  const char* legend;
  const char* file;  // its name; the extension decides between the file and a sidecar
  std::map<std::string, std::string> exif;
  std::vector<std::string> options;
  std::optional<Expected> position;  // written; else untagged for `reason`
  const char* reason = "";
};

// Trip 1's record i: 52.5 + i/1e5, 13.4 + i/1e5, 100 + i/10 m, at 00:00:00 UTC + 10 i s.
Expected Berlin(double i) { return {52.5 + i * 1e-5, 13.4 + i * 1e-5, 100.0 + i * 0.1}; }
Expected SouthWest(double i) { return {-33.9 - i * 1e-4, -70.6 - i * 1e-4, -15.0 - i * 0.1}; }

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const char* const kTaken = "Exif.Photo.DateTimeOriginal";

const GeotagCase kCases[] = {
    {"between two fixes: interpolated",
     "between.jpg",
     {{kTaken, "2024:03:31 01:30:05"}},
     {"--time-zone", "+01:00"},
     Berlin(180.5)},
    {"sub-seconds count",
     "subsec.jpg",
     {{kTaken, "2024:03:31 01:30:02"}, {"Exif.Photo.SubSecTimeOriginal", "5"}},
     {"--time-zone", "+01:00"},
     Berlin(180.25)},
    {"on a fix",
     "onfix.jpg",
     {{kTaken, "2024:03:31 00:45:00"}},
     {"--time-zone", "+00:00"},
     Berlin(270)},
    {"CreateDate when DateTimeOriginal is missing",
     "created.jpg",
     {{"Exif.Photo.DateTimeDigitized", "2024:03:31 00:45:00"}},
     {"--time-zone", "+00:00"},
     Berlin(270)},
    {"between trips",
     "between-trips.jpg",
     {{kTaken, "2024:04:15 12:00:00"}},
     {"--time-zone", "+00:00"},
     std::nullopt,
     "between trips"},
    {"before the first fix",
     "early.jpg",
     {{kTaken, "2024:03:30 23:46:00"}},
     {"--time-zone", "+00:00"},
     std::nullopt,
     "14 min before the first fix"},
    {"within a minute before a trip: its first fix",
     "start.jpg",
     {{kTaken, "2024:03:30 23:59:30"}},
     {"--time-zone", "+00:00"},
     Berlin(0)},
    {"GPS tags already: kept",
     "tagged.jpg",
     {{kTaken, "2024:03:31 00:45:00"},
      {"Exif.GPSInfo.GPSLatitudeRef", "N"},
      {"Exif.GPSInfo.GPSLatitude", "10/1 0/1 0/1"},
      {"Exif.GPSInfo.GPSLongitudeRef", "E"},
      {"Exif.GPSInfo.GPSLongitude", "20/1 0/1 0/1"}},
     {"--time-zone", "+00:00"},
     std::nullopt,
     "has a position already"},
    {"GPS tags already, --overwrite",
     "overwritten.jpg",
     {{kTaken, "2024:03:31 00:45:00"},
      {"Exif.GPSInfo.GPSLatitudeRef", "N"},
      {"Exif.GPSInfo.GPSLatitude", "10/1 0/1 0/1"},
      {"Exif.GPSInfo.GPSLongitudeRef", "E"},
      {"Exif.GPSInfo.GPSLongitude", "20/1 0/1 0/1"}},
     {"--time-zone", "+00:00", "--overwrite"},
     Berlin(270)},
    {"OffsetTimeOriginal wins over --time-zone",
     "offset.jpg",
     {{kTaken, "2024:03:31 02:30:05"}, {"Exif.Photo.OffsetTimeOriginal", "+02:00"}},
     {"--time-zone", "+05:00"},
     Berlin(180.5)},
    {"the night the clocks change, before (CET)",
     "night-cet.jpg",
     {{kTaken, "2024:03:31 01:30:00"}},
     {"--time-zone", "Europe/Berlin"},
     Berlin(180)},
    {"the night the clocks change, after (CEST)",
     "night-cest.jpg",
     {{kTaken, "2024:03:31 03:30:00"}},
     {"--time-zone", "Europe/Berlin"},
     Berlin(540)},
    {"--offset corrects a slow clock",
     "slow.jpg",
     {{kTaken, "2024:03:31 00:44:00"}},
     {"--time-zone", "+00:00", "--offset", "60"},
     Berlin(270)},
    {"southern and western, below sea level",
     "southwest.jpg",
     {{kTaken, "2024:05:01 08:05:00"}},
     {"--time-zone", "-04:00"},
     SouthWest(30)},
    {"a format written as a sidecar",
     "raw.CR3",
     {{kTaken, "2024:05:01 12:05:00"}},
     {"--time-zone", "+00:00"},
     SouthWest(30)},
    {"no time taken",
     "timeless.jpg",
     {},
     {},
     std::nullopt,
     "the photo does not say when it was taken"},
};

class GeotagCasesTest : public ::testing::TestWithParam<GeotagCase> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kvtest-geotag-" + std::to_string(::getpid()) + "-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(counter_++));
    std::filesystem::create_directories(folder_);
    library_ = (folder_ / "library.sqlite").string();
    MakeTripLibrary(library_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  Result Geotag(std::vector<std::string> args) {
    return RunKvctl(
        args, "",
        {{"KVCONFIG_LIBRARY", library_}, {"XDG_STATE_HOME", (folder_ / "state").string()}});
  }

  std::filesystem::path folder_;
  std::string library_;
  static inline int counter_ = 0;
};

TEST_P(GeotagCasesTest, TagsOrSaysWhyNot) {
  const GeotagCase& c = GetParam();
  const std::string photo = (folder_ / c.file).string();
  ASSERT_TRUE(MakePhoto(photo, c.exif));
  std::vector<std::string> args = {"geotag"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(photo);

  const Result dry = Geotag(With(args, {"--dry-run"}));
  EXPECT_EQ(dry.status, 0) << dry.err;
  const Result run = Geotag(args);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string summary = c.position ? "Tagged 1 photos, 0 left untagged, 0 failed.\n"
                                         : "Tagged 0 photos, 1 left untagged, 0 failed.\n";
  EXPECT_NE(run.out.find(summary), std::string::npos) << run.out;
  if (!c.position) {
    EXPECT_NE(dry.out.find(c.reason), std::string::npos) << dry.out;
    EXPECT_NE(run.out.find(photo + ": " + c.reason), std::string::npos) << run.out;
    return;
  }
  KV_REQUIRE_TOOL(ExiftoolInstalled(), "exiftool");
  const bool sidecar = std::string(c.file).find(".CR3") != std::string::npos;
  const std::string written = sidecar ? (folder_ / "raw.xmp").string() : photo;
  ASSERT_TRUE(std::filesystem::exists(written));
  const std::vector<std::string> values =
      ExiftoolRead(written, {"GPSLatitude", "GPSLatitudeRef", "GPSLongitude", "GPSLongitudeRef",
                             "GPSAltitude", "GPSAltitudeRef", "GPSVersionID", "GPSMapDatum"});
  ASSERT_EQ(values.size(), 8u) << run.out;
  // Signed from the references, which XMP folds into the values.
  auto signedValue = [](const std::string& value, const std::string& ref, const char* negative) {
    const double magnitude = std::fabs(std::stod(value));
    return ref == negative || std::stod(value) < 0 ? -magnitude : magnitude;
  };
  const double latitude = signedValue(values[0], values[1], "S");
  const double longitude = signedValue(values[2], values[3], "W");
  const double altitude = (values[5] == "1" ? -1 : 1) * std::fabs(std::stod(values[4]));
  // Within a metre: 1e-5 degrees is 1.1 m north-south.
  EXPECT_NEAR(latitude, c.position->latitude, 5e-6) << c.legend;
  EXPECT_NEAR(longitude, c.position->longitude, 5e-6) << c.legend;
  EXPECT_NEAR(altitude, c.position->altitude, 0.05) << c.legend;
  std::string version = values[6];  // "2 3 0 0" in EXIF, "2.3.0.0" in XMP
  std::replace(version.begin(), version.end(), '.', ' ');
  EXPECT_EQ(version, "2 3 0 0");
  EXPECT_EQ(values[7], "WGS-84");
}

INSTANTIATE_TEST_SUITE_P(Cases, GeotagCasesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GeotagCase>& info) {
                           std::string name = info.param.file;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// The same trip from a GPX file (the library's own export of it, read back by the route
// reader) tags a photo where the library does.
TEST_F(GeotagCasesTest, AGpxFileTagsAsTheLibraryDoes) {
  const std::string gpx = (folder_ / "trips.gpx").string();
  const Result exported = Geotag({"library", "export-gpx", "1", "2", gpx});
  ASSERT_EQ(exported.status, 0) << exported.err;
  const std::string photo = (folder_ / "from-gpx.jpg").string();
  ASSERT_TRUE(MakePhoto(photo, {{"Exif.Photo.DateTimeOriginal", "2024:05:01 12:05:00"}}));
  const Result fromGpx =
      Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", "--gpx", gpx, photo});
  const Result fromLibrary = Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", photo});
  ASSERT_EQ(fromGpx.status, 0) << fromGpx.err;
  // The same line but for the trip's label: the file's second track, the library's trip 2.
  EXPECT_NE(fromGpx.out.find("\t-33.9030000\t-70.6030000\t-18.0 m\n"), std::string::npos)
      << fromGpx.out;
  EXPECT_NE(fromLibrary.out.find("\t-33.9030000\t-70.6030000\t-18.0 m\n"), std::string::npos)
      << fromLibrary.out;
  EXPECT_EQ(Geotag({"geotag", "--gpx", (folder_ / "missing.gpx").string(), photo}).status, 1);
}

}  // namespace
}  // namespace kv::test
