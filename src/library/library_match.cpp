#include "library/library_match.h"

#include <algorithm>
#include <map>

#include "library/record_columns.h"

namespace kv {
namespace {

bool Erased(const uint8_t* records, size_t index) {
  return IsErased(ReadLoggerRecord(records, index));
}

// What the last sync of `serial` kept of its logger.
struct LastLogger {
  int64_t logger = 0;
  int64_t records = 0;
  RecordBytes last{};
  bool known = false;
};

bool ReadLastLogger(SqliteDb& db, uint32_t serial, LastLogger* last) {
  SqliteStatement select =
      db.Prepare("SELECT logger, logger_records, logger_last FROM units WHERE serial = ?1");
  select.Bind(1, int64_t{serial});
  const int step = select.Step();
  if (step == SQLITE_DONE) return true;
  if (step != SQLITE_ROW) return false;
  last->logger = select.Int(0);
  last->records = select.Int(1);
  size_t size = 0;
  const uint8_t* bytes = select.Blob(2, &size);
  last->known = last->records > 0 && size == kLoggerRecordSize;
  if (last->known) std::copy(bytes, bytes + size, last->last.begin());
  return true;
}

// Marks the records the library holds at their places in `last`'s logger; false in
// `continues` when a record there differs from the logger's.
bool MatchPlaces(SqliteDb& db, uint32_t serial, const LastLogger& last, const uint8_t* records,
                 std::vector<RecordPlace>* heldAt, bool* continues) {
  SqliteStatement select = db.Prepare(
      "SELECT position, time, latitude, longitude, rest FROM records "
      "WHERE serial = ?1 AND logger = ?2 AND position < ?3");
  select.Bind(1, int64_t{serial});
  select.Bind(2, last.logger);
  select.Bind(3, last.records);
  int step;
  RecordBytes stored;
  while ((step = select.Step()) == SQLITE_ROW) {
    const int64_t position = select.Int(0);
    if (position < 0 || !RecordOfRow(select, 1, stored.data()) ||
        stored != BytesOf(records, static_cast<size_t>(position))) {
      *continues = false;
      return true;
    }
    (*heldAt)[static_cast<size_t>(position)] = {last.logger, position};
  }
  return step == SQLITE_DONE;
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
  if (first > last) return true;
  SqliteStatement select = db.Prepare(
      "SELECT logger, position, time, latitude, longitude, rest FROM records "
      "WHERE serial = ?1 AND time BETWEEN ?2 AND ?3 AND NOT (logger = ?4 AND position < ?5)");
  select.Bind(1, int64_t{serial});
  select.Bind(2, int64_t{first});
  select.Bind(3, int64_t{last});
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

bool MatchLogger(SqliteDb& db, uint32_t serial, const uint8_t* records, size_t count,
                 LoggerMatch* match) {
  *match = LoggerMatch{};
  match->heldAt.assign(count, kNowhere);
  LastLogger last;
  if (!ReadLastLogger(db, serial, &last)) return false;
  bool continues = last.known && static_cast<int64_t>(count) >= last.records &&
                   BytesOf(records, static_cast<size_t>(last.records - 1)) == last.last;
  if (continues && !MatchPlaces(db, serial, last, records, &match->heldAt, &continues)) {
    return false;
  }
  if (continues) {
    match->logger = last.logger;
  } else {
    match->heldAt.assign(count, kNowhere);
    if (!NextLogger(db, serial, &match->logger)) return false;
  }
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

}  // namespace kv
