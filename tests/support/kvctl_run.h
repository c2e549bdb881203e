// Runs the built kvctl as the user does: its arguments, $KVCONFIG_PORT, its stdout, stderr
// and exit status.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace kv::test {

inline const std::string kKvctl = KV_BINARY_DIR "/src/cli/kvctl";

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs kvctl with `args`; $KVCONFIG_PORT is `envPort` (unset when empty). `env` sets further
// variables; unless it names one, $KVCONFIG_LIBRARY points into a folder of the run's own that
// is removed afterwards, so that no run reads or writes the user's trip library.
inline Result RunKvctl(const std::vector<std::string>& args, const std::string& envPort = "",
                       const std::map<std::string, std::string>& env = {}) {
  char pattern[] = "/tmp/kvtest-cli-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  const std::string outPath = dir + "/out", errPath = dir + "/err";
  pid_t child = ::fork();
  if (child == 0) {
    int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    if (envPort.empty()) {
      ::unsetenv("KVCONFIG_PORT");
    } else {
      ::setenv("KVCONFIG_PORT", envPort.c_str(), 1);
    }
    ::setenv("KVCONFIG_LIBRARY", (dir + "/library.sqlite").c_str(), 1);
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv = {const_cast<char*>(kKvctl.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(kKvctl.c_str(), argv.data());
    ::_exit(127);
  }
  Result result;
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  }
  result.out = Slurp(outPath);
  result.err = Slurp(errPath);
  std::filesystem::remove_all(dir);
  return result;
}

}  // namespace kv::test
