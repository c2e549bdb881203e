// The export commands as the menus run them: what they check, ask, show and leave behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "export/exports.h"
#include "export_fixture.h"
#include "export_test_support.h"
#include "link/recording_feedback.h"

namespace kv {
namespace {

using ExportFn = bool (*)(DeviceState&, const ChooseSaveFile&, Feedback&);

// One export command as a menu runs it; logger separates the logger exports from the active-track
// ones.
struct Command {
  const char* name;
  ExportFn run;
  bool logger;
};

// Two active-track commands and four logger commands; the logger ones go through ExportLoggerIn
// with their format fixed.
const Command kCommands[] = {
    {"active-kml", ExportActiveTracksKml, false},
    {"active-gpx", ExportActiveTracksGpx, false},
    {"logger-kml", test::ExportLoggerIn<LoggerFormat::Kml>, true},
    {"logger-nmea", test::ExportLoggerIn<LoggerFormat::Nmea>, true},
    {"logger-csv", test::ExportLoggerIn<LoggerFormat::Csv>, true},
    {"logger-gpx", test::ExportLoggerIn<LoggerFormat::Gpx>, true},
};

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<LoggerRecord> ManyRecords(size_t count) {
  // These are count copies of the first fixture record, each 100 units (1e-5 degree) further north
  // than the one before, so no two points coincide.
  std::vector<LoggerRecord> records(count, test::FixtureLoggerRecords()[0]);
  for (size_t i = 0; i < count; ++i) records[i].latitude += static_cast<int32_t>(i * 100);
  return records;
}

TEST(ExportCommands, NothingToExportShowsNoDataWithoutAskingForAFile) {
  for (const Command& c : kCommands) {
    DeviceState state = test::FixtureState(0, false);
    // Both cases must stop before the save dialog: an empty logger, and active-track blocks that
    // hold no usable track.
    if (c.logger) {
      state.loggerRecordCount = 0;
    } else {
      // Slot 1 is marked but empty; slot 2 claims more points than a block holds.
      test::PutActiveTrack(state, 1, test::FixtureTrackPoints(), 0);
      TrackTrailer trailer = ReadTrailer(state.ActiveBlock(1));
      // 1001 is one more point than the 1000 a block may count, as the raw check test shows, so
      // this block counts as having no data.
      trailer.pointCount = 1001;
      WriteTrailer(state.ActiveBlock(1), trailer);
    }
    RecordingFeedback feedback;
    bool asked = false;
    // The dialog callback records whether it was asked. It must never be called, and "No data."
    // must be the only message.
    EXPECT_FALSE(c.run(
        state,
        [&](const SaveDialogOptions&) {
          asked = true;
          return "x";
        },
        feedback));
    EXPECT_FALSE(asked) << c.name;
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"No data."}) << c.name;
  }
}

TEST(ExportCommands, CancelledDialogDoesNothing) {
  for (const Command& c : kCommands) {
    DeviceState state = test::FixtureState(0, false);
    state.loggerRead = false;  // a cancelled export does not read the logger either
    RecordingFeedback feedback;
    // No feedback event may appear and loggerRead must stay false, so the logger is not read until
    // a file has been chosen.
    EXPECT_FALSE(c.run(state, SaveTo(""), feedback));
    EXPECT_TRUE(feedback.events.empty()) << c.name;
    EXPECT_FALSE(state.loggerRead);
  }
}

TEST(ExportCommands, SaveDialogsOfferTheirFormat) {
  const std::pair<ExportFn, SaveDialogOptions> cases[] = {
      {ExportActiveTracksKml, {"KML Files (*.kml)|*.kml", "kml", false}},
      {test::ExportLoggerIn<LoggerFormat::Kml>, {"KML Files (*.kml)|*.kml", "kml", true}},
      {test::ExportLoggerIn<LoggerFormat::Nmea>, {"Text Files (*.txt)|*.txt", "txt", true}},
      {test::ExportLoggerIn<LoggerFormat::Csv>, {"Text Files (*.csv)|*.csv", "csv", true}},
      {test::ExportLoggerIn<LoggerFormat::Gpx>, {"GPX Files (*.gpx)|*.gpx", "gpx", true}},
  };
  for (const auto& [run, expected] : cases) {
    DeviceState state = test::FixtureState(0, false);
    SaveDialogOptions asked;
    RecordingFeedback feedback;
    run(
        state,
        [&](const SaveDialogOptions& o) {
          // Only the options offered matter here; the export's result is ignored.
          asked = o;
          return "";
        },
        feedback);
    EXPECT_EQ(asked.filter, expected.filter);
    EXPECT_EQ(asked.defaultExtension, expected.defaultExtension);
    // clearFileName is set for the logger exports and not for the active-track KML.
    EXPECT_EQ(asked.clearFileName, expected.clearFileName);
  }
}

TEST(ExportCommands, LoggerExportsRunTheProgressBarEveryHundredRecords) {
  test::ScratchDir dir("progress");
  for (const Command& c : kCommands) {
    if (!c.logger) continue;
    DeviceState state = test::FixtureState(0, false);
    // With 250 records the progress moves every 100 records: 100/250 gives 40 and 200/250 gives
    // 80, then 100 at the end, after two opening zeros.
    test::PutLogger(state, ManyRecords(250));
    RecordingFeedback feedback;
    ASSERT_TRUE(c.run(state, SaveTo(dir.File(c.name)), feedback)) << c.name;
    EXPECT_EQ(feedback.progressValues, (std::vector<int>{0, 0, 40, 80, 100})) << c.name;
    // The order matters: the progress bar is shown before the busy cursor, and both are undone
    // before the success message.
    EXPECT_EQ(feedback.events,
              (std::vector<std::string>{"progress:show", "cursor:busy", "progress:hide",
                                        "cursor:default", "message:Successfully saved"}))
        << c.name;
  }
}

TEST(ExportCommands, UnreadableLoggerShowsTheFailureAndCreatesNoFile) {
  test::ScratchDir dir("unread");
  for (const Command& c : kCommands) {
    if (!c.logger) continue;
    DeviceState state = test::FixtureState(0, false);
    state.loggerRead = false;  // and no unit connected
    RecordingFeedback feedback;
    EXPECT_FALSE(c.run(state, SaveTo(dir.File(c.name)), feedback));
    ASSERT_FALSE(feedback.messages.empty());
    // The last message is the read failure. No file may be left, loggerRead stays false, the
    // progress bar is hidden and the cursor is back to normal.
    EXPECT_EQ(feedback.messages.back(), "Debug Msg: Fail to get data.") << c.name;
    EXPECT_FALSE(Exists(dir.File(c.name))) << c.name;
    EXPECT_FALSE(state.loggerRead);
    EXPECT_FALSE(feedback.progressVisible);
    EXPECT_FALSE(feedback.busy);
  }
}

TEST(ExportCommands, UnreadableActiveTracksShowTheFailure) {
  for (ExportFn run : {ExportActiveTracksKml, ExportActiveTracksGpx}) {
    DeviceState state = test::FixtureState(0, false);
    state.activeTracksRead = false;
    RecordingFeedback feedback;
    EXPECT_FALSE(run(state, SaveTo("unused"), feedback));
    ASSERT_FALSE(feedback.messages.empty());
    // Only the last message is checked.
    EXPECT_EQ(feedback.messages.back(), "Debug Msg: Fail to get Active Track data");
  }
}

TEST(ExportCommands, FileThatCannotBeCreatedFailsToSave) {
  test::ScratchDir dir("uncreatable");
  for (const Command& c : kCommands) {
    DeviceState state = test::FixtureState(0, false);
    RecordingFeedback feedback;
    // The folder does not exist, so creating the file fails. The only message is "Failed to save",
    // and the progress bar and cursor are restored.
    const std::string path = dir.File("missing-folder/out");
    EXPECT_FALSE(c.run(state, SaveTo(path), feedback));
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"Failed to save"}) << c.name;
    EXPECT_FALSE(feedback.progressVisible);
    EXPECT_FALSE(feedback.busy);
  }
}

TEST(ExportCommands, FullDeviceFailsToSaveAndIsLeftInPlace) {
  if (!Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const Command& c : kCommands) {
    DeviceState state = test::FixtureState(0, false);
    RecordingFeedback feedback;
    // Writes to /dev/full fail for lack of space, and the cleanup after a failed save must leave
    // the device node itself in place.
    EXPECT_FALSE(c.run(state, SaveTo("/dev/full"), feedback));
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"Failed to save"}) << c.name;
    EXPECT_TRUE(Exists("/dev/full"));
  }
}

// The disk fills up halfway through a large export: the partial file is removed. Runs in a
// child process, whose file size limit stands in for the full disk.
TEST(ExportCommands, PartlyWrittenFileIsRemoved) {
  test::ScratchDir dir("partial");
  for (const Command& c : kCommands) {
    if (!c.logger) continue;
    const std::string path = dir.File(c.name);
    // The file size limit is set in a child, so the test process keeps its own limits.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
      // child, so the export's failure path runs.
      std::signal(SIGXFSZ, SIG_IGN);
      // The limit is 200000 bytes; the test relies on 5000 records writing more than that in each
      // logger format.
      const rlimit limit{200000, 200000};
      setrlimit(RLIMIT_FSIZE, &limit);
      DeviceState state = test::FixtureState(0, false);
      test::PutLogger(state, ManyRecords(5000));
      RecordingFeedback feedback;
      const bool saved = c.run(state, SaveTo(path), feedback);
      const bool reported = feedback.messages == std::vector<std::string>{"Failed to save"};
      // _exit skips the child's copy of the test framework's exit handling. Status 0 means the
      // export failed and showed exactly "Failed to save".
      _exit(!saved && reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
    // The parent checks that no partial file is left at the path.
    EXPECT_FALSE(Exists(path)) << c.name;
  }
}

TEST(ExportCommands, OnlyPresentTracksBecomeFolders) {
  test::UseTestIconHost();
  test::ScratchDir dir("present");
  DeviceState state = test::FixtureState(0, false);  // slot 1 empty, slot 2 with points
  RecordingFeedback feedback;
  ASSERT_TRUE(ExportActiveTracksKml(state, SaveTo(dir.File("a.kml")), feedback));
  const std::string kml = test::ReadWhole(dir.File("a.kml"));
  // Only the slot that holds points becomes a named folder.
  EXPECT_NE(kml.find("<name>Active Track 2</name>"), std::string::npos);
  EXPECT_EQ(kml.find("<name>Active Track 1</name>"), std::string::npos);
  // The command reads the tracks again next time.
  state.activeTracksRead = false;
  // With no unit connected the second export fails and the flag stays false, so the earlier read
  // is not reused.
  EXPECT_FALSE(ExportActiveTracksKml(state, SaveTo(dir.File("b.kml")), feedback));
  EXPECT_FALSE(state.activeTracksRead);
}

TEST(ExportCommands, SinglePointIsTheStartPoint) {
  test::UseTestIconHost();
  test::ScratchDir dir("single");
  DeviceState state = test::FixtureState(0, false);
  test::PutLogger(state, {test::FixtureLoggerRecords()[0]});
  test::PutActiveTrack(state, 1, {test::FixtureTrackPoints()[0]}, 0);
  RecordingFeedback feedback;
  ASSERT_TRUE(ExportLogger(LoggerFormat::Kml, state, SaveTo(dir.File("l.kml")), feedback));
  ASSERT_TRUE(ExportActiveTracksKml(state, SaveTo(dir.File("a.kml")), feedback));
  for (const char* name : {"l.kml", "a.kml"}) {
    const std::string kml = test::ReadWhole(dir.File(name));
    // A one-point track gets a start placemark and no end placemark, in both the logger KML and
    // the active-track KML.
    EXPECT_NE(kml.find("#Start_Point</styleUrl>\n          <Point>"), std::string::npos) << name;
    EXPECT_EQ(kml.find("#End_Point</styleUrl>\n          <Point>"), std::string::npos) << name;
  }
  // A single point gives a distance of zero.
  EXPECT_NE(test::ReadWhole(dir.File("l.kml")).find("<td>0.000 KM</td>"), std::string::npos);
}

}  // namespace
}  // namespace kv
