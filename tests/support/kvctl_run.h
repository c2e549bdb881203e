// Runs the built kvctl as the user does: its arguments, $KVCONFIG_PORT, its stdout, stderr
// and exit status.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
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

// kvctl as a child process that runs while the test works: started with its arguments and
// environment, signalled and waited for like a user's shell would.
class KvctlProcess {
 public:
  struct Options {
    std::map<std::string, std::string> env = {};  // set in the child ("" unsets)
    std::string stdoutPath = {};                  // default: a file of the run's own
    int uid = -1;                                 // run as this user when >= 0
  };

  KvctlProcess(const std::vector<std::string>& args, const Options& options) {
    char pattern[] = "/tmp/kvtest-kvctl-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    ::chmod(dir_.c_str(), 0777);  // another user's kvctl writes its output here too
    const std::string outPath = options.stdoutPath.empty() ? dir_ + "/out" : options.stdoutPath;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      const int err = ::open((dir_ + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      ::dup2(out, STDOUT_FILENO);
      ::dup2(err, STDERR_FILENO);
      for (const auto& [name, value] : options.env) {
        if (value.empty()) {
          ::unsetenv(name.c_str());
        } else {
          ::setenv(name.c_str(), value.c_str(), 1);
        }
      }
      if (options.uid >= 0 && (::setgid(options.uid) != 0 || ::setuid(options.uid) != 0)) {
        ::_exit(126);
      }
      std::vector<char*> argv = {const_cast<char*>(kKvctl.c_str())};
      for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(kKvctl.c_str(), argv.data());
      ::_exit(127);
    }
  }
  explicit KvctlProcess(const std::vector<std::string>& args) : KvctlProcess(args, Options{}) {}
  ~KvctlProcess() {
    if (pid_ > 0 && !done_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(dir_);
  }
  KvctlProcess(const KvctlProcess&) = delete;
  KvctlProcess& operator=(const KvctlProcess&) = delete;

  void Signal(int signo) const { ::kill(pid_, signo); }
  pid_t Pid() const { return pid_; }
  // The exit status; a death by a signal counts as -signal.
  int Wait() { return Reap(0) ? status_ : -1000; }
  bool Running() { return !Reap(WNOHANG); }
  std::string Out() const { return Slurp(dir_ + "/out"); }
  std::string Err() const { return Slurp(dir_ + "/err"); }

 private:
  // True once the child has ended (its status kept).
  bool Reap(int flags) {
    if (done_ || pid_ <= 0) return true;
    int raw = 0;
    if (::waitpid(pid_, &raw, flags) != pid_) return false;
    done_ = true;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    return true;
  }

  pid_t pid_ = -1;
  bool done_ = false;
  int status_ = -1;
  std::string dir_;
};

}  // namespace kv::test
