// kvctl and the library's file as the user's system has it: found through symbolic links
// anywhere in its path, read when it cannot be written, refused at once when it is no regular
// file, and a wait for another program holding it that a stop signal ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "library/library.h"
#include "protocol/sim_fixture.h"
#include "support/kvctl_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::KvctlProcess;
using test::Result;
using test::RunKvctl;

constexpr const char* kNoSettings = "/nonexistent/kvconfig.ini";

struct Folder {
  Folder() {
    char pattern[] = "/tmp/kvtest-cli-libfile-XXXXXX";
    dir = ::mkdtemp(pattern);
  }
  ~Folder() {
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_symlink()) ::chmod(entry.path().c_str(), 0755);
    }
    ::chmod(dir.c_str(), 0755);
    fs::remove_all(dir);
  }
  std::string dir;
};

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct LinkCase {
  const char* legend;
  // Makes the links under `dir`; returns the environment that names the library and the file
  // the library is then really written to.
  std::function<std::pair<std::map<std::string, std::string>, std::string>(const std::string&)>
      make;
};

class KvctlLibraryLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(KvctlLibraryLinkTest, TheLibraryIsUsedThroughTheLink) {
  testing::SimSession s;
  Folder folder;
  const auto [env, real] = GetParam().make(folder.dir);
  const Result sync = RunKvctl({"sync"}, s.sim.PortPath(), env);
  EXPECT_EQ(sync.status, 0) << sync.err;
  EXPECT_EQ(sync.out, "new records: 300, trips now: 2\n");
  const Result trips = RunKvctl({"library", "trips"}, "", env);
  EXPECT_EQ(trips.status, 0) << trips.err;
  EXPECT_EQ(Lines(trips.out), 2);
  EXPECT_EQ(RunKvctl({"logger", "delete"}, s.sim.PortPath(), env).out,
            "All 300 records are in the library\nSuccessfully deleted.\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real))) << real;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, KvctlLibraryLinkTest,
    ::testing::Values(
        LinkCase{"FolderIsALink",
                 [](const std::string& dir) {
                   fs::create_directories(dir + "/disk/kvconfig");
                   fs::create_directory_symlink(dir + "/disk", dir + "/data");
                   return std::make_pair(
                       std::map<std::string, std::string>{
                           {"KVCONFIG_LIBRARY", dir + "/data/kvconfig/library.sqlite"}},
                       dir + "/disk/kvconfig/library.sqlite");
                 }},
        LinkCase{"FileIsALink",
                 [](const std::string& dir) {
                   fs::create_directories(dir + "/disk");
                   fs::create_symlink(dir + "/disk/trips.sqlite", dir + "/library.sqlite");
                   return std::make_pair(
                       std::map<std::string, std::string>{
                           {"KVCONFIG_LIBRARY", dir + "/library.sqlite"}},
                       dir + "/disk/trips.sqlite");
                 }},
        // The library at its usual place under a home folder that is a link.
        LinkCase{"HomeIsALink",
                 [](const std::string& dir) {
                   fs::create_directories(dir + "/mnt/ann");
                   fs::create_directory_symlink(dir + "/mnt/ann", dir + "/ann");
                   return std::make_pair(
                       std::map<std::string, std::string>{{"KVCONFIG_LIBRARY", ""},
                                                          {"XDG_DATA_HOME", ""},
                                                          {"KVCONFIG_CONFIG", kNoSettings},
                                                          {"HOME", dir + "/ann"}},
                       dir + "/mnt/ann/.local/share/kvconfig/library.sqlite");
                 }}),
    [](const auto& info) { return std::string(info.param.legend); });

// Runs kvctl unable to write the library: as "nobody" when the tests run as root (who may
// write anything), else as the user the file and folder were made read-only for.
Result RunWithoutWriting(const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env) {
  KvctlProcess::Options options;
  options.env = env;
  if (::geteuid() == 0) options.uid = 65534;
  KvctlProcess kvctl(args, options);
  Result r;
  r.status = kvctl.Wait();
  r.out = kvctl.Out();
  r.err = kvctl.Err();
  return r;
}

struct ReadOnlyCase {
  const char* legend;
  mode_t folderMode;  // the library's folder; the file is 0444
};

class KvctlLibraryReadOnlyTest : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(KvctlLibraryReadOnlyTest, ReadingCommandsWorkAndASyncSaysWhy) {
  testing::SimSession s;
  Folder folder, outputs;
  const std::string path = folder.dir + "/library.sqlite";
  ASSERT_EQ(RunKvctl({"sync"}, s.sim.PortPath(), {{"KVCONFIG_LIBRARY", path}}).status, 0);
  ::chmod(path.c_str(), 0444);
  ::chmod(folder.dir.c_str(), GetParam().folderMode);
  ::chmod(outputs.dir.c_str(), 0777);
  // Another user may use the unit's port.
  ::chmod(s.sim.PortPath().c_str(), 0666);
  const std::map<std::string, std::string> env = {{"KVCONFIG_LIBRARY", path},
                                                  {"KVCONFIG_PORT", s.sim.PortPath()},
                                                  {"KVCONFIG_CONFIG", kNoSettings}};
  const std::string before = test::Slurp(path);

  Result r = RunWithoutWriting({"library", "trips"}, env);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out), 2);
  r = RunWithoutWriting({"library", "stats"}, env);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("records: 300\n"), std::string::npos) << r.out;
  r = RunWithoutWriting({"library", "export-gpx", "1", "2", outputs.dir + "/trips.gpx"}, env);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Successfully saved\n");
  r = RunWithoutWriting({"library", "check"}, env);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "The trip library is sound: " + path + "\n");

  s.sim.ClearRequests();
  r = RunWithoutWriting({"sync"}, env);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Failed to use the trip library: " + path +
                       "\nThe library is read-only: it can be read but not changed\n");
  EXPECT_TRUE(s.sim.Requests().empty());

  // The line before the erase reads the library too.
  r = RunWithoutWriting({"logger", "delete"}, env);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "All 300 records are in the library\nSuccessfully deleted.\n");
  EXPECT_EQ(test::Slurp(path), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, KvctlLibraryReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"FileAndFolderReadOnly", 0555},
                                           ReadOnlyCase{"FileReadOnly", 0777}),
                         [](const auto& info) { return std::string(info.param.legend); });

struct FifoCase {
  const char* legend;
  std::vector<std::string> args;  // OUT stands for an output file
  int status;
  std::string out;
};

class KvctlLibraryFifoTest : public ::testing::TestWithParam<FifoCase> {};

TEST_P(KvctlLibraryFifoTest, IsRefusedAtOnce) {
  const FifoCase& c = GetParam();
  testing::SimSession s;
  Folder folder;
  const std::string fifo = folder.dir + "/library.sqlite";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(arg == "OUT" ? folder.dir + "/x" : arg);
  const Result r = RunKvctl(args, s.sim.PortPath(), {{"KVCONFIG_LIBRARY", fifo}});
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.err, "This file is not a trip library: " + fifo + "\nnot a regular file\n");
  EXPECT_EQ(r.out, c.out);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, KvctlLibraryFifoTest,
    ::testing::Values(FifoCase{"Trips", {"library", "trips"}, 1, ""},
                      FifoCase{"Export", {"library", "export-kml", "1", "OUT"}, 1, ""},
                      FifoCase{"Check", {"library", "check"}, 1, ""},
                      FifoCase{"Sync", {"sync"}, 1, ""},
                      // The erase the user asked for goes on without the library's word.
                      FifoCase{"LoggerDelete", {"logger", "delete"}, 0, "Successfully deleted.\n"}),
    [](const auto& info) { return std::string(info.param.legend); });

// Whether process `pid` runs kvctl and has `path` open (a child not yet past exec holds the
// test's own descriptors).
bool HasOpen(pid_t pid, const std::string& path) {
  std::error_code error;
  const std::string proc = "/proc/" + std::to_string(pid);
  if (fs::read_symlink(proc + "/exe", error).filename() != "kvctl") return false;
  for (const auto& fd : fs::directory_iterator(proc + "/fd", error)) {
    if (fs::read_symlink(fd.path(), error) == path) return true;
  }
  return false;
}

TEST(KvctlLibrarySignalTest, SigtermEndsTheWaitForAnotherProgram) {
  testing::SimSession s;
  Folder folder;
  const std::string path = folder.dir + "/library.sqlite";
  // Another program holds the new library and does not let go.
  SqliteDb other;
  ASSERT_TRUE(other.Open(path));
  ASSERT_TRUE(other.Execute("BEGIN EXCLUSIVE"));
  KvctlProcess::Options options;
  options.env = {{"KVCONFIG_LIBRARY", path}, {"KVCONFIG_PORT", s.sim.PortPath()}};
  KvctlProcess sync({"sync"}, options);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!HasOpen(sync.Pid(), path) && sync.Running() &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  sync.Signal(SIGTERM);
  EXPECT_EQ(sync.Wait(), 128 + SIGTERM);
  // Stopped by the user, not failed: the wait was not run out.
  EXPECT_EQ(sync.Err(), "kvctl: stopped by SIGTERM\n");
  EXPECT_TRUE(s.sim.Requests().empty());
}

}  // namespace
}  // namespace kv
