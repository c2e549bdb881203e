// Measuring another program as a whole: a command under /usr/bin/time -v.
#pragma once

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace kv::bench {

struct Measured {
  double seconds = 0;     // wall
  double cpuSeconds = 0;  // user + system
  double peakMb = 0;
  int status = -1;
};

// Runs `command` under /usr/bin/time -v (its report kept in `scratch`); wall time, CPU time and
// maximum resident set size.
inline Measured TimeCommand(const std::string& scratch, const std::string& command) {
  const std::string report = scratch + "/time.txt";
  Measured m;
  const auto begin = std::chrono::steady_clock::now();
  m.status =
      std::system(("/usr/bin/time -v -o " + report + " " + command + " > /dev/null 2>&1").c_str());
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::ifstream file(report);
  std::string line;
  while (std::getline(file, line)) {
    const auto at = line.find("Maximum resident set size (kbytes): ");
    if (at != std::string::npos) m.peakMb = std::stod(line.substr(at + 36)) / 1024;
    for (const char* key : {"User time (seconds): ", "System time (seconds): "}) {
      const auto found = line.find(key);
      if (found != std::string::npos) m.cpuSeconds += std::stod(line.substr(found + strlen(key)));
    }
  }
  return m;
}

}  // namespace kv::bench
