/*
 * Works out how a part of a unit's logger relates to what the library holds: whether it continues
 * the last logger the library knows, starts a new one, or tells nothing so the whole logger is
 * needed. For each record it also finds where a stored copy sits. MatchLogger reads the unit's
 * row, judges the part, pins records to their places in the known logger, matches the rest by
 * bytes within their time span, and then counts present and missing records, leaving erased ones
 * out.
 */
#include "library/library_match.h"

#include <algorithm>
#include <map>

#include "library/record_columns.h"

namespace kv {
namespace {

bool Erased(const uint8_t* records, size_t index) {
  return IsErased(ReadLoggerRecord(records, index));
}

bool ReadLastLogger(SqliteDb& db, uint32_t serial, LastLogger* last) {
  SqliteStatement select = db.Prepare(
      "SELECT logger, logger_records, logger_last, logger_complete FROM units WHERE serial = ?1");
  select.Bind(1, int64_t{serial});
  const int step = select.Step();
  // A unit the library has not met is not an error; `last` is left as the caller gave it.
  if (step == SQLITE_DONE) return true;
  if (step != SQLITE_ROW) return false;
  last->logger = select.Int(0);
  last->records = select.Int(1);
  size_t size = 0;
  const uint8_t* bytes = select.Blob(2, &size);
  // The last record counts as known only with a positive record count and a blob of exactly one
  // record's size; otherwise no part can continue this logger.
  last->known = last->records > 0 && size == kLoggerRecordSize;
  if (last->known) std::copy(bytes, bytes + size, last->last.begin());
  last->complete = select.Int(3) != 0;
  return true;
}

// The records the library holds of `last`'s logger from index `first` up to its last record.
bool ReadPlaced(SqliteDb& db, uint32_t serial, const LastLogger& last, size_t first,
                std::vector<PlacedRecord>* stored, bool* damaged) {
  SqliteStatement select = db.Prepare(
      "SELECT position, time, latitude, longitude, rest FROM records "
      "WHERE serial = ?1 AND logger = ?2 AND position >= ?3 AND position < ?4");
  select.Bind(1, int64_t{serial});
  select.Bind(2, last.logger);
  select.Bind(3, static_cast<int64_t>(first));
  select.Bind(4, last.records);
  int step;
  PlacedRecord placed;
  while ((step = select.Step()) == SQLITE_ROW) {
    placed.position = select.Int(0);
    // A row whose columns do not rebuild a record sets `damaged`, unlike a plain SQLite failure,
    // which returns false and leaves `damaged` alone.
    if (!RecordOfRow(select, 1, placed.bytes.data())) {
      *damaged = true;
      return false;
    }
    stored->push_back(placed);
  }
  return step == SQLITE_DONE;
}

// The records of `last`'s logger the library holds before index `first`.
bool CountHeldBefore(SqliteDb& db, uint32_t serial, const LastLogger& last, size_t first,
                     int64_t* held) {
  SqliteStatement select = db.Prepare(
      "SELECT count(*) FROM records WHERE serial = ?1 AND logger = ?2 AND position < ?3");
  select.Bind(1, int64_t{serial});
  select.Bind(2, last.logger);
  select.Bind(3, static_cast<int64_t>(first));
  if (select.Step() != SQLITE_ROW) return false;
  *held = select.Int(0);
  return true;
}

bool NextLogger(SqliteDb& db, uint32_t serial, int64_t* logger) {
  SqliteStatement select = db.Prepare("SELECT max(logger) FROM records WHERE serial = ?1");
  select.Bind(1, int64_t{serial});
  if (select.Step() != SQLITE_ROW) return false;
  *logger = select.Int(0) + 1;  // NULL reads as 0
  return true;
}

// Marks the records found by their bytes among the unit's records of their time span, leaving
// out those already matched at their places in `skipped`'s logger.
bool MatchBytes(SqliteDb& db, uint32_t serial, const uint8_t* records, size_t count,
                const LastLogger* skipped, std::vector<RecordPlace>* heldAt, bool* damaged) {
  uint32_t first = 0xFFFFFFFF, last = 0;
  for (size_t i = 0; i < count; ++i) {
    if ((*heldAt)[i] != kNowhere || Erased(records, i)) continue;
    const uint32_t time = ReadLoggerRecord(records, i).time;
    first = std::min(first, time);
    last = std::max(last, time);
  }
  // Holds only when every record is already placed or erased, so no query is needed.
  if (first > last) return true;
  SqliteStatement select = db.Prepare(
      "SELECT logger, position, time, latitude, longitude, rest FROM records "
      "WHERE serial = ?1 AND time BETWEEN ?2 AND ?3 AND NOT (logger = ?4 AND position < ?5)");
  select.Bind(1, int64_t{serial});
  select.Bind(2, int64_t{first});
  select.Bind(3, int64_t{last});
  // Without `skipped`, logger -1 and position 0 make the excluded clause match no row, so every
  // stored record in the span is a candidate.
  select.Bind(4, skipped ? skipped->logger : int64_t{-1});
  select.Bind(5, skipped ? skipped->records : int64_t{0});
  // The places of each stored copy, the one met first given first.
  std::map<RecordBytes, std::vector<RecordPlace>> copies;
  int step;
  RecordBytes stored;
  while ((step = select.Step()) == SQLITE_ROW) {
    const RecordPlace place{select.Int(0), select.Int(1)};
    if (!RecordOfRow(select, 2, stored.data())) {
      *damaged = true;
      return false;
    }
    // Inserting at the front and taking from the back hands copies out in query order. Each
    // identical record in the part takes its own stored copy: two identical records against one
    // stored copy give one held and one missing.
    copies[stored].insert(copies[stored].begin(), place);
  }
  if (step != SQLITE_DONE) return false;
  for (size_t i = 0; i < count && !copies.empty(); ++i) {
    if ((*heldAt)[i] != kNowhere || Erased(records, i)) continue;
    auto found = copies.find(BytesOf(records, i));
    if (found == copies.end()) continue;
    (*heldAt)[i] = found->second.back();
    found->second.pop_back();
    if (found->second.empty()) copies.erase(found);
  }
  return true;
}

}  // namespace

// Example: the library knows 100 records and the part starts at 96 with 10 records; 96 < 100 and
// 106 >= 100, so part index 100 - 1 - 96 = 3 must equal the stored last record. A part starting
// after 0 also needs the known logger to be complete.
bool MayContinue(const LastLogger& last, LoggerPart part) {
  // A part of the logger tells only when the library holds all that comes before it.
  return last.known && (part.first == 0 || last.complete) &&
         static_cast<int64_t>(part.first) < last.records &&
         static_cast<int64_t>(part.End()) >= last.records &&
         BytesOf(part.Bytes(), static_cast<size_t>(last.records) - 1 - part.first) == last.last;
}

LoggerJudgement JudgeLogger(const LastLogger& last, const std::vector<PlacedRecord>& stored,
                            LoggerPart part) {
  // Every stored record from part.first on must sit inside the part with the same bytes; one
  // difference means the unit's logger no longer matches what was stored.
  const bool continues = MayContinue(last, part) &&
                         std::all_of(stored.begin(), stored.end(), [&](const PlacedRecord& record) {
                           const auto index = static_cast<size_t>(record.position) - part.first;
                           return record.position >= static_cast<int64_t>(part.first) &&
                                  index < part.records.size() &&
                                  record.bytes == BytesOf(part.Bytes(), index);
                         });
  if (continues) return LoggerJudgement::Continues;
  // A failed judgement on a part that starts late cannot be told apart, so the whole logger is
  // asked for; a whole logger that fails becomes a new logger.
  return part.first > 0 ? LoggerJudgement::WholeNeeded : LoggerJudgement::NewLogger;
}

bool MatchLogger(SqliteDb& db, uint32_t serial, LoggerPart part, LoggerMatch* match) {
  *match = LoggerMatch{};
  match->first = part.first;
  LastLogger last;
  if (!ReadLastLogger(db, serial, &last)) return false;
  std::vector<PlacedRecord> stored;
  // Placed records are read only when continuation is possible; otherwise `stored` stays empty and
  // the judgement cannot be Continues.
  if (MayContinue(last, part) &&
      !ReadPlaced(db, serial, last, part.first, &stored, &match->damaged)) {
    return false;
  }
  match->judgement = JudgeLogger(last, stored, part);
  const size_t count = part.records.size();
  const uint8_t* records = part.Bytes();
  switch (match->judgement) {
    case LoggerJudgement::WholeNeeded:
      return true;
    case LoggerJudgement::Continues:
      match->logger = last.logger;
      match->heldAt.assign(count, kNowhere);
      for (const PlacedRecord& record : stored) {
        // The index is in range because JudgeLogger has checked that every stored position lies
        // within the part.
        match->heldAt[static_cast<size_t>(record.position) - part.first] = {last.logger,
                                                                            record.position};
      }
      // Records held before the part's first index start `present`, since a continuing part
      // implies them.
      if (part.first > 0 && !CountHeldBefore(db, serial, last, part.first, &match->present)) {
        return false;
      }
      break;
    case LoggerJudgement::NewLogger:
      match->heldAt.assign(count, kNowhere);
      if (!NextLogger(db, serial, &match->logger)) return false;
      break;
  }
  const bool continues = match->judgement == LoggerJudgement::Continues;
  // Passing `last` keeps records already pinned in the known logger from being claimed a second
  // time by byte matching.
  if (!MatchBytes(db, serial, records, count, continues ? &last : nullptr, &match->heldAt,
                  &match->damaged)) {
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    if (Erased(records, i)) continue;
    ++(match->Held(i) ? match->present : match->missing);
  }
  return true;
}

bool KnownLoggerRecords(SqliteDb& db, uint32_t serial, int64_t* records) {
  LastLogger last;
  if (!ReadLastLogger(db, serial, &last)) return false;
  *records = last.known && last.complete ? last.records : 0;
  return true;
}

}  // namespace kv
