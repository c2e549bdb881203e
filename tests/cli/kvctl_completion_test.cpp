// kvctl --version, and what kvctl --complete offers the shell after the words typed so far.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "support/kvctl_run.h"

namespace kv {
namespace {

using test::RunKvctl;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(KvctlCompletionTest, VersionNamesTheProjectVersion) {
  const test::Result r = RunKvctl({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(
      std::regex_match(r.out, std::regex("kvctl " KV_VERSION "( \\(git [0-9a-f]+(-dirty)?\\))?\n"
                                         "Licence: GPL-3\\.0-or-later .*\n")))
      << r.out;
  EXPECT_EQ(RunKvctl({"info", "--version"}).status, 2);  // an option of kvctl, not of a command
}

struct CompletionCase {
  std::vector<std::string> typed;
  std::vector<std::string> offered;  // in this order
};

class KvctlCompletion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(KvctlCompletion, OffersWhatMayFollow) {
  std::vector<std::string> args = {"--complete"};
  args.insert(args.end(), GetParam().typed.begin(), GetParam().typed.end());
  const test::Result r = RunKvctl(args);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Lines(r.out), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Words, KvctlCompletion,
    ::testing::Values(
        // A group: its commands' next words, then --help.
        CompletionCase{{"poi"}, {"delete", "set", "--help"}},
        // The logger and the library offer the same export formats.
        CompletionCase{
            {"logger"},
            {"delete", "export-csv", "export-gpx", "export-kml", "export-nmea", "trips", "--help"}},
        CompletionCase{{"library"},
                       {"check", "export-csv", "export-gpx", "export-kml", "export-nmea", "stats",
                        "totals", "trips", "--help"}},
        CompletionCase{{"tiles"}, {"clear", "import", "list", "remove", "stats", "--help"}},
        CompletionCase{{"tiles", "clear"}, {"--older-than", "--help"}},
        // A command: its own options, --port when it talks to the unit, --help.
        CompletionCase{{"settings", "--unit", "km"},
                       {"--language", "--timezone", "--unit", "--log-interval", "--log-min-speed",
                        "--user-name", "--port", "--help"}},
        CompletionCase{{"--port", "/dev/ttyACM0", "poi", "set"}, {"--port", "--help"}},
        CompletionCase{{"--port=/dev/ttyACM0", "poi", "set", "1"}, {"--port", "--help"}},
        // Where a value goes, nothing: the shell completes a file or a port name.
        CompletionCase{{"info", "--port"}, {}},
        // Unknown words lead nowhere.
        CompletionCase{{"nonsense"}, {}}));

TEST(KvctlCompletionTest, FirstWordIsEveryCommandGroupAndKvctlsOptions) {
  const std::vector<std::string> offered = Lines(RunKvctl({"--complete"}).out);
  for (const char* word : {"active", "agps", "info", "logger", "plan", "poi", "ports", "settings",
                           "tiles", "--port", "--help", "--version"}) {
    EXPECT_NE(std::find(offered.begin(), offered.end(), word), offered.end()) << word;
  }
  EXPECT_EQ(std::find(offered.begin(), offered.end(), "--complete"), offered.end());
}

}  // namespace
}  // namespace kv
