// The raw-file check on its own: the bytes decide, nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "export/raw_file.h"
#include "protocol/messages.h"
#include "protocol/records.h"

namespace kv {
namespace {

// A block of `points` points with a valid trailer.
std::vector<uint8_t> ValidFile(uint16_t points) {
  std::vector<uint8_t> file(kTrackBlockSize, 0xFF);
  file[kTrailerOffset] = kTrackMarker;
  WriteU16(&file[kTrailerOffset + 2], points);
  file[kTrailerOffset + 31] = TrailerChecksum(&file[kTrailerOffset]);
  return file;
}

struct CheckCase {
  const char* legend;
  std::function<std::vector<uint8_t>()> file;
  RawFileCheck expected;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.legend; }

class RawCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(RawCheckTest, JudgesTheBytes) {
  const auto file = GetParam().file();
  EXPECT_EQ(CheckRawTrack(file.data(), file.size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RawCheckTest,
    ::testing::Values(
        CheckCase{"NoPoints", [] { return ValidFile(0); }, RawFileCheck::Ok},
        CheckCase{"FullTrack", [] { return ValidFile(1000); }, RawFileCheck::Ok},
        CheckCase{"TooManyPoints", [] { return ValidFile(1001); }, RawFileCheck::TooManyPoints},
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
                    f[kTrailerOffset + 31] ^= 0x80;
                    return f;
                  },
                  RawFileCheck::WrongFormat},
        // A wrong marker is refused even with too many points: the format is judged first.
        CheckCase{"NoMarkerTooManyPoints",
                  [] {
                    auto f = ValidFile(2000);
                    f[kTrailerOffset] = 0xFF;
                    f[kTrailerOffset + 31] = TrailerChecksum(&f[kTrailerOffset]);
                    return f;
                  },
                  RawFileCheck::WrongFormat}),
    [](const auto& info) { return std::string(info.param.legend); });

TEST(RawCheckTest, NothingAtAllIsTheWrongFormat) {
  EXPECT_EQ(CheckRawTrack(nullptr, 0), RawFileCheck::WrongFormat);
}

}  // namespace
}  // namespace kv
