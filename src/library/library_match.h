// Which records of a unit's logger the library holds, record by record. A logger is the one of
// the last sync, grown or not, when its record at the index of that sync's last record is still
// that record; its records are then found at their places. Every other record is looked for by
// its 32 bytes among the unit's records of the same time span, each stored copy standing for
// one record of the logger, so that identical records count one each. A sync that reads only
// the records after the last sync's gives them from the chunk holding that sync's last record:
// they continue the logger when that record and those before it in the chunk are still there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "library/library.h"
#include "library/record_columns.h"

namespace kv {

inline constexpr RecordPlace kNowhere{-1, -1};

// What the library last saw of a unit's logger: the last sync's logger, how many records it
// held then and the last of them.
struct LastLogger {
  int64_t logger = 0;
  int64_t records = 0;
  RecordBytes last{};
  bool known = false;     // a sync saw records of it
  bool complete = false;  // every record before `records` is in the library
};

// A record the library holds in the last sync's logger, at its index there.
struct PlacedRecord {
  int64_t position = 0;
  RecordBytes bytes{};
};

enum class LoggerJudgement {
  Continues,    // the last sync's logger, grown or not: its records are at their places
  WholeNeeded,  // a part that does not continue it: only the whole logger tells what is held
  NewLogger,    // the whole logger, another one than the last sync's (erased since)
};

// Whether `part` can continue `last`'s logger at all: the library holds all that comes before
// the part, and the part reaches the index of the last sync's last record, which is still that
// record. Only then are the stored records at their places worth reading.
bool MayContinue(const LastLogger& last, LoggerPart part);

// The judgement of (what the library last saw, what the unit holds now): `stored` are the
// records the library holds of `last`'s logger from the part's first index on (read when
// MayContinue), each of which must still be the unit's record at its index.
LoggerJudgement JudgeLogger(const LastLogger& last, const std::vector<PlacedRecord>& stored,
                            LoggerPart part);

struct LoggerMatch {
  LoggerJudgement judgement = LoggerJudgement::NewLogger;
  // The unit's logger that the records belong to: the last sync's when it continues, else a
  // new one after the unit's highest.
  int64_t logger = 0;
  size_t first = 0;  // the index in the logger of the first record given
  // Per record given: where the library holds it (in `logger` at its index, or found by its
  // bytes elsewhere); kNowhere when it does not, and for erased records.
  std::vector<RecordPlace> heldAt;
  int64_t present = 0;   // records held, those before `first` included
  int64_t missing = 0;   // records not held, erased ones not counted
  bool damaged = false;  // a stored record was not whole

  bool Held(size_t index) const { return heldAt[index] != kNowhere; }
  // The place the record has in the unit's order.
  RecordPlace PlaceOf(size_t index) const { return {logger, static_cast<int64_t>(first + index)}; }
};

// Matches the records of `part` against what the library holds of the unit. False when the
// library cannot be read (the reason in the database's last error, unless `damaged`).
bool MatchLogger(SqliteDb& db, uint32_t serial, LoggerPart part, LoggerMatch* match);

// How many records of the unit's logger the last sync saw when the library holds every one of
// them (then the records after them are all a sync needs to read); 0 when it does not know.
bool KnownLoggerRecords(SqliteDb& db, uint32_t serial, int64_t* records);

}  // namespace kv
