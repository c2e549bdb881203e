// kvctl: the KV-70 from the command line. The commands register themselves (commands_*.cpp).
#include <csignal>
#include <string>
#include <vector>

#include "cli/cli_common.h"

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed pipe is a failed write, not a crash
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return kv::cli::Dispatch(arguments);
}
