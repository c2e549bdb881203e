// SIGINT, SIGTERM and SIGHUP: the first asks the running command to stop (it ends its current
// exchange, runs its cleanup and disconnects); a second ends kvctl at once.
#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "cli/cli_common.h"

namespace kv::cli {
namespace {

// Written by the signal handler on whichever thread takes the signal, read by the command.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void OnStopSignal(int signo) {
  int none = 0;
  if (!stopSignal.compare_exchange_strong(none, signo)) ::_exit(128 + signo);
}

}  // namespace

void InstallStopHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signo : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signo, &action, nullptr);
}

int StopSignal() { return stopSignal.load(); }

std::string StopSignalName(int signo) {
  switch (signo) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "signal " + std::to_string(signo);
  }
}

}  // namespace kv::cli
