// kv70sim: a simulated KV-70 on a pseudo-terminal. Prints the port's path, answers until
// interrupted.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "sim/kv70_sim.h"

namespace {

// A handler may portably write only a volatile sig_atomic_t; main polls this flag and does the
// real shutdown itself.
volatile std::sig_atomic_t stopRequested = 0;

// Only sets the flag, since the simulator cannot be stopped from inside a signal handler.
void OnSignal(int) { stopRequested = 1; }

void Usage(FILE* out) {
  std::fputs(
      "Usage: kv70sim [options]\n"
      "A simulated KV-70 GPS unit on a pseudo-terminal. Prints the port's path.\n\n"
      "  --link PATH          make a symlink to the port at PATH\n"
      "  --ready              answer the connect request with PID_CONNECT_READY\n"
      "  --empty              start without the demo data (erased flash, no POIs)\n"
      "  --flash FILE         load the 4 MiB flash image from FILE and save it there\n"
      "  --epo-sets N         EPO sets the receiver holds (default 56)\n"
      "  --epo-age HOURS      age of the receiver's first EPO set (default 100)\n"
      "  --vanish-after N     close the port after N received bytes\n"
      "  --link-rate BYTES_PER_S\n"
      "                       replies arrive at this rate, one after another (default: at\n"
      "                       once); a real unit's link is about 64000\n"
      "  --reply-latency MS   each reply starts MS after its request (default 0; a real\n"
      "                       unit about 5)\n"

      "  --language N         report language N (0-255), even one the unit cannot be given\n"
      "  --user-name-bytes HEX\n"
      "                       the name field's 16 bytes in hex (UTF-16LE; fewer are padded\n"
      "                       with zeros), e.g. 8 characters and no terminating zero\n"
      "  --fault SPEC         inject a fault; SPEC is ACTION:ID:OCCURRENCE[:COUNT|DELAY_MS]\n"
      "                       with ACTION drop, delay, corrupt, wrongid, vanish, ignore, or\n"
      "                       epo-nak:SEQ[:COUNT], epo-drop:SEQ[:COUNT], epo-vanish:SEQ\n"
      "  --help               show this help\n",
      out);
}

// The name field from hex digits: at most 16 bytes, the rest zeros. False for anything else.
bool ParseNameBytes(const std::string& hex, kv::UserNameField* field) {
  // Each byte needs exactly two digits and there can be no more bytes than the field holds: "4100"
  // passes, "410" fails on odd length, and 34 digits fail on size.
  if (hex.size() % 2 != 0 || hex.size() > 2 * field->size()) return false;
  // Cleared first, so a shorter string leaves the field's remaining bytes zero: "4100" sets bytes
  // 0 and 1 and leaves the rest 0.
  field->fill(0);
  for (size_t i = 0; i < hex.size(); i += 2) {
    // The cast to unsigned char keeps isxdigit defined for bytes above 0x7F. Since both digits are
    // checked here, the stoi below never sees bad input.
    if (!std::isxdigit(static_cast<unsigned char>(hex[i])) ||
        !std::isxdigit(static_cast<unsigned char>(hex[i + 1]))) {
      return false;
    }
    (*field)[i / 2] = static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return true;
}

}  // namespace

// Options are parsed and applied first, then the port is opened and its path printed, and the
// process sleeps until SIGINT or SIGTERM.
int main(int argc, char** argv) {
  kv::sim::SimOptions options;
  std::optional<int> language;
  std::optional<kv::UserNameField> userName;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Consumes the next argument by advancing i, so the loop does not read it as an option. A
    // missing value ends the program with status 2, the same as other bad options.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "kv70sim: %s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    } else if (arg == "--link") {
      options.linkPath = value();
    } else if (arg == "--ready") {
      options.answerReady = true;
    } else if (arg == "--empty") {
      options.demoData = false;
    } else if (arg == "--flash") {
      options.flashFile = value();
    } else if (arg == "--epo-sets") {
      // atoi gives 0 for non-numeric text, and that 0 is passed through unchecked.
      options.epoSets = std::atoi(value());
    } else if (arg == "--epo-age") {
      options.epoAgeHours = std::atof(value());
    } else if (arg == "--vanish-after") {
      options.vanishAfterBytes = std::atol(value());
    } else if (arg == "--link-rate") {
      options.linkBytesPerSecond = std::atof(value());
      // A rate of 0 or below is refused, and so is non-numeric text because atof returns 0 for it.
      // Leaving the option out keeps the default of replies at once.
      if (options.linkBytesPerSecond <= 0) {
        std::fprintf(stderr, "kv70sim: --link-rate takes a rate above 0\n");
        return 2;
      }
    } else if (arg == "--reply-latency") {
      options.replyLatencyMs = std::atoi(value());
      if (options.replyLatencyMs < 0) {
        std::fprintf(stderr, "kv70sim: --reply-latency takes 0 or more\n");
        return 2;
      }
    } else if (arg == "--language") {
      language = std::atoi(value());
      // Checked here so the uint8_t cast below never wraps: 300 is refused rather than becoming
      // 44.
      if (*language < 0 || *language > 255) {
        std::fprintf(stderr, "kv70sim: --language takes 0 to 255\n");
        return 2;
      }
    } else if (arg == "--user-name-bytes") {
      const char* hex = value();
      // emplace creates the field inside the optional, so ParseNameBytes fills it in place.
      if (!ParseNameBytes(hex, &userName.emplace())) {
        std::fprintf(stderr, "kv70sim: bad name bytes '%s'\n", hex);
        return 2;
      }
    } else if (arg == "--fault") {
      kv::sim::Fault fault;
      const char* spec = value();
      if (!kv::sim::ParseFault(spec, &fault)) {
        std::fprintf(stderr, "kv70sim: bad fault '%s'\n", spec);
        return 2;
      }
      options.faults.push_back(fault);
    } else {
      std::fprintf(stderr, "kv70sim: unknown option '%s'\n", arg.c_str());
      Usage(stderr);
      return 2;
    }
  }
  kv::sim::Kv70Sim sim(options);
  // These overrides change the state after construction but before Start opens the port.
  if (language) {
    kv::DeviceSettings settings = sim.Settings();
    settings.language = static_cast<uint8_t>(*language);
    sim.SetSettings(settings);
  }
  if (userName) {
    kv::DeviceInfo info = sim.Info();
    info.userName = *userName;
    sim.SetInfo(info);
  }
  // Exit status 1 marks a failure to start, apart from the status 2 used for bad options.
  if (!sim.Start()) {
    std::fprintf(stderr, "kv70sim: cannot create the pseudo-terminal: %s\n", std::strerror(errno));
    return 1;
  }
  std::printf("%s\n", sim.PortPath().c_str());
  // The flush makes the path reach a reading process at once, even when stdout is a pipe and fully
  // buffered.
  std::fflush(stdout);
  // Handlers are installed only after the path is printed. Until then, SIGINT and SIGTERM have
  // their default action.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  while (!stopRequested) pause();
  // Stop runs on the main thread once pause returns for a caught signal and the flag is set.
  sim.Stop();
  return 0;
}
