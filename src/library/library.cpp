#include "library/library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "library/library_match.h"
#include "library/library_schema.h"
#include "library/library_settings.h"
#include "library/library_texts.h"
#include "library/library_trips.h"
#include "library/record_columns.h"
#include "link/app_settings.h"
#include "link/string_table.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr char kSqliteHeader[16] = "SQLite format 3";  // and its terminating zero

// What is at the library's path, found without opening anything that could block (a FIFO
// opened for reading waits for a writer).
struct FileLook {
  bool exists = false;
  int error = 0;                  // the system's error when it cannot be looked at
  const char* problem = nullptr;  // why it is no library; null when it may be one
};

FileLook LookAt(const std::string& path) {
  FileLook look;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) look.error = errno;
    return look;
  }
  look.exists = true;
  if (!S_ISREG(info.st_mode)) {
    look.problem = "not a regular file";
    return look;
  }
  if (info.st_size == 0) return look;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    look.error = errno;
    return look;
  }
  char header[sizeof kSqliteHeader] = {};
  struct stat opened {};
  ssize_t got = 0;
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    look.problem = "not a regular file";
  } else if ((got = ::read(fd, header, sizeof header)) < 0) {
    look.error = errno;
  } else if (got != sizeof header || std::memcmp(header, kSqliteHeader, sizeof header) != 0) {
    look.problem = "the file is not an SQLite database";
  }
  ::close(fd);
  return look;
}

bool Refused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Whether an existing library can be written: the file, and the folder of the file it names,
// which takes the write-ahead log beside it.
bool Writable(const std::string& path) {
  std::error_code error;
  fs::path file = fs::canonical(path, error);
  if (error) file = path;
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  if (::access(file.c_str(), W_OK) != 0 && Refused(errno)) return false;
  return !(::access(folder.c_str(), W_OK | X_OK) != 0 && Refused(errno));
}

LibraryFault::Kind KindOfCode(int code, bool checked) {
  switch (code & 0xFF) {
    case SQLITE_NOTADB:
      // Once the file has passed its checks, pages that read as no database are damage.
      return checked ? LibraryFault::Damaged : LibraryFault::NotALibrary;
    case SQLITE_CORRUPT:
      return LibraryFault::Damaged;
    default:
      return LibraryFault::Failed;
  }
}

}  // namespace

std::string LibraryPath() {
  if (std::string path = LibrarySetting(kSettingLibrary); !path.empty()) return path;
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

void Library::WaitWith(Feedback& feedback) {
  db_.WaitWith([&feedback] { feedback.Pump(); }, [&feedback] { return feedback.Cancelled(); });
}

bool Library::Fail(LibraryFault* fault, LibraryFault::Kind kind) {
  const int code = db_.LastCode() & 0xFF;
  if (code == SQLITE_BUSY && db_.WaitStopped()) {
    // The wait for another program was cut short by the user: nothing went wrong.
    *fault = {LibraryFault::None, path_, ""};
    return false;
  }
  fault->path = path_;
  fault->reason = code == SQLITE_READONLY ? LibraryText(kTextLibraryReadOnly) : db_.LastError();
  fault->kind = kind == LibraryFault::Failed ? KindOfCode(code, checked_) : kind;
  return false;
}

bool Library::FailCount(LibraryFault* fault, int64_t expected, int64_t found) {
  *fault = {
      LibraryFault::Damaged, path_,
      FillText(LibraryText(kTextRecordsExpected), {GroupedNumber(expected), GroupedNumber(found)})};
  return false;
}

bool Library::Open(const std::string& path, Check check, LibraryFault* fault, Access access) {
  path_ = path;
  readOnly_ = access == Access::Read;
  checked_ = false;
  *fault = LibraryFault{};
  if (!OpenFile(path, access, fault) || !CheckFile(check, fault)) {
    db_.Close();
    return false;
  }
  checked_ = true;
  return true;
}

bool Library::OpenFile(const std::string& path, Access access, LibraryFault* fault) {
  const FileLook look = LookAt(path);
  if (look.problem) {
    *fault = {LibraryFault::NotALibrary, path, look.problem};
    return false;
  }
  if (look.error != 0) {
    *fault = {LibraryFault::Failed, path, std::strerror(look.error)};
    return false;
  }
  if (access == Access::Read) {
    // No file yet is an empty library; nothing is created for reading it.
    if (!look.exists) return db_.Open(":memory:") || Fail(fault);
    if (!db_.Open(path, SqliteDb::Mode::ReadOnly)) return Fail(fault);
    // A reader keeps the write-ahead log's index in a file beside the library; where the folder
    // takes no new files and there is no log to read, the file is read without it.
    int64_t ignored = 0;
    if (!db_.QueryInt("PRAGMA user_version", &ignored) &&
        (db_.LastCode() & 0xFF) == SQLITE_READONLY && !fs::exists(path + "-wal")) {
      if (!db_.Open(path, SqliteDb::Mode::Immutable)) return Fail(fault);
    }
    return true;
  }
  if (look.exists && !Writable(path)) {
    *fault = {LibraryFault::Failed, path, LibraryText(kTextLibraryReadOnly)};
    return false;
  }
  std::error_code error;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::exists(folder, error)) fs::create_directories(folder, error);
  if (!db_.Open(path)) return Fail(fault);
  if (sqlite3_db_readonly(db_.Handle(), "main") == 1) {
    *fault = {LibraryFault::Failed, path, LibraryText(kTextLibraryReadOnly)};
    return false;
  }
  return true;
}

bool Library::CheckFile(Check check, LibraryFault* fault) {
  // One statement reads all three at one moment: another program may be creating the file.
  SqliteStatement stamp = db_.Prepare(
      "SELECT (SELECT application_id FROM pragma_application_id()), "
      "(SELECT user_version FROM pragma_user_version()), (SELECT count(*) FROM sqlite_schema)");
  if (stamp.Step() != SQLITE_ROW) return Fail(fault);
  const int64_t applicationId = stamp.Int(0), version = stamp.Int(1), tables = stamp.Int(2);
  stamp = SqliteStatement();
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
    // SQLite's structural check of every page; whether the index agrees with the records it
    // points at is left to the whole check on demand (CheckWhole), which reads every row again.
    SqliteStatement verdict = db_.Prepare("PRAGMA quick_check");
    if (verdict.Step() != SQLITE_ROW) return Fail(fault);
    if (verdict.Text(0) != "ok") {
      *fault = {LibraryFault::Damaged, path_, verdict.Text(0)};
      return false;
    }
  }
  // Only a file that passed every check is written to. In WAL mode NORMAL keeps every commit
  // whole or absent after a crash; a power cut may lose the last sync, never half of one. The
  // switch needs the file to itself for a moment: it waits as a transaction does.
  if (!readOnly_ && (!db_.ExecuteWaiting("PRAGMA journal_mode = WAL") ||
                     !db_.Execute("PRAGMA synchronous = NORMAL"))) {
    return Fail(fault);
  }
  if (version == kLibrarySchemaVersion) return true;
  // A library that is only read is brought up to date in memory; the file stays as it is
  // until the next sync writes it.
  if (readOnly_ && !CopyIntoMemory(fault)) return false;
  return BringUpToDate() || Fail(fault);
}

bool Library::BringUpToDate() {
  // Another program may have created or migrated the file since it was looked at: the version
  // is read again once this one holds the write lock, which waits for the other one.
  SqliteTransaction transaction(db_);
  int64_t version = 0;
  return transaction.Open() && db_.QueryInt("PRAGMA user_version", &version) &&
         (version >= kLibrarySchemaVersion || MigrateLibrary(db_, version)) && transaction.Commit();
}

bool Library::CopyIntoMemory(LibraryFault* fault) {
  SqliteDb memory;
  if (!memory.Open(":memory:")) return Fail(fault);
  sqlite3_backup* copy = sqlite3_backup_init(memory.Handle(), "main", db_.Handle(), "main");
  const int step = copy ? sqlite3_backup_step(copy, -1) : SQLITE_NOMEM;
  sqlite3_backup_finish(copy);
  if (step != SQLITE_DONE) {
    *fault = {KindOfCode(step, false), path_, sqlite3_errstr(step)};
    return false;
  }
  db_ = std::move(memory);
  return true;
}

bool Library::StoreRecords(uint32_t serial, LoggerPart part, const LoggerMatch& match,
                           int64_t* added, RecordPlace* firstChanged, RecordPlace* firstPlaced) {
  SqliteStatement insert = db_.Prepare(
      "INSERT INTO records(serial, logger, position, time, latitude, longitude, rest) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  SqliteStatement move = db_.Prepare(
      "UPDATE records SET logger = ?4, position = ?5 "
      "WHERE serial = ?1 AND logger = ?2 AND position = ?3");
  if (!insert.Ready() || !move.Ready()) return false;
  insert.Bind(1, int64_t{serial});
  move.Bind(1, int64_t{serial});
  uint8_t rest[kRestSize];
  const uint8_t* records = part.Bytes();
  for (size_t i = 0; i < part.records.size(); ++i) {
    const LoggerRecord record = ReadLoggerRecord(records, i);
    const RecordPlace place = match.PlaceOf(i);
    if (IsErased(record) || match.heldAt[i] == place) continue;
    if (match.Held(i)) {
      // Held elsewhere (a logger kept before, or by the first version): the record takes its
      // place in the unit's logger, so that the logger reads in the unit's order.
      const RecordPlace from = match.heldAt[i];
      move.Bind(2, from.logger);
      move.Bind(3, from.position);
      move.Bind(4, place.logger);
      move.Bind(5, place.position);
      if (move.Step() != SQLITE_DONE) return false;
      move.Reset();
      *firstChanged = std::min({*firstChanged, from, place});
      *firstPlaced = std::min(*firstPlaced, place);
      continue;
    }
    SplitRecord(records + i * kLoggerRecordSize, rest);
    insert.Bind(2, place.logger);
    insert.Bind(3, place.position);
    insert.Bind(4, int64_t{record.time});
    insert.Bind(5, int64_t{record.latitude});
    insert.Bind(6, int64_t{record.longitude});
    insert.BindBlob(7, rest, kRestSize);
    if (insert.Step() != SQLITE_DONE) return false;
    insert.Reset();
    ++*added;
    *firstChanged = std::min(*firstChanged, place);
    *firstPlaced = std::min(*firstPlaced, place);
  }
  return true;
}

bool Library::SaveUnit(const LibraryUnit& unit, int64_t added, int64_t logger, LoggerPart part) {
  // The library now holds every record of the logger up to the last one given.
  SqliteStatement save = db_.Prepare(
      "INSERT INTO units(serial, user_name, time_zone, distance_unit, log_min_speed, trip_gap, "
      "min_moving_speed, record_count, last_sync, logger, logger_records, logger_last, "
      "logger_complete) "
      "VALUES(?1, ?2, ?3, ?4, ?5, -1, -1, ?6, ?7, ?8, ?9, ?10, 1) "
      "ON CONFLICT(serial) DO UPDATE SET user_name = ?2, time_zone = ?3, distance_unit = ?4, "
      "log_min_speed = ?5, record_count = record_count + ?6, last_sync = ?7, logger = ?8, "
      "logger_records = ?9, logger_last = ?10, logger_complete = 1");
  save.Bind(1, int64_t{unit.serial});
  save.Bind(2, unit.userName);
  save.Bind(3, int64_t{unit.timeZone});
  save.Bind(4, int64_t{unit.distanceUnit});
  save.Bind(5, int64_t{unit.logMinSpeed});
  save.Bind(6, added);
  save.Bind(7, static_cast<int64_t>(std::time(nullptr)));
  save.Bind(8, logger);
  save.Bind(9, static_cast<int64_t>(part.End()));
  // The last record of the logger, so that the next sync knows the logger again.
  if (!part.records.empty()) {
    save.BindBlob(10, &part.records.back(), kLoggerRecordSize);
  } else {
    save.BindBlob(10, nullptr, 0);
  }
  return save.Step() == SQLITE_DONE;
}

bool Library::SaveSyncSettings(const LibraryUnit& unit, RecordPlace place) {
  // Records added again where a sync already brought some (a deleted trip) keep the settings of
  // that sync.
  SqliteStatement save = db_.Prepare(
      "INSERT OR IGNORE INTO syncs(serial, logger, position, distance_unit, log_min_speed, "
      "time_zone) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
  save.Bind(1, int64_t{unit.serial});
  save.Bind(2, place.logger);
  save.Bind(3, place.position);
  save.Bind(4, int64_t{unit.distanceUnit});
  save.Bind(5, int64_t{unit.logMinSpeed});
  save.Bind(6, int64_t{unit.timeZone});
  return save.Step() == SQLITE_DONE;
}

bool Library::KnownLoggerRecords(uint32_t serial, int64_t* records, LibraryFault* fault) {
  *records = 0;
  return kv::KnownLoggerRecords(db_, serial, records) || Fail(fault);
}

bool Library::TripsHoldEveryRecord(uint32_t serial, LibraryFault* fault) {
  SqliteStatement select = db_.Prepare(
      "SELECT record_count, (SELECT total(records) FROM trips WHERE serial = ?1) FROM units "
      "WHERE serial = ?1");
  select.Bind(1, int64_t{serial});
  if (select.Step() != SQLITE_ROW) return Fail(fault);
  const int64_t expected = select.Int(0);
  const auto found = static_cast<int64_t>(select.Real(1));
  return expected == found || FailCount(fault, expected, found);
}

bool Library::AddRecords(const LibraryUnit& unit, LoggerPart part, SyncCounts* counts,
                         LibraryFault* fault) {
  *counts = SyncCounts{};
  if (readOnly_) {
    *fault = {LibraryFault::Failed, path_, LibraryText(kTextLibraryReadOnly)};
    return false;
  }
  SqliteTransaction transaction(db_);
  if (!transaction.Open()) return Fail(fault);
  LoggerMatch match;
  if (!MatchLogger(db_, unit.serial, part, &match)) {
    return match.damaged ? FailCount(fault, match.present + match.missing, match.present)
                         : Fail(fault);
  }
  if (match.judgement == LoggerJudgement::WholeNeeded) {
    counts->wholeNeeded = true;
    return true;
  }
  RecordPlace firstChanged = kLastPlace, firstPlaced = kLastPlace;
  if (!StoreRecords(unit.serial, part, match, &counts->newRecords, &firstChanged, &firstPlaced) ||
      !SaveUnit(unit, counts->newRecords, match.logger, part) ||
      (firstPlaced != kLastPlace && !SaveSyncSettings(unit, firstPlaced))) {
    return Fail(fault);
  }
  if (!RefreshTrips(*this, unit.serial, firstChanged != kLastPlace, firstChanged, fault) ||
      !TripsHoldEveryRecord(unit.serial, fault)) {
    return false;
  }
  if (!db_.QueryInt("SELECT count(*) FROM trips", &counts->trips) || !transaction.Commit()) {
    return Fail(fault);
  }
  return true;
}

bool Library::CountMissing(uint32_t serial, LoggerPart part, LoggerCoverage* coverage,
                           LibraryFault* fault) {
  *coverage = LoggerCoverage{};
  LoggerMatch match;
  if (!MatchLogger(db_, serial, part, &match)) {
    return match.damaged ? FailCount(fault, match.present + match.missing, match.present)
                         : Fail(fault);
  }
  coverage->missing = match.missing;
  coverage->present = match.present;
  coverage->wholeNeeded = match.judgement == LoggerJudgement::WholeNeeded;
  return true;
}

bool Library::Stats(LibraryStats* stats, LibraryFault* fault) {
  *stats = LibraryStats{};
  SqliteStatement units = db_.Prepare("SELECT count(*), total(record_count) FROM units");
  if (units.Step() != SQLITE_ROW) return Fail(fault);
  stats->units = units.Int(0);
  stats->records = static_cast<int64_t>(units.Real(1));
  // The trips as they are listed, so that both tell the same.
  std::vector<LibraryTrip> trips;
  if (!ListTrips(*this, &trips, fault)) return false;
  stats->trips = static_cast<int64_t>(trips.size());
  int64_t inTrips = 0;
  for (const LibraryTrip& trip : trips) {
    stats->firstTime =
        stats->firstTime == 0 ? trip.startTime : std::min(stats->firstTime, trip.startTime);
    stats->lastTime = std::max(stats->lastTime, trip.endTime);
    inTrips += static_cast<int64_t>(trip.trip.recordCount);
  }
  // Every record belongs to one trip.
  if (inTrips != stats->records) return FailCount(fault, stats->records, inTrips);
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

bool Library::ReadRecords(uint32_t serial, RecordPlace first, RecordPlace last,
                          std::vector<uint8_t>* records, LibraryFault* fault,
                          std::vector<RecordPlace>* places) {
  records->clear();
  if (places) places->clear();
  SqliteStatement select = db_.Prepare(
      "SELECT logger, position, time, latitude, longitude, rest FROM records "
      "WHERE serial = ?1 AND (logger, position) BETWEEN (?2, ?3) AND (?4, ?5) "
      "ORDER BY logger, position");
  select.Bind(1, int64_t{serial});
  select.Bind(2, first.logger);
  select.Bind(3, first.position);
  select.Bind(4, last.logger);
  select.Bind(5, last.position);
  int step;
  while ((step = select.Step()) == SQLITE_ROW) {
    records->resize(records->size() + kLoggerRecordSize);
    if (!RecordOfRow(select, 2, records->data() + records->size() - kLoggerRecordSize)) {
      records->clear();
      *fault = {LibraryFault::Damaged, path_, "a record that is not 32 bytes"};
      return false;
    }
    if (places) places->push_back({select.Int(0), select.Int(1)});
  }
  if (step == SQLITE_DONE) return true;
  // Nothing of a read that failed on the way is given out.
  records->clear();
  if (places) places->clear();
  return Fail(fault);
}

bool Library::CheckWhole(LibraryFault* fault) {
  SqliteStatement verdict = db_.Prepare("PRAGMA integrity_check");
  std::string problems;
  int step;
  while ((step = verdict.Step()) == SQLITE_ROW) {
    if (verdict.Text(0) == "ok") continue;
    problems += (problems.empty() ? "" : "\n") + verdict.Text(0);
  }
  if (step != SQLITE_DONE) return Fail(fault);
  if (!problems.empty()) {
    *fault = {LibraryFault::Damaged, path_, problems};
    return false;
  }
  // The figures the library keeps agree with the records it holds.
  SqliteStatement trips = db_.Prepare(
      "SELECT serial, first_logger, first_position, last_logger, last_position, records "
      "FROM trips");
  SqliteStatement count = db_.Prepare(
      "SELECT count(*) FROM records WHERE serial = ?1 AND "
      "(logger, position) BETWEEN (?2, ?3) AND (?4, ?5)");
  while ((step = trips.Step()) == SQLITE_ROW) {
    for (int column = 0; column < 5; ++column) count.Bind(column + 1, trips.Int(column));
    if (count.Step() != SQLITE_ROW) return Fail(fault);
    if (count.Int(0) != trips.Int(5)) return FailCount(fault, trips.Int(5), count.Int(0));
    count.Reset();
  }
  if (step != SQLITE_DONE) return Fail(fault);
  SqliteStatement units = db_.Prepare(
      "SELECT u.record_count, (SELECT count(*) FROM records AS r WHERE r.serial = u.serial) "
      "FROM units AS u");
  while ((step = units.Step()) == SQLITE_ROW) {
    if (units.Int(0) != units.Int(1)) return FailCount(fault, units.Int(0), units.Int(1));
  }
  return step == SQLITE_DONE || Fail(fault);
}

}  // namespace kv
