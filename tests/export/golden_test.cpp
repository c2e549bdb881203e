// Every export of the fixture, byte for byte against the files in tests/data/export.
// KV_UPDATE_GOLDEN=1 rewrites the expected files (review the difference before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "export/exports.h"
#include "export_fixture.h"
#include "export_test_support.h"
#include "link/recording_feedback.h"

namespace kv {
namespace {

using ExportFn = bool (*)(DeviceState&, const ChooseSaveFile&, Feedback&);

// One golden file: its name serves both as the scratch output and as the expected file under the
// test data folder, and timeZone and miles choose the fixture state it is written from.
struct GoldenCase {
  const char* file;
  ExportFn run;
  int timeZone;
  bool miles;
};

// Zones -1 and 16 and both units are spread across the cases, so the same data is written under
// more than one setting; the logger formats go through ExportLoggerIn to fit ExportFn.
const GoldenCase kCases[] = {
    {"active_km.kml", ExportActiveTracksKml, -1, false},
    {"active_mile.kml", ExportActiveTracksKml, 16, true},
    {"logger_km.kml", test::ExportLoggerIn<LoggerFormat::Kml>, 16, false},
    {"logger_mile.kml", test::ExportLoggerIn<LoggerFormat::Kml>, -1, true},
    {"logger.txt", test::ExportLoggerIn<LoggerFormat::Nmea>, 16, false},
    {"logger.csv", test::ExportLoggerIn<LoggerFormat::Csv>, 16, false},
    {"active.gpx", ExportActiveTracksGpx, 16, false},
    {"logger.gpx", test::ExportLoggerIn<LoggerFormat::Gpx>, 16, false},
};

class GoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, MatchesTheExpectedFile) {
  const GoldenCase& c = GetParam();
  // Set before the export so the icon links in the output do not depend on the user's settings
  // file.
  test::UseTestIconHost();
  // Each case writes into its own folder named after its file.
  test::ScratchDir dir(std::string("golden-") + c.file);
  DeviceState state = test::FixtureState(c.timeZone, c.miles);
  RecordingFeedback feedback;
  ASSERT_TRUE(c.run(state, SaveTo(dir.File(c.file)), feedback));
  EXPECT_EQ(feedback.messages, std::vector<std::string>{"Successfully saved"});

  const std::string written = test::ReadWhole(dir.File(c.file));
  // Any value of KV_UPDATE_GOLDEN, even 0, rewrites the expected file first, so the comparison
  // below then passes by construction.
  if (std::getenv("KV_UPDATE_GOLDEN")) {
    std::ofstream(test::DataPath(c.file), std::ios::binary) << written;
  }
  EXPECT_EQ(written, test::ReadWhole(test::DataPath(c.file)));
}

INSTANTIATE_TEST_SUITE_P(Exports, GoldenTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           // Test names allow only letters, digits and underscores: active_km.kml
                           // becomes active_km_kml.
                           std::string name = info.param.file;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(GoldenFiles, LineEndsAsEachFormatWants) {
  const std::string kml = test::ReadWhole(test::DataPath("logger_km.kml"));
  // KML uses bare line feeds and ends at the closing tag with no final newline, while the NMEA
  // text and the CSV end every line with CR LF.
  EXPECT_EQ(kml.find('\r'), std::string::npos);
  EXPECT_TRUE(kml.ends_with("\n</kml>"));
  for (const char* name : {"logger.txt", "logger.csv"}) {
    const std::string text = test::ReadWhole(test::DataPath(name));
    EXPECT_TRUE(text.ends_with("\r\n")) << name;
    size_t lineFeeds = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++lineFeeds;
        EXPECT_EQ(text[i - 1], '\r') << name << " at " << i;
      }
    }
    // Keeps a nearly empty file from passing the CR LF check.
    EXPECT_GT(lineFeeds, 2u);
  }
}

}  // namespace
}  // namespace kv
