// The raw-file check on its own: the bytes decide, nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "export/raw_file.h"
#include "protocol/messages.h"
#include "protocol/records.h"

namespace kv {
namespace {

// A file of `points` points whose point `index` lies at `latitude`, `longitude` (x 1e7).
std::vector<uint8_t> FileWithPoint(uint16_t points, size_t index, int32_t latitude,
                                   int32_t longitude) {
  // The block is filled with 0xFF and given a trailer that claims `points` points. The checksum is
  // computed from the trailer before the point at `index` is written.
  std::vector<uint8_t> file(kTrackBlockSize, 0xFF);
  file[kTrailerOffset] = kTrackMarker;
  WriteU16(&file[kTrailerOffset + 2], points);
  file[kTrailerOffset + 31] = TrailerChecksum(&file[kTrailerOffset]);
  WriteTrackPoint(file.data(), index, TrackPoint{0x28000000u, latitude, longitude, 1000, 0xFF, 0});
  return file;
}

// A block of `points` points with a valid trailer.
std::vector<uint8_t> ValidFile(uint16_t points) {
  // Marker, count and checksum are the only bytes that differ from 0xFF.
  std::vector<uint8_t> file(kTrackBlockSize, 0xFF);
  file[kTrailerOffset] = kTrackMarker;
  WriteU16(&file[kTrailerOffset + 2], points);
  file[kTrailerOffset + 31] = TrailerChecksum(&file[kTrailerOffset]);
  return file;
}

// legend names each case in the test output, through PrintTo and the name generator below; file
// builds a fresh block for each run.
struct CheckCase {
  const char* legend;
  std::function<std::vector<uint8_t>()> file;
  RawFileCheck expected;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.legend; }

class RawCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(RawCheckTest, JudgesTheBytes) {
  const auto file = GetParam().file();
  // Only the bytes and their length are handed to CheckRawTrack.
  EXPECT_EQ(CheckRawTrack(file.data(), file.size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RawCheckTest,
    ::testing::Values(
        CheckCase{"NoPoints", [] { return ValidFile(0); }, RawFileCheck::Ok},
        CheckCase{"FullTrack", [] { return ValidFile(1000); }, RawFileCheck::Ok},
        CheckCase{"TooManyPoints", [] { return ValidFile(1001); }, RawFileCheck::TooManyPoints},
        CheckCase{"PointsOnTheEdgeOfTheGlobe",
                  [] {
                    // Both corners of the range are accepted: latitude +90 with longitude -180,
                    // then -90 with +180.
                    auto f = FileWithPoint(2, 0, 900000000, -1800000000);
                    WriteTrackPoint(f.data(), 1, TrackPoint{0, -900000000, 1800000000, 0, 0, 0});
                    return f;
                  },
                  RawFileCheck::Ok},
        CheckCase{"LatitudeBeyond90", [] { return FileWithPoint(3, 2, 900000001, 0); },
                  RawFileCheck::WrongFormat},
        CheckCase{"LongitudeBeyond180", [] { return FileWithPoint(3, 0, 0, -1800000001); },
                  RawFileCheck::WrongFormat},
        // Only the points the trailer counts are judged.
        CheckCase{"BeyondTheCountedPoints", [] { return FileWithPoint(3, 3, 2000000000, 0); },
                  RawFileCheck::Ok},
        CheckCase{"Empty", [] { return std::vector<uint8_t>(); }, RawFileCheck::WrongFormat},
        CheckCase{"OneByteShort",
                  [] {
                    auto f = ValidFile(3);
                    f.pop_back();
                    return f;
                  },
                  RawFileCheck::WrongFormat},
        CheckCase{"ChecksumOff",
                  [] {
                    auto f = ValidFile(3);
                    // Flipping only the checksum's top bit is enough to make it the wrong format.
                    f[kTrailerOffset + 31] ^= 0x80;
                    return f;
                  },
                  RawFileCheck::WrongFormat},
        // A wrong marker is refused even with too many points: the format is judged first.
        CheckCase{"NoMarkerTooManyPoints",
                  [] {
                    // 2000 points with the marker erased and the checksum recomputed, so the
                    // marker is the only thing wrong.
                    auto f = ValidFile(2000);
                    f[kTrailerOffset] = 0xFF;
                    f[kTrailerOffset + 31] = TrailerChecksum(&f[kTrailerOffset]);
                    return f;
                  },
                  RawFileCheck::WrongFormat}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(RawCheckTest, NothingAtAllIsTheWrongFormat) {
  // A null pointer with length 0 is the wrong format too.
  EXPECT_EQ(CheckRawTrack(nullptr, 0), RawFileCheck::WrongFormat);
}

}  // namespace
}  // namespace kv
