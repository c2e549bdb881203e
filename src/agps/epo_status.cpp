/*
 * Turns the receiver's PMTK707 EPO status sentence into an EpoStatus and decides whether its data
 * needs replacing. ParseEpoStatus fills the fields, EpoStartUnix turns the GPS week and time of
 * week into Unix seconds, and EpoIsCurrent compares that start with the given time.
 */
#include "agps/epo_status.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "agps/epo_packet.h"

namespace kv {
namespace {

constexpr int64_t kGpsEpochUnix = 315964800;  // 1980-01-06 00:00:00 UTC
constexpr int64_t kSecondsPerWeek = 604800;
constexpr int64_t kOneDay = 86400;

}  // namespace

EpoStatus ParseEpoStatus(const uint8_t* sentence, size_t length) {
  // At most 256 bytes are copied into a string, so sscanf reads terminated text even when the
  // sentence does not end with a zero.
  std::string text(reinterpret_cast<const char*>(sentence), std::min<size_t>(length, 256));
  int fields[9] = {};
  std::sscanf(text.c_str(), "$PMTK707,%d,%d,%d,%d,%d,%d,%d,%d,%d", &fields[0], &fields[1],
              &fields[2], &fields[3], &fields[4], &fields[5], &fields[6], &fields[7], &fields[8]);
  return EpoStatus{fields[0], fields[1], fields[2]};
}

int64_t EpoStartUnix(const EpoStatus& status) {
  // Example: week 2000, timeOfWeek 3600 gives 315964800 + 1209600000 + 3600 = 1525568400.
  return kGpsEpochUnix + static_cast<int64_t>(status.week) * kSecondsPerWeek + status.timeOfWeek;
}

bool EpoIsCurrent(const EpoStatus& status, int64_t nowUnix) {
  return status.sets == kEpoFullSets && nowUnix - EpoStartUnix(status) < kOneDay;
}

}  // namespace kv
