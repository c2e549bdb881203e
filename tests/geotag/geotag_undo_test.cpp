// A dry run writes nothing, a run keeps each photo's modification time, and an undo puts every
// byte back and removes the sidecars the run created, leaving alone a photo changed since.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "backup/sha256.h"
#include "geotag_test_support.h"
#include "photo_maker.h"
#include "support/kvctl_run.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

// Checks kvctl geotag end to end on a fresh temporary tree: the fixture writes a two-trip library
// and four photos with one old modification time, and each test runs kvctl with that library and a
// state folder set through the environment. Results are judged by comparing maps of path to
// SHA-256 taken before and after, so any changed, added or removed file shows. Undo reads the
// journal a real run leaves under the state folder, so every undo here follows a run in the same
// test.
std::string Sha256Hex(const std::string& bytes) {
  return kv::Sha256Hex(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Every file under `folder` with the SHA-256 of its bytes.
std::map<std::string, std::string> Hashes(const fs::path& folder) {
  // A std::map keeps its keys sorted, so two maps compare equal only when they hold the same paths
  // with the same hashes.
  std::map<std::string, std::string> hashes;
  // Recursive, so day2 counts, and so does any sidecar a run creates there; that is how an equal
  // map after undo shows the sidecar gone.
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    if (item.is_regular_file())
      hashes[item.path().string()] = Sha256Hex(Slurp(item.path().string()));
  }
  return hashes;
}

int64_t ModifiedNs(const fs::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  // The return of stat is not checked, so a missing file gives 0; 1700000000 s and 123456789 ns
  // give 1700000000123456789.
  return static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

class GeotagUndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart, and remove_all clears whatever an
    // earlier crashed run left.
    root_ = fs::temp_directory_path() / ("kvtest-geotag-undo-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    photos_ = root_ / "photos";
    fs::create_directories(photos_ / "day2");
    library_ = (root_ / "library.sqlite").string();
    MakeTripLibrary(library_);
    const char* taken = "Exif.Photo.DateTimeOriginal";
    // Read at +00:00, a.jpg falls inside the Berlin trip (00:00 to 02:00 UTC), b.jpg between the
    // trips, and c.jpg and d.CR3 inside the trip from 12:00 to 12:10 UTC (61 records, 10 s apart).
    ASSERT_TRUE(MakePhoto((photos_ / "a.jpg").string(), {{taken, "2024:03:31 00:30:05"}}));
    ASSERT_TRUE(MakePhoto((photos_ / "b.jpg").string(), {{taken, "2024:04:15 12:00:00"}}));
    ASSERT_TRUE(MakePhoto((photos_ / "day2" / "c.jpg").string(), {{taken, "2024:05:01 12:05:00"}}));
    ASSERT_TRUE(MakePhoto((photos_ / "day2" / "d.CR3").string(), {{taken, "2024:05:01 12:06:00"}}));
    // An old modification time, as photos copied from a card have.
    for (const auto& item : fs::recursive_directory_iterator(photos_)) {
      if (!item.is_regular_file()) continue;
      // The first entry is the access time and the second the modification time; its nanoseconds
      // show whether a run kept the time exactly rather than to the second.
      const struct timespec times[2] = {{1700000000, 0}, {1700000000, 123456789}};
      ::utimensat(AT_FDCWD, item.path().c_str(), times, 0);
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  Result Geotag(const std::vector<std::string>& args) {
    // The state folder sits under root_, so each test starts with no journal and TearDown removes
    // it.
    return RunKvctl(
        args, "", {{"KVCONFIG_LIBRARY", library_}, {"XDG_STATE_HOME", (root_ / "state").string()}});
  }

  fs::path root_, photos_;
  std::string library_;
};

TEST_F(GeotagUndoTest, DryRunAndUndoLeaveEveryByte) {
  const auto before = Hashes(photos_);
  ASSERT_EQ(before.size(), 4u);

  const Result dry =
      Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", "-r", photos_.string()});
  EXPECT_EQ(dry.status, 0) << dry.err;
  // a, c and d are tagged; b has no fix.
  EXPECT_NE(dry.out.find("Would tag 3 photos, 1 would stay untagged.\n"), std::string::npos)
      << dry.out;
  EXPECT_EQ(Hashes(photos_), before);
  EXPECT_FALSE(fs::exists(root_ / "state" / "kvconfig" / "geotag")) << "a dry run keeps no journal";

  // Without -r only the folder's own photos.
  const Result flat = Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", photos_.string()});
  // Only a.jpg and b.jpg lie directly in photos_, so one is tagged and one is not.
  EXPECT_NE(flat.out.find("Would tag 1 photo, 1 would stay untagged.\n"), std::string::npos)
      << flat.out;

  const Result run = Geotag({"geotag", "--time-zone", "+00:00", "-r", photos_.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Tagged 3 photos, 1 left untagged, 0 failed.\n"), std::string::npos)
      << run.out;
  const auto after = Hashes(photos_);
  EXPECT_NE(after.at((photos_ / "a.jpg").string()), before.at((photos_ / "a.jpg").string()));
  EXPECT_EQ(after.at((photos_ / "b.jpg").string()), before.at((photos_ / "b.jpg").string()));
  // The raw file keeps its bytes; its tags go to the d.xmp sidecar checked next.
  EXPECT_EQ(after.at((photos_ / "day2" / "d.CR3").string()),
            before.at((photos_ / "day2" / "d.CR3").string()));
  EXPECT_TRUE(fs::exists(photos_ / "day2" / "d.xmp"));
  EXPECT_EQ(ModifiedNs(photos_ / "a.jpg"), 1700000000123456789) << "the modification time is kept";
  EXPECT_EQ(ModifiedNs(photos_ / "day2" / "c.jpg"), 1700000000123456789);

  const Result runs = Geotag({"geotag", "--runs"});
  EXPECT_EQ(runs.status, 0);
  // The two replaced files are a.jpg and c.jpg; the one sidecar is d.xmp.
  EXPECT_NE(runs.out.find("2 files replaced, 1 sidecars created"), std::string::npos) << runs.out;

  // The shell completes the run after --undo, and the options after it.
  const Result complete = Geotag({"--complete", "geotag", "--undo"});
  // rfind at position 0 tests for a prefix: the output must start with the run's name (the --runs
  // line up to its first tab) and then --dry-run.
  EXPECT_EQ(complete.out.rfind(runs.out.substr(0, runs.out.find('\t')) + "\n--dry-run\n", 0), 0u)
      << complete.out;

  const Result undo = Geotag({"geotag", "--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_NE(undo.out.find("Put back 2 files and removed 1 sidecars"), std::string::npos)
      << undo.out;
  // The whole map is equal, so d.xmp is gone too.
  EXPECT_EQ(Hashes(photos_), before);
  EXPECT_EQ(ModifiedNs(photos_ / "a.jpg"), 1700000000123456789);

  const Result again = Geotag({"geotag", "--undo"});
  // The first undo used up the only run, so a second one fails with status 1.
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("No geotagging run to undo"), std::string::npos) << again.err;
}

TEST_F(GeotagUndoTest, UndoLeavesAPhotoChangedSinceTheRunAlone) {
  const Result run = Geotag({"geotag", "--time-zone", "+00:00", (photos_ / "a.jpg").string(),
                             (photos_ / "day2" / "c.jpg").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Rewritten with no EXIF, a.jpg now differs from both its original and its tagged bytes.
  ASSERT_TRUE(MakePhoto((photos_ / "a.jpg").string(), {}));  // edited since
  const std::string edited = Sha256Hex(Slurp((photos_ / "a.jpg").string()));

  const Result undo = Geotag({"geotag", "--undo"});
  // Status 1 because a.jpg was left alone, while c.jpg was still put back.
  EXPECT_EQ(undo.status, 1);
  EXPECT_NE(undo.err.find((photos_ / "a.jpg").string() + ": changed since the run, left alone"),
            std::string::npos)
      << undo.err;
  EXPECT_NE(undo.out.find("Put back 1 files"), std::string::npos) << undo.out;
  EXPECT_EQ(Sha256Hex(Slurp((photos_ / "a.jpg").string())), edited);
}

// SIGINT ends the run after the batch being written: every photo is either as it was or fully
// tagged, the journal names exactly the ones written, and an undo puts them all back.
TEST_F(GeotagUndoTest, SigintEndsAfterTheCurrentPhotoWithTheJournalComplete) {
  const fs::path many = root_ / "many";
  fs::create_directories(many);
  // All 300 photos fall inside the Berlin trip, so each would be tagged if the run finished.
  for (int i = 0; i < 300; ++i) {
    ASSERT_TRUE(MakePhoto((many / ("p" + std::to_string(1000 + i) + ".jpg")).string(),
                          {{"Exif.Photo.DateTimeOriginal", "2024:03:31 00:30:05"}}, 640, 480));
  }
  const auto before = Hashes(many);
  const fs::path state = root_ / "state";
  KvctlProcess::Options options;
  // The stop comes while the second batch is being written: that batch ends whole, no later
  // one begins.
  options.env = {{"KVCONFIG_LIBRARY", library_},
                 {"XDG_STATE_HOME", state.string()},
                 {"KVCONFIG_TEST_GEOTAG_STOP", "written:2"}};
  KvctlProcess kvctl({"geotag", "--time-zone", "+00:00", many.string()}, options);
  const fs::path journalFolder = state / "kvconfig" / "geotag";
  auto entries = [&] {
    std::error_code error;
    // The error_code overload makes a missing journal folder yield an empty string instead of
    // throwing; the first run folder found is read.
    for (const auto& run : fs::directory_iterator(journalFolder, error)) {
      return Slurp((run.path() / "entries").string());
    }
    return std::string();
  };
  const int status = kvctl.Wait();
  // 130 is 128 plus SIGINT's number 2.
  EXPECT_EQ(status, 130) << kvctl.Err();
  EXPECT_NE(kvctl.Err().find("stopped by SIGINT"), std::string::npos) << kvctl.Err();

  const auto after = Hashes(many);
  const std::string journal = entries();
  size_t changed = 0;
  for (const auto& [path, hash] : after) {
    if (hash == before.at(path)) continue;
    ++changed;
    EXPECT_NE(journal.find(path), std::string::npos) << path << " changed but not journalled";
  }
  EXPECT_GT(changed, 0u);
  EXPECT_LT(changed, before.size());
  // Each changed photo is named, and the line count equals the changed count, so the journal names
  // no photo that was left unwritten; changed strictly between 0 and 300 shows the run stopped
  // partway.
  EXPECT_EQ(static_cast<size_t>(std::count(journal.begin(), journal.end(), '\n')), changed);

  const Result undo = Geotag({"geotag", "--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_EQ(Hashes(many), before);
}

TEST_F(GeotagUndoTest, BadInputIsOneLineAndTheRunGoesOn) {
  { std::ofstream((photos_ / "broken.jpg").string()) << "not a photo at all"; }
  const Result run = Geotag({"geotag", "--time-zone", "+00:00", photos_.string()});
  // One failure makes the status 1, yet a.jpg is still tagged and b.jpg counted untagged.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find((photos_ / "broken.jpg").string() + ": cannot be read"), std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("Tagged 1 photos, 1 left untagged, 1 failed.\n"), std::string::npos)
      << run.out;

  // Status 2 marks input rejected before any photo is read: a device path, an unknown zone name,
  // and --offset together with --clock-photo.
  EXPECT_EQ(Geotag({"geotag", "/dev/null"}).status, 2) << "not a regular file or folder";
  EXPECT_EQ(Geotag({"geotag", "--time-zone", "Mars/Olympus", photos_.string()}).status, 2);
  EXPECT_EQ(Geotag({"geotag", "--offset", "5", "--clock-photo", "x=2024-01-01T00:00:00",
                    photos_.string()})
                .status,
            2);
}

}  // namespace
}  // namespace kv::test
