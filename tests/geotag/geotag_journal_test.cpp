// The write path and its journal under a power cut, two workers, the journal's bounds and
// order, and files that are not what their names say: each case a run of the built kvctl on
// photos made for it, the results read back byte for byte.
#include "geotag/geotag_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "backup/sha256.h"
#include "geotag/fix_sources.h"
#include "geotag/geotag_temp_file.h"
#include "geotag/geotag_write.h"
#include "geotag/photo_metadata.h"
#include "geotag_test_support.h"
#include "photo_maker.h"
#include "support/kvctl_run.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

std::string Sha256Of(const fs::path& path) {
  const std::string bytes = Slurp(path.string());
  return kv::Sha256Hex(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The photos of `folder` (hidden files aside) with the SHA-256 of their bytes, by name.
std::map<std::string, std::string> Photos(const fs::path& folder) {
  std::map<std::string, std::string> hashes;
  for (const auto& item : fs::directory_iterator(folder)) {
    const std::string name = item.path().filename().string();
    if (item.is_regular_file() && name[0] != '.') hashes[name] = Sha256Of(item.path());
  }
  return hashes;
}

size_t HiddenFiles(const fs::path& folder) {
  size_t count = 0;
  for (const auto& item : fs::directory_iterator(folder)) {
    count += item.path().filename().string()[0] == '.';
  }
  return count;
}

bool HasPosition(const fs::path& path) {
  PhotoMetadata metadata;
  std::string reason;
  return ReadPhotoMetadata(path.string(), &metadata, &reason) && metadata.hasPosition;
}

class GeotagJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kvtest-geotag-journal-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    library_ = (root_ / "library.sqlite").string();
    MakeTripLibrary(library_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // `count` photos a minute apart from 00:00:30 UTC through the Berlin night trip.
  void MakePhotos(const fs::path& folder, int count) {
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
      char name[32], taken[32];
      std::snprintf(name, sizeof name, "p%03d.jpg", i);
      std::snprintf(taken, sizeof taken, "2024:03:31 %02d:%02d:30", i / 60, i % 60);
      ASSERT_TRUE(MakePhoto((folder / name).string(), {{"Exif.Photo.DateTimeOriginal", taken}}));
    }
  }

  Result Geotag(const std::vector<std::string>& args, std::map<std::string, std::string> env = {}) {
    env.emplace("KVCONFIG_LIBRARY", library_);
    env.emplace("XDG_STATE_HOME", (root_ / "state").string());
    env.emplace("KVCONFIG_CONFIG", (root_ / "none.ini").string());
    return RunKvctl(args, "", env);
  }

  fs::path Journal() const { return root_ / "state" / "kvconfig" / "geotag"; }

  fs::path root_;
  std::string library_;
};

// A run killed at each step of its second batch: every photo is as it was or fully tagged, and
// an undo puts every byte back; a later run removes the hidden files left once they are old.
TEST_F(GeotagJournalTest, PowerCutAtEachStepOfABatch) {
  const fs::path pristine = root_ / "pristine";
  MakePhotos(pristine, 80);  // a batch of 64, then one of 16
  const auto before = Photos(pristine);
  for (const char* step : {"written", "journalled", "durable", "renaming", "renamed", "synced"}) {
    SCOPED_TRACE(step);
    const fs::path photos = root_ / step;
    fs::copy(pristine, photos);
    fs::remove_all(root_ / "state");
    const Result cut = Geotag({"geotag", "--time-zone", "+00:00", photos.string()},
                              {{"KVCONFIG_TEST_GEOTAG_KILL", std::string(step) + ":2"}});
    EXPECT_EQ(cut.status, -1) << "killed by SIGKILL\n" << cut.out << cut.err;

    const auto after = Photos(photos);
    ASSERT_EQ(after.size(), before.size());
    size_t tagged = 0;
    for (const auto& [name, hash] : after) {
      if (hash == before.at(name)) continue;
      EXPECT_TRUE(HasPosition(photos / name)) << name << " changed but not fully tagged";
      ++tagged;
    }
    const bool renamedAll = std::string(step) == "renamed" || std::string(step) == "synced";
    EXPECT_EQ(tagged, renamedAll ? 80u : std::string(step) == "renaming" ? 72u : 64u);
    EXPECT_EQ(HiddenFiles(photos), renamedAll ? 0u : 80u - tagged) << "the batch's new files";

    const Result undo = Geotag({"geotag", "--undo"});
    EXPECT_EQ(undo.status, 0) << undo.out << undo.err;
    EXPECT_EQ(Photos(photos), before);

    // The new files the cut left behind are removed once no run can still be writing them.
    EXPECT_EQ(RemoveLeftovers(photos.string(), std::time(nullptr)), 0u);
    EXPECT_EQ(RemoveLeftovers(photos.string(), std::time(nullptr) + kLeftoverAgeS + 1),
              renamedAll ? 0u : 80u - tagged);
    EXPECT_EQ(HiddenFiles(photos), 0u);
  }
}

TEST(GeotagTempFile, OnlyItsOwnNamesAreLeftovers) {
  for (const auto& [name, own] : std::vector<std::pair<std::string, bool>>{
           {".a.jpg.kvgeotag-0a1b2c3d", true},
           {".IMG 1.CR3.xmp.kvgeotag-zzzzzzzz", true},
           {"a.jpg.kvgeotag-0a1b2c3d", false},   // not hidden
           {".a.jpg.kvgeotag-0A1B2C3D", false},  // not our letters
           {".a.jpg.kvgeotag-0a1b2c3", false},   // too short
           {".a.jpg.0a1b2c3d", false},           // another program's
           {".kvgeotag-0a1b2c3d", false}}) {
    EXPECT_EQ(IsTempName(name), own) << name;
  }
}

// One thread or two: the same bytes in every file and the same listing.
TEST_F(GeotagJournalTest, TwoWorkersWriteWhatOneWrites) {
  MakePhotos(root_ / "one", 70);
  ASSERT_TRUE(MakePhoto((root_ / "one" / "raw.CR3").string(),
                        {{"Exif.Photo.DateTimeOriginal", "2024:03:31 00:10:00"}}));
  ASSERT_TRUE(MakePhoto((root_ / "one" / "late.jpg").string(),
                        {{"Exif.Photo.DateTimeOriginal", "2024:03:31 09:10:00"}}));
  fs::copy(root_ / "one", root_ / "two");
  std::map<std::string, Result> runs;
  for (const std::string workers : {"one", "two"}) {
    const std::string count = workers == "one" ? "1" : "2";
    const std::string folder = (root_ / workers).string();
    const Result dry = Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", folder},
                              {{"KVCONFIG_GEOTAG_WORKERS", count}});
    const Result run =
        Geotag({"geotag", "--time-zone", "+00:00", folder}, {{"KVCONFIG_GEOTAG_WORKERS", count}});
    EXPECT_EQ(run.status, 0) << run.err;
    auto same = [&](std::string text) {
      text = std::regex_replace(text, std::regex(folder), "FOLDER");
      return std::regex_replace(text, std::regex("--undo [0-9-]+"), "--undo RUN");
    };
    runs[workers] = {run.status, same(dry.out) + same(run.out), same(dry.err) + same(run.err)};
  }
  EXPECT_EQ(runs["one"].out, runs["two"].out);
  EXPECT_EQ(runs["one"].err, runs["two"].err);
  EXPECT_NE(runs["two"].out.find("Tagged 71 photos, 1 left untagged, 0 failed."), std::string::npos)
      << runs["two"].out;
  EXPECT_EQ(Photos(root_ / "one"), Photos(root_ / "two"));
  EXPECT_TRUE(fs::exists(root_ / "two" / "raw.xmp"));
}

// The dry run's last line counts what it would do, "photo" for one.
TEST_F(GeotagJournalTest, DryRunSaysWhatItWouldDo) {
  MakePhotos(root_ / "p", 3);
  ASSERT_TRUE(MakePhoto((root_ / "p" / "late.jpg").string(),
                        {{"Exif.Photo.DateTimeOriginal", "2024:03:31 09:10:00"}}));
  const Result many =
      Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", "-r", (root_ / "p").string()});
  EXPECT_NE(many.out.find("\nWould tag 3 photos, 1 would stay untagged.\n"), std::string::npos)
      << many.out;
  const Result one =
      Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", (root_ / "p" / "p000.jpg").string()});
  EXPECT_NE(one.out.find("\nWould tag 1 photo, 0 would stay untagged.\n"), std::string::npos)
      << one.out;
  // Nothing to undo: no hint, no run kept.
  const Result none =
      Geotag({"geotag", "--time-zone", "+00:00", (root_ / "p" / "late.jpg").string()});
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out.find("--undo"), std::string::npos) << none.out;
  size_t runs = 0;
  std::error_code error;
  for (const auto& item : fs::directory_iterator(Journal(), error)) runs += item.is_directory();
  EXPECT_EQ(runs, 0u);
}

// 21 runs keep the last 20; a size bound drops the oldest first; each drop is told by the run
// that made it; the sizes listed are the folders'; the undo takes the run of the highest
// sequence whatever the names say.
TEST_F(GeotagJournalTest, TheJournalKeepsItsBoundsAndOrder) {
  MakePhotos(root_ / "p", 1);
  const std::string photo = (root_ / "p" / "p000.jpg").string();
  std::vector<std::string> ids;
  for (int run = 0; run < 21; ++run) {
    const Result result = Geotag({"geotag", "--overwrite", "--time-zone", "+00:00", photo});
    ASSERT_EQ(result.status, 0) << result.err;
    std::smatch id;
    ASSERT_TRUE(std::regex_search(result.out, id, std::regex("--undo ([0-9-]+)")));
    ids.push_back(id[1]);
    if (run < 20) {
      EXPECT_EQ(result.out.find("was dropped"), std::string::npos) << result.out;
    }
    if (run == 20) {
      EXPECT_NE(result.out.find("Run " + ids[0] + " ("), std::string::npos) << result.out;
      EXPECT_NE(result.out.find("was dropped from the undo journal, which keeps the last 20 runs "
                                "within 2048 MB; it can no longer be undone."),
                std::string::npos)
          << result.out;
    }
  }
  std::vector<JournalRun> runs;
  {
    ::setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
    runs = ListJournalRuns();
    ::unsetenv("XDG_STATE_HOME");
  }
  ASSERT_EQ(runs.size(), 20u);
  for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].id, ids[i + 1]);

  // The sizes listed are what each folder holds.
  const Result listed = Geotag({"geotag", "--runs"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  uint64_t total = 0;
  for (const std::string& id : std::vector<std::string>(ids.begin() + 1, ids.end())) {
    uint64_t bytes = 0;
    for (const auto& item : fs::directory_iterator(Journal() / id)) bytes += fs::file_size(item);
    total += bytes;
    char size[32];
    std::snprintf(size, sizeof size, "%.1f MB", bytes / 1048576.0);
    EXPECT_NE(listed.out.find(id + "\t1 files replaced, 0 sidecars created\t" + size + "\n"),
              std::string::npos)
        << listed.out;
  }
  char all[32];
  std::snprintf(all, sizeof all, "%.1f MB", total / 1048576.0);
  EXPECT_NE(listed.out.find(std::string(all) +
                            " in 20 runs; the journal keeps the last 20 runs within 2048 MB."),
            std::string::npos)
      << listed.out;

  // A bound of 1 MB: a run of two large photos drops every older run, not itself.
  ASSERT_TRUE(MakePhoto((root_ / "p" / "big1.jpg").string(),
                        {{"Exif.Photo.DateTimeOriginal", "2024:03:31 00:20:00"}}, 2048, 1536));
  ASSERT_TRUE(MakePhoto((root_ / "p" / "big2.jpg").string(),
                        {{"Exif.Photo.DateTimeOriginal", "2024:03:31 00:21:00"}}, 2048, 1536));
  ASSERT_GT(fs::file_size(root_ / "p" / "big1.jpg") * 2, 1u << 20);
  const Result bounded = Geotag({"geotag", "--time-zone", "+00:00", (root_ / "p").string()},
                                {{"KVCONFIG_GEOTAG_JOURNAL_MB", "1"}});
  EXPECT_EQ(bounded.status, 0) << bounded.err;
  for (size_t i = 1; i < ids.size(); ++i) {
    EXPECT_NE(bounded.out.find("Run " + ids[i] + " ("), std::string::npos) << bounded.out;
  }
  EXPECT_NE(bounded.out.find("which keeps the last 20 runs within 1 MB"), std::string::npos);
  const Result one = Geotag({"geotag", "--runs"});
  EXPECT_NE(one.out.find(" in 1 runs;"), std::string::npos) << one.out;

  // A run named in the future (the clock was ahead, then set back) is older by its sequence.
  std::smatch id;
  ASSERT_TRUE(std::regex_search(bounded.out, id, std::regex("--undo ([0-9-]+)")));
  fs::rename(Journal() / id[1].str(), Journal() / "29991231-235959");
  const Result later = Geotag({"geotag", "--overwrite", "--time-zone", "+00:00", photo});
  ASSERT_TRUE(std::regex_search(later.out, id, std::regex("--undo ([0-9-]+)")));
  const Result undo = Geotag({"geotag", "--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_NE(undo.out.find("of run " + id[1].str() + "."), std::string::npos) << undo.out;
  const Result again = Geotag({"geotag", "--undo", id[1].str()});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "Run " + id[1].str() + " was undone already.\n");
  EXPECT_EQ(again.out, "");
}

// A line that cannot be read is named and skipped; every command goes on.
TEST_F(GeotagJournalTest, AnUnreadableJournalLineIsNamedAndSkipped) {
  MakePhotos(root_ / "p", 2);
  const Result first = Geotag({"geotag", "--time-zone", "+00:00", (root_ / "p").string()});
  ASSERT_EQ(first.status, 0) << first.err;
  std::smatch id;
  ASSERT_TRUE(std::regex_search(first.out, id, std::regex("--undo ([0-9-]+)")));
  const fs::path entries = Journal() / id[1].str() / "entries";
  { std::ofstream(entries, std::ios::app) << "R\t000001\t1\t2\t3\t4\t/x%zz.jpg\nR\tcut"; }
  const std::string named = entries.string() + ", line 3: cannot be read, skipped\n" +
                            entries.string() + ", line 4: cannot be read, skipped\n";

  const Result runs = Geotag({"geotag", "--runs"});
  EXPECT_EQ(runs.status, 0);
  EXPECT_EQ(runs.err, named);
  EXPECT_NE(runs.out.find("2 files replaced"), std::string::npos) << runs.out;
  EXPECT_EQ(
      Geotag({"geotag", "--overwrite", "--time-zone", "+00:00", (root_ / "p").string()}).status, 0);
  const Result undo = Geotag({"geotag", "--undo", id[1].str()});
  EXPECT_EQ(undo.err.rfind(named, 0), 0u) << undo.err;
}

// One run or undo at a time; a journal that cannot be kept says why, and nothing is written.
TEST_F(GeotagJournalTest, OneRunAtATimeAndAJournalThatCannotBeKept) {
  MakePhotos(root_ / "p", 1);
  const auto before = Photos(root_ / "p");
  fs::create_directories(Journal());
  const int held = ::open(Journal().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const std::string busy =
      "Another geotagging run or undo is under way; try again once it has finished.\n";
  const Result run = Geotag({"geotag", "--time-zone", "+00:00", (root_ / "p").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, busy);
  const Result undo = Geotag({"geotag", "--undo"});
  EXPECT_EQ(undo.status, 1);
  EXPECT_EQ(undo.err, busy);
  EXPECT_EQ(Geotag({"geotag", "--dry-run", "--time-zone", "+00:00", (root_ / "p").string()}).status,
            0)
      << "a dry run writes nothing and needs no lock";
  ::close(held);

  // The state folder is a file: the journal cannot be made.
  { std::ofstream((root_ / "statefile").string()) << "x"; }
  const Result blocked = Geotag({"geotag", "--time-zone", "+00:00", (root_ / "p").string()},
                                {{"XDG_STATE_HOME", (root_ / "statefile").string()}});
  EXPECT_EQ(blocked.status, 1);
  EXPECT_EQ(blocked.err, "The undo journal cannot be kept, so no photo was written: " +
                             (root_ / "statefile" / "kvconfig").string() + ": Not a directory\n");
  EXPECT_EQ(Photos(root_ / "p"), before);
}

// Sidecars: one that appears after planning is updated and put back by the undo; a name taken
// by something that is not a regular file is refused and never opened; a clock photo that is a
// FIFO is refused at once.
TEST_F(GeotagJournalTest, SidecarsAreDecidedWhenWritten) {
  const fs::path photos = root_ / "p";
  fs::create_directories(photos);
  ASSERT_TRUE(MakePhoto((photos / "A.CR3").string(),
                        {{"Exif.Photo.DateTimeOriginal", "2024:03:31 00:10:00"}}));
  GeotagOptions options;
  options.zone = *ParseCameraZone("+00:00");
  FixSet fixes;
  {
    Library library;
    LibraryFault fault;
    ASSERT_TRUE(library.Open(library_, Library::Check::Quick, &fault));
    ASSERT_TRUE(AddLibraryFixes(library, &fixes, &fault));
  }
  const PhotoPlan plan = PlanPhoto((photos / "A.CR3").string(), fixes, options);
  ASSERT_EQ(plan.outcome, PhotoPlan::Tag);
  ASSERT_FALSE(plan.sidecarExists);
  // An editor writes its sidecar between the plan and the write.
  const std::string editor =
      "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'>"
      "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
      "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:Rating='4'/></rdf:RDF></x:xmpmeta>"
      "<?xpacket end='w'?>";
  { std::ofstream((photos / "A.xmp").string()) << editor; }
  ::setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
  {
    GeotagJournal journal;
    std::string reason;
    ASSERT_EQ(journal.Open(&reason), JournalLock::Outcome::Taken) << reason;
    GeotagWriter writer(journal, 2);
    const std::vector<PhotoWrite> writes = writer.WriteBatch({&plan});
    ASSERT_EQ(writes[0].outcome, PhotoWrite::Written) << writes[0].reason;
    EXPECT_EQ(writes[0].kind, WriteTarget::ExistingSidecar);
  }
  const std::string updated = Slurp((photos / "A.xmp").string());
  EXPECT_NE(updated.find("Rating"), std::string::npos) << "the editor's sidecar kept whole";
  EXPECT_NE(updated.find("GPSLatitude"), std::string::npos) << updated;
  const UndoOutcome undo = UndoJournalRun("");
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(undo.status, UndoOutcome::Undone);
  EXPECT_EQ(undo.restored, 1u) << "journalled as replaced, put back";
  EXPECT_EQ(Slurp((photos / "A.xmp").string()), editor);

  // Names taken by what is not a regular file.
  fs::remove(photos / "A.xmp");
  ASSERT_EQ(::mkfifo((photos / "A.xmp").c_str(), 0600), 0);
  for (const char* name : {"B", "C", "D"}) {
    ASSERT_TRUE(MakePhoto((photos / (std::string(name) + ".CR3")).string(),
                          {{"Exif.Photo.DateTimeOriginal", "2024:03:31 00:10:00"}}));
  }
  fs::create_symlink("/dev/null", photos / "B.xmp");
  fs::create_symlink(photos / "gone.xmp", photos / "C.xmp");
  const Result run = Geotag({"geotag", "--time-zone", "+00:00", photos.string()});
  EXPECT_EQ(run.status, 1);
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_NE(run.err.find((photos / name).string() + ".CR3: cannot be written: " +
                           (photos / name).string() + ".xmp: not a regular file\n"),
              std::string::npos)
        << run.err;
  }
  EXPECT_TRUE(fs::is_fifo(photos / "A.xmp"));
  EXPECT_TRUE(fs::is_symlink(photos / "B.xmp"));
  EXPECT_FALSE(fs::exists(photos / "gone.xmp"));
  EXPECT_TRUE(fs::is_regular_file(photos / "D.xmp")) << "a new sidecar where none was";

  const Result clock =
      Geotag({"geotag", "--clock-photo", (photos / "A.xmp").string() + "=2024-03-31T00:10:00",
              photos.string()});
  EXPECT_EQ(clock.status, 1);
  EXPECT_EQ(clock.err, (photos / "A.xmp").string() + ": cannot be read: not a regular file\n");
}

}  // namespace
}  // namespace kv::test
