#include "library/library.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "library/library_schema.h"
#include "library/library_trips.h"
#include "link/app_settings.h"
#include "protocol/records.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr char kSqliteHeader[16] = "SQLite format 3";  // and its terminating zero

// Bytes of a record outside the key columns.
constexpr size_t kRestSize = 20;

// The record's bytes 0-3, 8-11 and 20-31: all but its packed time and position.
void SplitRecord(const LoggerRecord& record, uint8_t rest[kRestSize]) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  std::memcpy(rest, bytes, 4);
  std::memcpy(rest + 4, bytes + 8, 4);
  std::memcpy(rest + 8, bytes + 20, 12);
}

LoggerRecord JoinRecord(uint32_t time, int32_t latitude, int32_t longitude,
                        const uint8_t rest[kRestSize]) {
  LoggerRecord record{};
  auto* bytes = reinterpret_cast<uint8_t*>(&record);
  std::memcpy(bytes, rest, 4);
  std::memcpy(bytes + 8, rest + 4, 4);
  std::memcpy(bytes + 20, rest + 8, 12);
  record.time = time;
  record.latitude = latitude;
  record.longitude = longitude;
  return record;
}

RecordKey KeyOf(const LoggerRecord& record) {
  return {record.time, record.latitude, record.longitude};
}

// A file that exists, is not empty and does not start with SQLite's header.
bool HasForeignHeader(const std::string& path) {
  std::error_code error;
  if (!fs::exists(path, error) || fs::file_size(path, error) == 0) return false;
  std::ifstream in(path, std::ios::binary);
  char header[16] = {};
  in.read(header, sizeof header);
  return in.gcount() != sizeof header || std::memcmp(header, kSqliteHeader, sizeof header) != 0;
}

LibraryFault::Kind KindOfCode(int code) {
  switch (code & 0xFF) {
    case SQLITE_NOTADB:
      return LibraryFault::NotALibrary;
    case SQLITE_CORRUPT:
      return LibraryFault::Damaged;
    default:
      return LibraryFault::Failed;
  }
}

// Ends the transaction it was given unless Commit succeeded.
class Transaction {
 public:
  explicit Transaction(SqliteDb& db) : db_(db) { open_ = db_.Execute("BEGIN IMMEDIATE"); }
  ~Transaction() {
    if (open_) db_.Execute("ROLLBACK");
  }
  bool Open() const { return open_; }
  bool Commit() {
    if (!db_.Execute("COMMIT")) return false;
    open_ = false;
    return true;
  }

 private:
  SqliteDb& db_;
  bool open_ = false;
};

}  // namespace

std::string LibraryPath() {
  if (std::string path = AppSetting(kSettingLibrary); !path.empty()) return path;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::string(data) + "/kvconfig/library.sqlite";
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/kvconfig/library.sqlite";
}

std::string GroupedNumber(int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string grouped = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

bool Library::Fail(LibraryFault* fault, LibraryFault::Kind kind) {
  fault->path = path_;
  fault->reason = db_.LastError();
  fault->kind = kind == LibraryFault::Failed ? KindOfCode(db_.LastCode()) : kind;
  return false;
}

bool Library::Open(const std::string& path, Check check, LibraryFault* fault) {
  path_ = path;
  *fault = LibraryFault{};
  if (HasForeignHeader(path)) {
    *fault = {LibraryFault::NotALibrary, path, "the file is not an SQLite database"};
    return false;
  }
  std::error_code error;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::exists(folder, error)) fs::create_directories(folder, error);
  if (!db_.Open(path)) {
    Fail(fault);
    db_.Close();
    return false;
  }
  if (!CheckFile(check, fault)) {
    db_.Close();
    return false;
  }
  return true;
}

bool Library::CheckFile(Check check, LibraryFault* fault) {
  int64_t applicationId = 0, version = 0, tables = 0;
  if (!db_.QueryInt("PRAGMA application_id", &applicationId) ||
      !db_.QueryInt("PRAGMA user_version", &version) ||
      !db_.QueryInt("SELECT count(*) FROM sqlite_schema", &tables)) {
    return Fail(fault);
  }
  const bool empty = applicationId == 0 && version == 0 && tables == 0;
  if (!empty && applicationId != kLibraryApplicationId) {
    *fault = {LibraryFault::NotALibrary, path_, "the database belongs to another program"};
    return false;
  }
  if (version > kLibrarySchemaVersion) {
    *fault = {LibraryFault::NewerVersion, path_,
              "schema version " + std::to_string(version) + ", this program reads up to " +
                  std::to_string(kLibrarySchemaVersion)};
    return false;
  }
  if (check == Check::Full && !empty) {
    // The library has no secondary index over records, so the quick check covers what the
    // full integrity check would, in a fraction of the time.
    SqliteStatement verdict = db_.Prepare("PRAGMA quick_check");
    if (verdict.Step() != SQLITE_ROW) return Fail(fault);
    if (verdict.Text(0) != "ok") {
      *fault = {LibraryFault::Damaged, path_, verdict.Text(0)};
      return false;
    }
  }
  // Only a file that passed every check is written to. In WAL mode NORMAL keeps every commit
  // whole or absent after a crash; a power cut may lose the last sync, never half of one.
  if (!db_.Execute("PRAGMA journal_mode = WAL") || !db_.Execute("PRAGMA synchronous = NORMAL")) {
    return Fail(fault);
  }
  if (version == kLibrarySchemaVersion) return true;
  Transaction transaction(db_);
  if (!transaction.Open() || !MigrateLibrary(db_, version) || !transaction.Commit()) {
    return Fail(fault);
  }
  return true;
}

bool Library::KnownKeys(uint32_t serial, std::span<const LoggerRecord> records,
                        std::vector<RecordKey>* keys) {
  keys->clear();
  uint32_t first = kErasedTime, last = 0;
  for (const LoggerRecord& record : records) {
    if (IsErased(record)) continue;
    first = std::min(first, record.time);
    last = std::max(last, record.time);
  }
  if (first > last) return true;
  // One ordered pass over the unit's records in the logger's time span costs less than a
  // lookup per record.
  SqliteStatement select = db_.Prepare(
      "SELECT time, latitude, longitude FROM records WHERE serial = ?1 AND time BETWEEN ?2 AND ?3 "
      "ORDER BY time, latitude, longitude");
  select.Bind(1, int64_t{serial});
  select.Bind(2, int64_t{first});
  select.Bind(3, int64_t{last});
  int step;
  while ((step = select.Step()) == SQLITE_ROW) {
    keys->push_back({static_cast<uint32_t>(select.Int(0)), static_cast<int32_t>(select.Int(1)),
                     static_cast<int32_t>(select.Int(2))});
  }
  return step == SQLITE_DONE;
}

bool Library::InsertRecords(const LibraryUnit& unit, std::span<const LoggerRecord> records,
                            int64_t* added, uint32_t* firstNewTime) {
  std::vector<RecordKey> known;
  if (!KnownKeys(unit.serial, records, &known)) return false;
  SqliteStatement insert = db_.Prepare(
      "INSERT OR IGNORE INTO records(serial, time, latitude, longitude, rest) "
      "VALUES(?1, ?2, ?3, ?4, ?5)");
  if (!insert.Ready()) return false;
  insert.Bind(1, int64_t{unit.serial});
  uint8_t rest[kRestSize];
  for (const LoggerRecord& record : records) {
    if (IsErased(record) || std::binary_search(known.begin(), known.end(), KeyOf(record))) {
      continue;
    }
    SplitRecord(record, rest);
    insert.Bind(2, int64_t{record.time});
    insert.Bind(3, int64_t{record.latitude});
    insert.Bind(4, int64_t{record.longitude});
    insert.BindBlob(5, rest, kRestSize);
    if (insert.Step() != SQLITE_DONE) return false;
    insert.Reset();
    // A record met twice in one logger is stored once.
    if (sqlite3_changes(db_.Handle()) == 1) {
      ++*added;
      if (record.time < *firstNewTime) *firstNewTime = record.time;
    }
  }
  return true;
}

bool Library::SaveUnit(const LibraryUnit& unit, int64_t added) {
  SqliteStatement save = db_.Prepare(
      "INSERT INTO units(serial, user_name, time_zone, distance_unit, log_min_speed, trip_gap, "
      "min_moving_speed, record_count, last_sync) VALUES(?1, ?2, ?3, ?4, ?5, -1, -1, ?6, ?7) "
      "ON CONFLICT(serial) DO UPDATE SET user_name = ?2, time_zone = ?3, distance_unit = ?4, "
      "log_min_speed = ?5, record_count = record_count + ?6, last_sync = ?7");
  save.Bind(1, int64_t{unit.serial});
  save.Bind(2, unit.userName);
  save.Bind(3, int64_t{unit.timeZone});
  save.Bind(4, int64_t{unit.distanceUnit});
  save.Bind(5, int64_t{unit.logMinSpeed});
  save.Bind(6, added);
  save.Bind(7, static_cast<int64_t>(std::time(nullptr)));
  return save.Step() == SQLITE_DONE;
}

bool Library::AddRecords(const LibraryUnit& unit, std::span<const LoggerRecord> records,
                         SyncCounts* counts, LibraryFault* fault) {
  *counts = SyncCounts{};
  Transaction transaction(db_);
  if (!transaction.Open()) return Fail(fault);
  uint32_t firstNewTime = kErasedTime;
  if (!InsertRecords(unit, records, &counts->newRecords, &firstNewTime) ||
      !SaveUnit(unit, counts->newRecords) ||
      !RefreshTrips(*this, unit.serial, counts->newRecords > 0, firstNewTime) ||
      !db_.QueryInt("SELECT count(*) FROM trips", &counts->trips) || !transaction.Commit()) {
    return Fail(fault);
  }
  return true;
}

bool Library::CountMissing(uint32_t serial, std::span<const LoggerRecord> records, int64_t* missing,
                           int64_t* present, LibraryFault* fault) {
  *missing = *present = 0;
  std::vector<RecordKey> known;
  if (!KnownKeys(serial, records, &known)) return Fail(fault);
  for (const LoggerRecord& record : records) {
    if (IsErased(record)) continue;
    ++*(std::binary_search(known.begin(), known.end(), KeyOf(record)) ? present : missing);
  }
  return true;
}

bool Library::Stats(LibraryStats* stats, LibraryFault* fault) {
  *stats = LibraryStats{};
  SqliteStatement units = db_.Prepare("SELECT count(*), total(record_count) FROM units");
  SqliteStatement trips = db_.Prepare("SELECT count(*), min(start_time), max(end_time) FROM trips");
  if (units.Step() != SQLITE_ROW || trips.Step() != SQLITE_ROW) return Fail(fault);
  stats->units = units.Int(0);
  stats->records = static_cast<int64_t>(units.Real(1));
  stats->trips = trips.Int(0);
  stats->firstTime = static_cast<uint32_t>(trips.Int(1));
  stats->lastTime = static_cast<uint32_t>(trips.Int(2));
  std::error_code error;
  for (const char* suffix : {"", "-wal"}) {
    const auto size = fs::file_size(path_ + suffix, error);
    if (!error) stats->fileBytes += static_cast<int64_t>(size);
  }
  return true;
}

bool Library::Units(std::vector<LibraryUnit>* units, LibraryFault* fault) {
  units->clear();
  SqliteStatement select = db_.Prepare(
      "SELECT serial, user_name, time_zone, distance_unit, log_min_speed FROM units "
      "ORDER BY serial");
  int step;
  while ((step = select.Step()) == SQLITE_ROW) {
    units->push_back({static_cast<uint32_t>(select.Int(0)), select.Text(1),
                      static_cast<int>(select.Int(2)), static_cast<int>(select.Int(3)),
                      static_cast<int>(select.Int(4))});
  }
  return step == SQLITE_DONE || Fail(fault);
}

bool Library::ReadRecords(uint32_t serial, uint32_t firstTime, uint32_t lastTime,
                          std::vector<LoggerRecord>* records, LibraryFault* fault) {
  records->clear();
  SqliteStatement select = db_.Prepare(
      "SELECT time, latitude, longitude, rest FROM records "
      "WHERE serial = ?1 AND time BETWEEN ?2 AND ?3 ORDER BY time, latitude, longitude");
  select.Bind(1, int64_t{serial});
  select.Bind(2, int64_t{firstTime});
  select.Bind(3, int64_t{lastTime});
  int step;
  while ((step = select.Step()) == SQLITE_ROW) {
    size_t size = 0;
    const uint8_t* rest = select.Blob(3, &size);
    if (size != kRestSize) {
      *fault = {LibraryFault::Damaged, path_, "a record of " + std::to_string(size) + " bytes"};
      return false;
    }
    records->push_back(JoinRecord(static_cast<uint32_t>(select.Int(0)),
                                  static_cast<int32_t>(select.Int(1)),
                                  static_cast<int32_t>(select.Int(2)), rest));
  }
  return step == SQLITE_DONE || Fail(fault);
}

}  // namespace kv
