// kvctl agps end to end: the flags reach the procedure, and a failure is printed on stderr
// with exit status 1.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "http_test_server.h"
#include "link/private_temp_dir.h"
#include "sim/kv70_sim.h"

namespace kv {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(KvctlAgps, ReportsAFailureOnStderrWithStatusOne) {
  const std::string kvctl = std::string(KV_BINARY_DIR) + "/src/cli/kvctl";
  if (::access(kvctl.c_str(), X_OK) != 0) GTEST_SKIP() << "kvctl is not built";
  sim::Kv70Sim unit;
  ASSERT_TRUE(unit.Start());
  test::HttpTestServer probe;  // started and stopped: its address refuses connections
  ASSERT_TRUE(probe.Start());
  probe.Stop();
  PrivateTempDir folder("kvtest-kvctl-agps-");
  ASSERT_TRUE(folder.Ok());
  const std::string out = folder.FilePath("out"), err = folder.FilePath("err");
  const std::string command = kvctl + " agps --port " + unit.PortPath() +
                              " --epo-url http://127.0.0.1:9 --probe-url " + probe.Url() + "/ >" +
                              out + " 2>" + err;
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Slurp(out), "");
  EXPECT_NE(Slurp(err).find("Failed to connect internet."), std::string::npos) << Slurp(err);
  EXPECT_EQ(unit.PassThroughExits(), 1);
}

}  // namespace
}  // namespace kv
