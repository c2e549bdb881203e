// Which records of a unit's logger the library holds, record by record. A logger is the one of
// the last sync, grown or not, when its record at the index of that sync's last record is still
// that record; its records are then found at their places. Every other record is looked for by
// its 32 bytes among the unit's records of the same time span, each stored copy standing for
// one record of the logger, so that identical records count one each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "library/library.h"

namespace kv {

inline constexpr RecordPlace kNowhere{-1, -1};

struct LoggerMatch {
  // The unit's logger that the records belong to: the last sync's when it continues, else a
  // new one after the unit's highest.
  int64_t logger = 0;
  // Per record of the logger: where the library holds it (in `logger` at its index, or found
  // by its bytes elsewhere); kNowhere when it does not, and for erased records.
  std::vector<RecordPlace> heldAt;
  int64_t present = 0;   // records held
  int64_t missing = 0;   // records not held, erased ones not counted
  bool damaged = false;  // a stored record was not whole

  bool Held(size_t index) const { return heldAt[index] != kNowhere; }
  // The place the record has in the unit's order.
  RecordPlace PlaceOf(size_t index) const { return {logger, static_cast<int64_t>(index)}; }
};

// False when the library cannot be read (the reason in the database's last error, unless
// `damaged`).
bool MatchLogger(SqliteDb& db, uint32_t serial, const uint8_t* records, size_t count,
                 LoggerMatch* match);

}  // namespace kv
