// The one file writer: a target holds its old contents or the whole new file, never a part.
#include "link/export_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "export/export_test_support.h"
#include "link/recording_feedback.h"
#include "support/small_disk.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The old text is 6000 bytes and the new one 20000: the 8k disk and the 10000-byte file limit
// below each hold the old size but not the new one.
const std::string kOld(6000, 'o');
const std::string kNew(20000, 'n');

void Put(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Wraps a fixed text in the stream callback that WriteExportFile takes.
FileResult WriteText(const std::string& path, const std::string& text,
                     const FileWriteOptions& options = {}) {
  return WriteExportFile(
      path, [&](std::ostream& out) { out << text; }, options);
}

// Nothing but the named files: no temporary file was left behind.
std::vector<std::string> Names(const std::string& folder) {
  // Sorted so the listing can be compared as a vector; directory_iterator never yields "." or
  // "..".
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ExportFile, AFullDiskKeepsTheOldFile) {
  test::SmallDisk disk("8k");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const std::string path = disk.File("old.csv");
  Put(path, kOld);
  // The old 6000 bytes fit on the 8k tmpfs but the new 20000 do not, so the write runs out of
  // space partway through.
  const FileResult result = WriteText(path, kNew);
  EXPECT_FALSE(result);
  // The reason is the path followed by the system's text for ENOSPC.
  EXPECT_EQ(result.reason, path + ": No space left on device");
  EXPECT_EQ(test::ReadWhole(path), kOld);
  // Only old.csv remains, so the partly written new file was removed.
  EXPECT_EQ(Names(disk.Path()), std::vector<std::string>{"old.csv"});
}

TEST(ExportFile, ReplacesTheOldFileWholeWhenThereIsRoom) {
  test::SmallDisk disk("64k");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const std::string path = disk.File("old.csv");
  Put(path, kOld);
  ::chmod(path.c_str(), 0640);
  EXPECT_TRUE(WriteText(path, kNew));
  EXPECT_EQ(test::ReadWhole(path), kNew);
  // The new file keeps the 0640 mode that was set on the old file before the write.
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0640));
  EXPECT_EQ(Names(disk.Path()), std::vector<std::string>{"old.csv"});
}

TEST(ExportFile, AFileSizeLimitKeepsTheOldFile) {
  test::ScratchDir dir("file-size-limit");
  const std::string path = dir.File("old.csv");
  Put(path, kOld);
  // In a child: the limit and the ignored SIGXFSZ make the write fail with EFBIG.
  const pid_t child = ::fork();
  // Runs only in the child. It reports through its exit code, since a failed EXPECT in the child
  // would not reach the parent, and it ends with _exit so it never returns into the test runner.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // 10000 bytes lies between the old size and the new one, so only the new file goes over the
    // limit.
    rlimit limit{10000, 10000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const FileResult result = WriteText(path, kNew);
    ::_exit(!result && result.reason == path + ": File too large" ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(test::ReadWhole(path), kOld);
  EXPECT_EQ(Names(fs::path(path).parent_path()), std::vector<std::string>{"old.csv"});
}

TEST(ExportFile, ACancelledWriteKeepsTheOldFile) {
  test::ScratchDir dir("cancelled");
  const std::string path = dir.File("old.kml");
  Put(path, kOld);
  RecordingFeedback feedback;
  // The cancellation is set before the write starts, so none of the 200000 bytes may reach the
  // target.
  feedback.cancelled = true;
  const FileResult result = WriteExportFile(
      path, [&](std::ostream& out) { out << std::string(200000, 'k'); }, CancelledBy(feedback));
  EXPECT_FALSE(result);
  EXPECT_EQ(test::ReadWhole(path), kOld);
  EXPECT_EQ(Names(fs::path(path).parent_path()), std::vector<std::string>{"old.kml"});
}

TEST(ExportFile, ALinkKeepsPointingAtTheNewFile) {
  test::ScratchDir dir("link");
  Put(dir.File("real.gpx"), kOld);
  // The relative target "real.gpx" resolves within the link's own folder.
  fs::create_symlink("real.gpx", dir.File("link.gpx"));
  EXPECT_TRUE(WriteText(dir.File("link.gpx"), kNew));
  // The link is still a link, and the new contents went to the file it points at.
  EXPECT_TRUE(fs::is_symlink(dir.File("link.gpx")));
  EXPECT_EQ(test::ReadWhole(dir.File("real.gpx")), kNew);
}

TEST(ExportFile, DevicesAndFifosAreWrittenDirectly) {
  // Every write to /dev/full fails with ENOSPC; the later check that it is still a character
  // device shows it was written in place and not replaced.
  const FileResult full = WriteText("/dev/full", kNew);
  EXPECT_FALSE(full);
  EXPECT_EQ(full.reason, "/dev/full: No space left on device");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  test::ScratchDir dir("fifo");
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO for writing blocks until a reader opens it, so the reader runs on its own
  // thread and is joined before the comparison.
  std::thread reader([&] { received = test::ReadWhole(fifo); });
  EXPECT_TRUE(WriteText(fifo, kNew));
  reader.join();
  EXPECT_EQ(received, kNew);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(ExportFile, OutputPathsAreCheckedBeforeAnyWork) {
  test::ScratchDir dir("check");
  Put(dir.File("plain"), "x");
  struct Case {
    std::string path;
    std::string reason;  // empty: writable
  };
  const Case cases[] = {
      {dir.File("new.kml"), ""},
      {dir.File("plain"), ""},
      {"/dev/null", ""},
      {dir.File("no-such-folder/x.csv"),
       dir.File("no-such-folder/x.csv") + ": No such file or directory"},
      {dir.File("plain/x.csv"), dir.File("plain/x.csv") + ": Not a directory"},
      {dir.File(""), dir.File("") + ": Is a directory"},
      {"/proc/version/x", "/proc/version/x: Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const FileResult result = CheckOutputPath(c.path);
    EXPECT_EQ(result.ok, c.reason.empty());
    EXPECT_EQ(result.reason, c.reason);
  }
  // Checking a path that does not exist must not create the file.
  EXPECT_FALSE(fs::exists(dir.File("new.kml")));
}

}  // namespace
}  // namespace kv
