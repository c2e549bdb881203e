// Reading the update server's version file and comparing versions.
#include "shell/version_file.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// One row of the table: the file's text and what reading it must give, with std::nullopt where no
// version or digest is expected; legend becomes the instance's name through the lambda at the end.
struct VersionCase {
  const char* legend;
  const char* text;
  std::optional<std::string> latest;
  std::optional<std::string> sha256;
};

class VersionFileTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionFileTest, Reads) {
  VersionFile file = ReadVersionFile(GetParam().text);
  EXPECT_EQ(file.latest, GetParam().latest);
  EXPECT_EQ(file.sha256, GetParam().sha256);
}

// A marker counts anywhere on a line unless the line starts with //, and only the first one is
// kept. A missing ] is accepted, V becomes v, and the version is cut to 31 characters. A digest
// counts only with 64 hex digits, and those are lowercased.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionFileTest,
    ::testing::Values(
        VersionCase{"Plain", "[latest version: v1.0.3]\r\n", "v1.0.3", std::nullopt},
        VersionCase{"CapitalV", "KVconfig\n[latest version: V2.1]\n", "v2.1", std::nullopt},
        VersionCase{"Commented", "// [latest version: v9.9]\n", std::nullopt, std::nullopt},
        VersionCase{"CommentThenReal", "//[latest version: v9]\nx [latest version: v1.2] y\n",
                    "v1.2", std::nullopt},
        VersionCase{"FirstCounts", "[latest version: v1]\n[latest version: v2]\n", "v1",
                    std::nullopt},
        VersionCase{"NoMarker", "hello\n", std::nullopt, std::nullopt},
        VersionCase{"NoBracket", "[latest version: v3.0", "v3.0", std::nullopt},
        VersionCase{"Long", "[latest version: v12345678901234567890123456789012345]",
                    "v123456789012345678901234567890", std::nullopt},
        VersionCase{"Digest",
                    "[latest version: v2]\n[sha256: "
                    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA]\n",
                    "v2", std::string(64, 'a')},
        VersionCase{"ShortDigest", "[latest version: v2]\n[sha256: abcd]\n", "v2", std::nullopt},
        VersionCase{"CommentedDigest",
                    "[latest version: v2]\n// [sha256: "
                    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa]\n",
                    "v2", std::nullopt}),
    [](const auto& info) { return std::string(info.param.legend); });

// Here 254 x characters fill one piece, so the marker starts the next piece and is found.
TEST(VersionFileTest, LinesAreReadInPiecesOf254Characters) {
  std::string text(254, 'x');
  text += "[latest version: v5]\n";
  EXPECT_EQ(ReadVersionFile(text).latest, "v5");
  // The // and 252 spaces fill a whole piece of 254, so the comment ends there and the marker in
  // the next piece is read.
  std::string comment = "//" + std::string(252, ' ') + "[latest version: v6]\n";
  EXPECT_EQ(ReadVersionFile(comment).latest, "v6");  // the comment ended with its piece
}

// Versions compare byte by byte, not as numbers. v1.0.10 is not newer than v1.0.9 because '1'
// sorts before '9', and a longer string with the same start is newer.
TEST(VersionCompareTest, ComparesBytes) {
  EXPECT_FALSE(IsNewerVersion("v1.0.10", "v1.0.9"));
  EXPECT_FALSE(IsNewerVersion("v1.0.9", "v1.0.9"));
  EXPECT_TRUE(IsNewerVersion("v1.1", "v1.0.9"));
  EXPECT_TRUE(IsNewerVersion("v1.0.9a", "v1.0.9"));
  EXPECT_TRUE(IsNewerVersion("v1", "v"));
  // Byte 0xC3 ranks above 'z' (0x7A) only when bytes compare as unsigned.
  EXPECT_TRUE(IsNewerVersion("v\xc3", "vz"));  // unsigned bytes
}

}  // namespace
}  // namespace kv
