// The receiver's EPO status report (the answer to PMTK607) and the rule that decides whether
// its data need replacing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

struct EpoStatus {
  int sets = 0;        // EPO sets the receiver holds
  int week = 0;        // GPS week of the first set
  int timeOfWeek = 0;  // seconds into that week
};

// Reads the sentence "$PMTK707,sets,week,tow,..." (nine decimal fields). Fields that cannot
// be read stay 0.
EpoStatus ParseEpoStatus(const uint8_t* sentence, size_t length);

// The start of the receiver's data in Unix seconds (GPS seconds counted as UTC seconds).
int64_t EpoStartUnix(const EpoStatus& status);

// Current when the receiver holds all 56 sets and the first began less than a day before
// `nowUnix`.
bool EpoIsCurrent(const EpoStatus& status, int64_t nowUnix);

}  // namespace kv
