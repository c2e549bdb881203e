// Raw track files: the import's checks, the import's exchanges, the export and its failures.
#include "export/raw_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "protocol/memory.h"
#include "protocol/sim_fixture.h"

namespace kv {
namespace {

using testing::Bytes;
using testing::SimSession;

namespace fs = std::filesystem;

// A temporary folder removed with the test.
struct TempDir {
  // mkdtemp replaces the Xs in the array in place; the result is copied into `path` before
  // `pattern` goes out of scope.
  TempDir() {
    char pattern[] = "/tmp/kvtest-raw-XXXXXX";
    path = ::mkdtemp(pattern);
  }
  // Removes the folder and every file a test wrote into it.
  ~TempDir() { fs::remove_all(path); }
  std::string File(const std::string& name) const { return path + "/" + name; }
  std::string path;
};

// The temporary stream is flushed and closed at the end of the statement; a write failure is not
// reported.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Stream-buffer iterators read every byte unchanged, whitespace included; a file that cannot be
// opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A block with no points whose trailer bytes 0..30 add up to 0x1C5: marker 0xBB, 0xFF,
// pointCount 0, distance 11, the rest zero. Its checksum is 0x45.
std::vector<uint8_t> EmptyTrackFile() {
  // Starts from 0xFF everywhere, the same as an erased area, so only the trailer carries data.
  std::vector<uint8_t> block(kTrackBlockSize, 0xFF);
  std::fill(block.begin() + kTrailerOffset, block.begin() + kTrailerOffset + 32, 0);
  block[kTrailerOffset] = 0xBB;
  block[kTrailerOffset + 1] = 0xFF;
  block[kTrailerOffset + 4] = 11;
  // The 7-bit checksum: 0xBB + 0xFF + 11 = 0x1C5, whose low byte 0xC5 with bit 7 cleared is 0x45.
  block[kTrailerOffset + 31] = 0x45;
  return block;
}

// Recomputes the checksum after changing the count, so the file's only fault is the point count
// itself.
void SetPointCount(std::vector<uint8_t>& block, uint16_t count) {
  WriteU16(&block[kTrailerOffset + 2], count);
  block[kTrailerOffset + 31] = TrailerChecksum(&block[kTrailerOffset]);
}

// `spoil` damages a copy of the valid empty file; `message` is the one refusal text expected.
struct RefusalCase {
  const char* legend;
  std::function<void(std::vector<uint8_t>&)> spoil;
  std::string message;
};

class RawImportRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RawImportRefusalTest, RefusesTheFileWithoutTouchingTheUnitOrTheImage) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  TempDir dir;
  auto file = EmptyTrackFile();
  GetParam().spoil(file);
  WriteFile(dir.File("track.bin"), file);
  // The host's track image is copied here, so the check after the import can show that a refused
  // file changed nothing.
  const auto imageBefore = s.state.trackImage;

  EXPECT_FALSE(ImportRawTrack(s.state, 1, dir.File("track.bin"), s.feedback));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{GetParam().message});
  // The checks run before anything is sent, so the unit receives no erase and no write.
  EXPECT_TRUE(s.sim.Requests().empty());
  EXPECT_EQ(s.state.trackImage, imageBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RawImportRefusalTest,
    ::testing::Values(
        RefusalCase{"OneByteShort", [](auto& f) { f.pop_back(); }, "Wrong file format."},
        RefusalCase{"OneByteLong", [](auto& f) { f.push_back(0); }, "Wrong file format."},
        RefusalCase{"NoMarker",
                    [](auto& f) {
                      // The checksum is recomputed over the changed marker, so the wrong marker
                      // alone causes the refusal.
                      f[kTrailerOffset] = 0xBA;
                      f[kTrailerOffset + 31] = TrailerChecksum(&f[kTrailerOffset]);
                    },
                    "Wrong file format."},
        RefusalCase{"ChecksumWithBit7", [](auto& f) { f[kTrailerOffset + 31] = 0xC5; },
                    "Wrong file format."},
        RefusalCase{"TooManyPoints", [](auto& f) { SetPointCount(f, 1001); }, "Failed to import."},
        RefusalCase{
            "PointNorthOfThePole",
            [](auto& f) {
              // The first point is in range, so the refusal comes from the second point, whose
              // latitude is one more than 900000000.
              SetPointCount(f, 2);
              WriteTrackPoint(f.data(), 0, TrackPoint{0, 250000000, 1215000000, 1000, 0, 0});
              WriteTrackPoint(f.data(), 1, TrackPoint{0, 900000001, 1215000000, 1000, 0, 0});
            },
            "Wrong file format."},
        RefusalCase{
            "PointWestOfTheDateLine",
            [](auto& f) {
              SetPointCount(f, 1);
              // Longitude one less than -1800000000; a single point is enough to refuse the file.
              WriteTrackPoint(f.data(), 0, TrackPoint{0, 250000000, -1800000001, 1000, 0, 0});
            },
            "Wrong file format."}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(RawImportTest, FileThatCannotBeOpenedNamesItsPath) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  // A file that cannot be opened is refused before anything is sent, and the message names its
  // path.
  EXPECT_FALSE(ImportRawTrack(s.state, 0, "/nonexistent/track.bin", s.feedback));
  EXPECT_EQ(s.feedback.messages,
            std::vector<std::string>{"Failed to open the file: /nonexistent/track.bin"});
  EXPECT_TRUE(s.sim.Requests().empty());
}

TEST(RawImportTest, EmptyTrackErasesTwiceAndWritesOnlyTheTrailer) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  TempDir dir;
  const auto file = EmptyTrackFile();
  WriteFile(dir.File("track.bin"), file);

  ASSERT_TRUE(ImportRawTrack(s.state, 1, dir.File("track.bin"), s.feedback));
  // The trailer write's header holds the address 0xFE80 as four little-endian bytes, then the
  // length 32 as two bytes.
  std::vector<uint8_t> trailer = Bytes({PID_SFM_WRITE, 0x80, 0xFE, 0, 0, 32, 0});
  trailer.insert(trailer.end(), file.begin() + kTrailerOffset, file.begin() + kTrailerOffset + 32);
  // With no points there are no point blocks: the erases, the bracket and the single trailer write
  // are all that is sent.
  const std::vector<std::vector<uint8_t>> expected = {
      Bytes({PID_SFM_ERASE, 3}), Bytes({PID_SFM_ERASE, 3}), Bytes({PID_SFM_WRITE_BEGIN}), trailer,
      Bytes({PID_SFM_WRITE_END})};
  EXPECT_EQ(s.sim.Requests(), expected);
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Successfully imported."});
  // After success the host's plan block 1 holds the file's bytes exactly.
  EXPECT_TRUE(std::equal(file.begin(), file.end(), s.state.PlanBlock(1)));
}

TEST(RawImportTest, ExportedTrackComesBackByteForByte) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  TempDir dir;
  ASSERT_TRUE(EnsureActiveTracks(s.state, s.feedback));
  // The unit's second active track is read straight from the simulated flash at 0x4000 to serve as
  // the reference.
  const auto recorded = s.sim.ReadFlash(0x4000, kTrackBlockSize);
  // A block that holds a real track keeps the round trip from passing on an empty area.
  ASSERT_TRUE(BlockHoldsTrack(recorded.data()));

  ASSERT_TRUE(ExportRawTrack(s.state, false, 1, dir.File(RawFileName(false, 1)), s.feedback));
  // File names count tracks from 1, so index 1 becomes "activeTrack2.bin".
  EXPECT_EQ(RawFileName(false, 1), "activeTrack2.bin");
  EXPECT_EQ(RawFileName(true, 0), "planTrack1.bin");
  EXPECT_EQ(ReadFile(dir.File("activeTrack2.bin")), recorded);

  ASSERT_TRUE(ImportRawTrack(s.state, 0, dir.File("activeTrack2.bin"), s.feedback));
  EXPECT_EQ(s.feedback.messages,
            (std::vector<std::string>{"Successfully saved", "Successfully imported."}));
  // What the upload writes (the points and the trailer) is the file's, unchanged.
  const uint32_t used = ReadTrailer(recorded.data()).pointCount * 16u;
  const auto planned = s.sim.ReadFlash(0x8000, kTrackBlockSize);
  // The area between the points and the trailer is not compared.
  EXPECT_TRUE(std::equal(recorded.begin(), recorded.begin() + used, planned.begin()));
  EXPECT_TRUE(std::equal(recorded.begin() + kTrailerOffset, recorded.begin() + kTrailerOffset + 32,
                         planned.begin() + kTrailerOffset));
}

TEST(RawExportTest, FileThatCannotBeCreatedFailsToSave) {
  // A default-constructed state with no unit connected is enough, since the export only writes a
  // file.
  DeviceState state;
  RecordingFeedback feedback;
  TempDir dir;
  const std::string path = dir.File("missing-folder/planTrack1.bin");
  EXPECT_FALSE(ExportRawTrack(state, true, 0, path, feedback));
  EXPECT_EQ(feedback.messages, std::vector<std::string>{"Failed to save"});
  // A failed open leaves no file behind.
  EXPECT_FALSE(fs::exists(path));
}

TEST(RawExportTest, FileThatCannotBeFullyWrittenIsRemoved) {
  TempDir dir;
  const std::string path = dir.File("activeTrack1.bin");
  // A child process whose files may not grow beyond 4096 bytes does the export.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, going past the limit makes the write fail instead of killing the
    // child.
    std::signal(SIGXFSZ, SIG_IGN);
    // 4096 bytes is well below a track block, which is at least kTrailerOffset + 32 bytes long, so
    // the export cannot finish.
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    DeviceState state;
    RecordingFeedback feedback;
    bool ok = ExportRawTrack(state, false, 0, path, feedback);
    bool told = feedback.messages == std::vector<std::string>{"Failed to save"};
    ::_exit(!ok && told ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The partly written file must have been removed by the export.
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace kv
