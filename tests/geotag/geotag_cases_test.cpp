// kvctl geotag on one photo per case, positions from a trip library of two trips (or a GPX
// file of the case's own): what it writes is read back with exiftool, what it leaves untagged
// is said in the listing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "geotag/geotag_plan.h"
#include "geotag_test_support.h"
#include "photo_maker.h"
#include "protocol/unit_text.h"
#include "support/kvctl_run.h"

namespace kv::test {
namespace {

// The position a tagged case must read back: latitude and longitude within 5e-6 degrees, and
// altitude within 0.05 m. Values are negative south, west and below sea level.
struct Expected {
  double latitude, longitude;
  std::optional<double> altitude;  // none: no altitude tag at all
};

// A GPX track point: its UTC time, position and elevation (none: no <ele>).
struct GpxPoint {
  // Copied verbatim into the <time> element, so it must already be an ISO UTC text such as
  // "2024-10-27T00:30:00Z".
  const char* time;
  double latitude, longitude;
  std::optional<double> elevation;
};

// A GPX file of one track per entry.
std::string Gpx(const std::vector<std::vector<GpxPoint>>& tracks) {
  // The header is fixed. Each entry of `tracks` becomes its own <trk>, so Gpx({kFirstPass,
  // kSecondPass}) gives a file of two tracks.
  std::string text =
      "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
      "xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
  for (const std::vector<GpxPoint>& track : tracks) {
    text += "<trk><trkseg>\n";
    for (const GpxPoint& point : track) {
      // std::to_string prints six decimals, so 48.11 is written as "48.110000" and 16.97 as
      // "16.970000".
      text += "<trkpt lat=\"" + std::to_string(point.latitude) + "\" lon=\"" +
              std::to_string(point.longitude) + "\">";
      // A point without an elevation gets no <ele> at all. The no-ele case counts on this to find
      // no altitude written.
      if (point.elevation) text += "<ele>" + std::to_string(*point.elevation) + "</ele>";
      text += "<time>" + std::string(point.time) + "</time></trkpt>\n";
    }
    text += "</trkseg></trk>\n";
  }
  return text + "</gpx>\n";
}

// The night Europe/Berlin goes back from +02:00 to +01:00 (at 01:00 UTC): a camera time of
// 02:30 is 00:30 UTC first and 01:30 UTC again.
const std::vector<GpxPoint> kFirstPass = {{"2024-10-27T00:20:00Z", 48.10, 11.50, 520.0},
                                          {"2024-10-27T00:30:00Z", 48.11, 11.51, 521.0},
                                          {"2024-10-27T00:40:00Z", 48.12, 11.52, 522.0}};
// A camera time of 02:30 read as +01:00 is 01:30 UTC, which is this list's middle point: 47.11,
// 10.51 at 16.97 m.
const std::vector<GpxPoint> kSecondPass = {{"2024-10-27T01:20:00Z", 47.10, 10.50, 16.0},
                                           {"2024-10-27T01:30:00Z", 47.11, 10.51, 16.97},
                                           {"2024-10-27T01:40:00Z", 47.12, 10.52, 18.0}};
// Both points lack <ele>. The no-ele case, at 01:30:00 with +00:00, lands on the second point, so
// its latitude and longitude are exact and only the altitude is missing.
const std::vector<GpxPoint> kNoElevation = {{"2024-10-27T01:20:00Z", 47.10, 10.50, std::nullopt},
                                            {"2024-10-27T01:30:00Z", 47.11, 10.51, std::nullopt}};

// The first five fields are given by position in the older cases. Every later field has a default,
// so the designated-initializer cases can leave out what they do not check.
struct GeotagCase {
  const char* legend;
  // A name containing ".CR3" makes the test read the position from raw.xmp beside it instead of
  // from the photo.
  const char* file;  // its name; the extension decides between the file and a sidecar
  std::map<std::string, std::string> exif;
  std::vector<std::string> options;
  // With no position, the run must report 1 untagged photo and give `reason` in both listings, and
  // the photo's bytes must stay unchanged.
  std::optional<Expected> position;  // written; else untagged for `reason`
  const char* reason = "";
  // When non-empty, it is saved as track.gpx in the case folder and passed with --gpx.
  std::string gpx = {};        // matched against this GPX file instead of the library
  // Left empty, the check passes trivially, because find("") returns 0 and never npos.
  const char* dryRunHas = "";  // said in the photo's dry-run line
  const char* runSays = "";    // said in the run's line "PHOTO: ..." of a tagged photo
  // Keys are exiftool tag names and values are as exiftool prints them. For example, the rational
  // 1234/10 reads back as "123.4".
  std::map<std::string, std::string> kept = {};  // tags exiftool reads back as they were
  // Zero adds no maker note. Otherwise ByteList(n) is stored as Exif.Photo.MakerNote before the
  // photo is made.
  size_t makerNoteBytes = 0;                     // an Exif.Photo.MakerNote of so many bytes
  bool readOnly = false;                         // the photo's mode is 0444
  // When set, it replaces the usual write target, and the photo must match its bytes from before
  // the run.
  const char* sidecarInstead = nullptr;          // written into this sidecar, the photo left whole
};

// Trip 1's record i: 52.5 + i/1e5, 13.4 + i/1e5, 100 + i/10 m, at 00:00:00 UTC + 10 i s.
Expected Berlin(double i) { return {52.5 + i * 1e-5, 13.4 + i * 1e-5, 100.0 + i * 0.1}; }
// Used by the cases on 2024-05-01. SouthWest(30) is -33.903, -70.603 at -18.0 m. It is expected
// both from 08:05 at -04:00 and from 12:05 at +00:00, so both name the same UTC instant.
Expected SouthWest(double i) { return {-33.9 - i * 1e-4, -70.6 - i * 1e-4, -15.0 - i * 0.1}; }

// Takes `a` by value, so the caller's vector stays unchanged. The dry run gets its extra flag
// without touching the args of the real run.
std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const char* const kTaken = "Exif.Photo.DateTimeOriginal";

// The Berlin indices follow from 10 s per record after 00:00:00 UTC on 2024-03-31. For example,
// 01:30:05 at +01:00 is 00:30:05 UTC, which is 1805 s, giving Berlin(180.5). A SubSecTimeOriginal
// of "5" adds 0.5 s to 00:30:02, giving 180.25. A slow clock at 00:44 plus --offset 60 reaches
// 00:45:00, giving 270. Across the forward change, 03:30 CEST is 01:30 UTC, giving 540.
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
    {.legend = "the clocks went back: a trip holds only the first of the two instants",
     .file = "first-pass.jpg",
     .exif = {{kTaken, "2024:10:27 02:30:00"}},
     .options = {"--time-zone", "Europe/Berlin"},
     .position = Expected{48.11, 11.51, 521.0},
     .gpx = Gpx({kFirstPass}),
     .dryRunHas = "\t2024-10-27T00:30:00Z\t",
     .runSays = "first of the two: before the clocks went back"},
    {.legend = "the clocks went back: a trip holds only the second of the two instants",
     .file = "second-pass.jpg",
     .exif = {{kTaken, "2024:10:27 02:30:00"}},
     .options = {"--time-zone", "Europe/Berlin"},
     .position = Expected{47.11, 10.51, 16.97},
     .gpx = Gpx({kSecondPass}),
     .dryRunHas = "\t16.97 m\tsecond of the two: after the clocks went back",
     .runSays = "second of the two: after the clocks went back"},
    {.legend = "the clocks went back: trips hold both instants",
     .file = "both-passes.jpg",
     .exif = {{kTaken, "2024:10:27 02:30:00"}},
     .options = {"--time-zone", "Europe/Berlin"},
     .position = std::nullopt,
     .reason = "the clocks went back at that hour",
     .gpx = Gpx({kFirstPass, kSecondPass})},
    {.legend = "the clocks went forward: a camera time that never was",
     .file = "skipped.jpg",
     .exif = {{kTaken, "2024:03:31 02:30:00"}},
     .options = {"--time-zone", "Europe/Berlin"},
     .position = std::nullopt,
     .reason = "the clocks skipped that hour",
     .dryRunHas = "\t2024-03-31 02:30:00\t-\t"},
    {.legend = "a GPX point without an elevation: no altitude written",
     .file = "no-ele.jpg",
     .exif = {{kTaken, "2024:10:27 01:30:00"}},
     .options = {"--time-zone", "+00:00"},
     .position = Expected{47.11, 10.51, std::nullopt},
     .gpx = Gpx({kNoElevation}),
     .dryRunHas = "\t10.5100000\t-"},
    {.legend = "the photo's direction and speed kept when its position is replaced",
     .file = "direction.jpg",
     .exif = {{kTaken, "2024:03:31 00:45:00"},
              {"Exif.GPSInfo.GPSLatitudeRef", "N"},
              {"Exif.GPSInfo.GPSLatitude", "10/1 0/1 0/1"},
              {"Exif.GPSInfo.GPSLongitudeRef", "E"},
              {"Exif.GPSInfo.GPSLongitude", "20/1 0/1 0/1"},
              {"Exif.GPSInfo.GPSAltitude", "9000/1"},
              {"Exif.GPSInfo.GPSImgDirectionRef", "T"},
              {"Exif.GPSInfo.GPSImgDirection", "1234/10"},
              {"Exif.GPSInfo.GPSSpeedRef", "K"},
              {"Exif.GPSInfo.GPSSpeed", "5/1"}},
     .options = {"--time-zone", "+00:00", "--overwrite"},
     .position = Berlin(270),
     .kept = {{"GPSImgDirection", "123.4"},
              {"GPSImgDirectionRef", "T"},
              {"GPSSpeed", "5"},
              {"GPSSpeedRef", "K"}}},
    {.legend = "a maker note that would not fit beside the position: a sidecar instead",
     .file = "makernote.jpg",
     .exif = {{kTaken, "2024:03:31 00:45:00"}},
     .options = {"--time-zone", "+00:00"},
     .position = Berlin(270),
     .runSays = "written into ",
     .makerNoteBytes = 65300,
     .sidecarInstead = "makernote.xmp"},
    {.legend = "a read-only photo stays untagged",
     .file = "read-only.jpg",
     .exif = {{kTaken, "2024:03:31 00:45:00"}},
     .options = {"--time-zone", "+00:00"},
     .position = std::nullopt,
     .reason = "read-only",
     .readOnly = true},
    {.legend = "a read-only photo with --overwrite-read-only",
     .file = "read-only-written.jpg",
     .exif = {{kTaken, "2024:03:31 00:45:00"}},
     .options = {"--time-zone", "+00:00", "--overwrite-read-only"},
     .position = Berlin(270),
     .readOnly = true},
    {.legend = "control bytes in the name reach no terminal",
     .file = "esc\x1b]0;owned\x07\nline\x1b[2J.jpg",
     .exif = {{kTaken, "2024:04:15 12:00:00"}},
     .options = {"--time-zone", "+00:00"},
     .position = std::nullopt,
     .reason = "between trips"},
};

// The bytes of the file at `path`.
std::string Bytes(const std::string& path) {
  // Opened in binary so the comparison is byte for byte. A file that cannot be opened yields an
  // empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "1 1 1 ..." : `count` bytes as libexiv2 reads an undefined tag's text.
std::string ByteList(size_t count) {
  // The result is 2·count − 1 characters, so the reserve always covers it.
  std::string text;
  text.reserve(count * 2);
  // Separators go only between bytes. For example, ByteList(3) is "1 1 1".
  for (size_t i = 0; i < count; ++i) text += i ? " 1" : "1";
  return text;
}

// Each parameterised case and the TEST_F below get a fresh folder holding their own trip library
// and undo state.
class GeotagCasesTest : public ::testing::TestWithParam<GeotagCase> {
 protected:
  void SetUp() override {
    // The folder name combines the pid, gtest's random seed and a per-process counter. This gives
    // every test in one process its own folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("kvtest-geotag-" + std::to_string(::getpid()) + "-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(counter_++));
    std::filesystem::create_directories(folder_);
    // The library is rebuilt by MakeTripLibrary in every SetUp, so no case sees another case's
    // writes.
    library_ = (folder_ / "library.sqlite").string();
    MakeTripLibrary(library_);
  }
  // The journal lives under folder_/state, so removing the folder also discards every run a test
  // recorded.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Runs kvctl with empty stdin. The library path and the state home are pointed into the test
  // folder, so the user's own library and journal are never touched.
  Result Geotag(std::vector<std::string> args) {
    return RunKvctl(
        args, "",
        {{"KVCONFIG_LIBRARY", library_}, {"XDG_STATE_HOME", (folder_ / "state").string()}});
  }

  std::filesystem::path folder_;
  std::string library_;
  // Shared by every fixture instance through `static inline`. It increments once per SetUp.
  static inline int counter_ = 0;
};

TEST_P(GeotagCasesTest, TagsOrSaysWhyNot) {
  const GeotagCase& c = GetParam();
  const std::string photo = (folder_ / c.file).string();
  // The photo's name as kvctl is expected to print it. The output is searched for this escaped
  // form, so names holding control bytes are matched without raw bytes ever appearing.
  const std::string shown = EscapedText(photo);
  std::map<std::string, std::string> exif = c.exif;
  // The maker note goes into a copy of the case's tags, leaving the shared kCases entry unchanged.
  if (c.makerNoteBytes) exif["Exif.Photo.MakerNote"] = ByteList(c.makerNoteBytes);
  ASSERT_TRUE(MakePhoto(photo, exif));
  if (c.makerNoteBytes) {
    // A file larger than the note shows the note was really embedded and not dropped by MakePhoto.
    ASSERT_GT(std::filesystem::file_size(photo), c.makerNoteBytes);
  }
  if (c.readOnly) {
    // Applied before `before` is taken, so the untagged read-only case is compared against the
    // file exactly as kvctl met it.
    ASSERT_EQ(::chmod(photo.c_str(), 0444), 0);
  }
  const std::string before = Bytes(photo);
  std::vector<std::string> args = {"geotag"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  if (!c.gpx.empty()) {
    const std::string gpx = (folder_ / "track.gpx").string();
    // The temporary stream is flushed and closed at the end of this statement, before kvctl reads
    // the file.
    std::ofstream(gpx) << c.gpx;
    args.insert(args.end(), {"--gpx", gpx});
  }
  args.push_back(photo);

  // The dry run uses the same arguments plus --dry-run, so its listing describes exactly what the
  // real run will decide.
  const Result dry = Geotag(With(args, {"--dry-run"}));
  EXPECT_EQ(dry.status, 0) << dry.err;
  const Result run = Geotag(args);
  EXPECT_EQ(run.status, 0) << run.err;
  // One line per photo, and nothing in a name steers the terminal.
  EXPECT_EQ(std::count(dry.out.begin(), dry.out.end(), '\n'), 2) << dry.out;
  // All four streams are checked, so an escape byte printed on stderr also fails the case.
  for (const std::string& out : {dry.out, dry.err, run.out, run.err}) {
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
  }
  // The escaped name followed by a tab marks the start of the photo's field in the dry-run line.
  EXPECT_NE(dry.out.find(shown + "\t"), std::string::npos) << dry.out;
  EXPECT_NE(dry.out.find(c.dryRunHas), std::string::npos) << dry.out;
  // The run prints "photos" even for one; only the dry-run summary changes the word for one.
  const std::string summary = c.position ? "Tagged 1 photos, 0 left untagged, 0 failed.\n"
                                         : "Tagged 0 photos, 1 left untagged, 0 failed.\n";
  EXPECT_NE(run.out.find(summary), std::string::npos) << run.out;
  // Untagged cases stop here, so they need no exiftool and check only the listing and the
  // unchanged bytes.
  if (!c.position) {
    EXPECT_NE(dry.out.find(c.reason), std::string::npos) << dry.out;
    EXPECT_NE(run.out.find(shown + ": " + c.reason), std::string::npos) << run.out;
    EXPECT_EQ(Bytes(photo), before) << "an untagged photo is left as it was";
    return;
  }
  if (*c.runSays) {
    EXPECT_NE(run.out.find(shown + ": " + c.runSays), std::string::npos) << run.out;
  }
  // Every check below reads the written tags through exiftool. Everything above runs without it.
  KV_REQUIRE_TOOL(ExiftoolInstalled(), "exiftool");
  // raw.CR3 is written into raw.xmp: the extension is replaced, not appended.
  const bool sidecar = std::string(c.file).find(".CR3") != std::string::npos;
  std::string written = sidecar ? (folder_ / "raw.xmp").string() : photo;
  // The maker-note case moves the target to its own sidecar and also requires the photo to be
  // untouched.
  if (c.sidecarInstead) {
    written = (folder_ / c.sidecarInstead).string();
    EXPECT_EQ(Bytes(photo), before) << "the photo is left whole";
  }
  ASSERT_TRUE(std::filesystem::exists(written));
  // The eight values come back in this order and are used by index below, from 0 for latitude to 7
  // for the map datum.
  const std::vector<std::string> values =
      ExiftoolRead(written, {"GPSLatitude", "GPSLatitudeRef", "GPSLongitude", "GPSLongitudeRef",
                             "GPSAltitude", "GPSAltitudeRef", "GPSVersionID", "GPSMapDatum"});
  ASSERT_EQ(values.size(), 8u) << run.out;
  // Signed from the references, which XMP folds into the values.
  auto signedValue = [](const std::string& value, const std::string& ref, const char* negative) {
    const double magnitude = std::fabs(std::stod(value));
    // Either the reference letter or a negative value makes the result negative, so "33.903" with
    // "S" and "-33.903" both give -33.903.
    return ref == negative || std::stod(value) < 0 ? -magnitude : magnitude;
  };
  const double latitude = signedValue(values[0], values[1], "S");
  const double longitude = signedValue(values[2], values[3], "W");
  // Within a metre: 1e-5 degrees is 1.1 m north-south.
  EXPECT_NEAR(latitude, c.position->latitude, 5e-6) << c.legend;
  EXPECT_NEAR(longitude, c.position->longitude, 5e-6) << c.legend;
  if (c.position->altitude) {
    // A GPSAltitudeRef of "1" means below sea level. For example, 18 with ref "1" becomes -18.0,
    // matching SouthWest(30).
    const double altitude = (values[5] == "1" ? -1 : 1) * std::fabs(std::stod(values[4]));
    EXPECT_NEAR(altitude, *c.position->altitude, 0.05) << c.legend;
  } else {
    // ExiftoolRead reports an absent tag as "-". Both the altitude and its reference must be
    // absent, not written as zero.
    EXPECT_EQ(values[4], "-") << "no altitude made up";
    EXPECT_EQ(values[5], "-");
  }
  std::string version = values[6];  // "2 3 0 0" in EXIF, "2.3.0.0" in XMP
  std::replace(version.begin(), version.end(), '.', ' ');
  EXPECT_EQ(version, "2 3 0 0");
  EXPECT_EQ(values[7], "WGS-84");
  // Each kept tag is read back alone, so a missing tag shows up as a wrong count or value under
  // its own name.
  for (const auto& [tag, value] : c.kept) {
    const std::vector<std::string> read = ExiftoolRead(written, {tag});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], value) << tag;
  }
}

// Each kCases entry runs as its own test, named after its file.
INSTANTIATE_TEST_SUITE_P(Cases, GeotagCasesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GeotagCase>& info) {
                           std::string name = info.param.file;
                           // Non-alphanumeric characters become underscores, so
                           // "between-trips.jpg" becomes "between_trips_jpg". The control-byte
                           // name also turns into a name gtest accepts.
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
  // Trips 1 and 2 are exported from the library, so the GPX file and the library hold the same
  // fixes.
  const std::string gpx = (folder_ / "trips.gpx").string();
  const Result exported = Geotag({"library", "export-gpx", "1", "2", gpx});
  ASSERT_EQ(exported.status, 0) << exported.err;
  const std::string photo = (folder_ / "from-gpx.jpg").string();
  ASSERT_TRUE(MakePhoto(photo, {{"Exif.Photo.DateTimeOriginal", "2024:05:01 12:05:00"}}));
  const Result fromGpx =
      Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", "--gpx", gpx, photo});
  // Both runs are dry runs on the same photo at 12:05:00 UTC, which falls on trip 2's record 30.
  const Result fromLibrary = Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", photo});
  ASSERT_EQ(fromGpx.status, 0) << fromGpx.err;
  // The same line but for the trip's label: the file's second track, the library's trip 2.
  EXPECT_NE(fromGpx.out.find("\t-33.9030000\t-70.6030000\t-18.0 m\n"), std::string::npos)
      << fromGpx.out;
  EXPECT_NE(fromLibrary.out.find("\t-33.9030000\t-70.6030000\t-18.0 m\n"), std::string::npos)
      << fromLibrary.out;
  // A --gpx file that does not exist makes the whole command fail with status 1.
  EXPECT_EQ(Geotag({"geotag", "--gpx", (folder_ / "missing.gpx").string(), photo}).status, 1);
}

}  // namespace
}  // namespace kv::test
