// What every benchmark reports beside its times: the CPU this process used, and the machine's
// load, since the machine is shared.
#pragma once

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace kv::bench {

// User plus system time of this process so far.
inline double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The load average over the last one and five minutes, "1.23 0.98".
inline std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five;
  file >> one >> five;
  return one + " " + five;
}

}  // namespace kv::bench
