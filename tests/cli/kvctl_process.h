// The built kvctl as a child process: started with its arguments and environment, its output
// kept in files, signalled and waited for like a user's shell would.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace kv::testing {

inline const std::string kKvctlPath = KV_BINARY_DIR "/src/cli/kvctl";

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
      std::vector<char*> argv = {const_cast<char*>(kKvctlPath.c_str())};
      for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(kKvctlPath.c_str(), argv.data());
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
  // The exit status; a death by a signal counts as -signal.
  int Wait() { return Reap(0) ? status_ : -1000; }
  bool Running() { return !Reap(WNOHANG); }
  std::string Out() const { return Slurp(dir_ + "/out"); }
  std::string Err() const { return Slurp(dir_ + "/err"); }

 private:
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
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

}  // namespace kv::testing
