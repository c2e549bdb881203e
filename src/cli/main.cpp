// kvctl: the KV-70 from the command line. The commands register themselves (commands_*.cpp).
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_common.h"

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed pipe is a failed write, not a crash
  kv::cli::InstallStopHandlers();
  // The whole output goes out at the end, where a failed write is seen with its reason.
  static char outputBuffer[1 << 16];
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  int status = kv::cli::Dispatch(arguments);
  // Output that did not reach its file (a full disk, a closed pipe) is a failure.
  errno = 0;
  std::cout.flush();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
    const int error = errno;
    std::cerr << "kvctl: cannot write the output"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
    if (status == kv::cli::kExitOk) status = kv::cli::kExitFailure;
  }
  return status;
}
