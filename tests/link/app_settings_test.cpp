// The settings file is only read: regular files of at most 64 KiB, and a file that cannot be
// used is reported rather than silently replaced by the built-in addresses.
#include "link/app_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace kv {
namespace {

namespace fs = std::filesystem;

class AppSettingsTest : public ::testing::Test {
 public:
  // SetUp runs before each test: mkdtemp replaces the XXXXXX in `pattern` in place, so it must be
  // a writable array and not a literal, and the ASSERT stops the test if no folder was made.
  // Unsetting both URL variables keeps values from the environment out of every expectation below.
  void SetUp() override {
    char pattern[] = "/tmp/kvtest-settings-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ::unsetenv("KVCONFIG_PROBE_URL");
    ::unsetenv("KVCONFIG_PROJECT_URL");
  }
  // KVCONFIG_CONFIG is cleared so no later test reads a path inside the folder removed on the next
  // line.
  void TearDown() override {
    ::unsetenv("KVCONFIG_CONFIG");
    fs::remove_all(dir_);
  }
  // An empty name yields the folder with a trailing slash.
  std::string File(const std::string& name) const { return dir_ + "/" + name; }
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

TEST_F(AppSettingsTest, OnlyARegularSmallFileIsRead) {
  struct Case {
    const char* legend;
    std::function<std::string(AppSettingsTest&)> path;  // makes the file, returns its path
    std::string problem;                                // "{path}" stands for the path
  };
  // Every case below expects this built-in value, including those that report a problem, so a file
  // that cannot be used never changes the probe address.
  const std::string defaultProbe = "https://www.openstreetmap.org/";
  const Case cases[] = {
      {"no file: the built-in values", [](auto& t) { return t.File("missing.ini"); }, ""},
      {"a device", [](auto&) { return std::string("/dev/zero"); }, "{path}: not a regular file"},
      {"a folder", [](auto& t) { return t.Dir(); }, "{path}: not a regular file"},
      {"a FIFO, never waited on",
       [](auto& t) {
         ::mkfifo(t.File("fifo").c_str(), 0600);
         // The FIFO has no writer, so opening it to read would block and hang this case.
         return t.File("fifo");
       },
       "{path}: not a regular file"},
      {"above 64 KiB",
       [](auto& t) {
         // The file holds 22 bytes of valid setting plus 65536 '#', 65558 bytes in all, just past
         // the limit; the default probe expected afterwards shows that even its first line is
         // ignored.
         std::ofstream(t.File("big.ini")) << "probe_url=http://big/\n" << std::string(65536, '#');
         return t.File("big.ini");
       },
       "{path}: larger than 64 KiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    const std::string path = c.path(*this);
    ::setenv("KVCONFIG_CONFIG", path.c_str(), 1);
    std::string problem = c.problem;
    // Replaces the six-character "{path}" with the real path; an empty problem has no marker and
    // stays empty, meaning no problem is expected.
    if (auto at = problem.find("{path}"); at != std::string::npos) problem.replace(at, 6, path);
    EXPECT_EQ(AppSettingsProblem(), problem);
    EXPECT_EQ(AppSetting(kSettingProbeUrl), defaultProbe);
  }
}

// The ';' and ',' inside the quotes must stay part of the value, while the leading ';' line, the
// section header and the spaces around '=' are all accepted.
TEST_F(AppSettingsTest, AQuotedValueMeansTheTextInsideTheQuotes) {
  std::ofstream(File("kvconfig.ini")) << "; kept comment\n[General]\n"
                                      << "probe_url=\"http://probe.test/?a=1;b=2,c\"\n"
                                      << "project_url = https://project.test/kv\n";
  ::setenv("KVCONFIG_CONFIG", File("kvconfig.ini").c_str(), 1);
  EXPECT_EQ(AppSettingsProblem(), "");
  EXPECT_EQ(AppSetting(kSettingProbeUrl), "http://probe.test/?a=1;b=2,c");
  // Adjacent string literals join at compile time, so the expected agent is the version followed
  // by project_url in parentheses.
  EXPECT_EQ(ProgramUserAgent(), "KVconfig/" KV_VERSION " (+https://project.test/kv)");
}

}  // namespace
}  // namespace kv
