// The trip library: every logger record a unit ever held, kept in one SQLite file on the
// computer, with each unit's trips and their figures. Records are stored with the unit's
// serial number; a record already there (same unit, same packed time and position) is never
// stored twice. A sync is one transaction, so an interrupted one leaves the library as it was.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "library/sqlite_db.h"
#include "protocol/records.h"

namespace kv {

// Why the library cannot be used; the caller shows the matching message, the path and the
// reason on the next line.
struct LibraryFault {
  enum Kind {
    None,
    NotALibrary,   // not an SQLite file, or one of another program
    NewerVersion,  // written by a newer version of the program
    Damaged,       // fails its integrity check
    Failed,        // a system call failed (no space, no permission, ...)
  };
  Kind kind = None;
  std::string path;
  std::string reason;
};

// The unit a sync comes from and the settings its trips are figured with.
struct LibraryUnit {
  uint32_t serial = 0;
  std::string userName;
  int timeZone = 0;      // half hours from UTC
  int distanceUnit = 0;  // 0 km, else miles
  int logMinSpeed = 0;   // the unit's minimum logging speed
};

struct LibraryStats {
  int64_t records = 0;
  int64_t trips = 0;
  int64_t units = 0;
  uint32_t firstTime = 0;  // PackedDateTime of the oldest record; 0 when empty
  uint32_t lastTime = 0;
  int64_t fileBytes = 0;  // the file and its write-ahead log
};

// What makes a record the same record: the unit aside, its packed time and position.
struct RecordKey {
  uint32_t time = 0;
  int32_t latitude = 0;
  int32_t longitude = 0;
  auto operator<=>(const RecordKey&) const = default;
};

struct SyncCounts {
  int64_t newRecords = 0;
  int64_t trips = 0;  // trips in the whole library afterwards
};

class Library {
 public:
  // What opening checks before anything is written.
  enum class Check {
    Quick,  // the header, the owner and the schema version
    Full,   // also SQLite's structural check of every page (before a sync writes)
  };

  // Opens or creates the library file (and its folder), checks it and brings its schema up
  // to date. A file that fails a check is left exactly as it was.
  bool Open(const std::string& path, Check check, LibraryFault* fault);
  const std::string& Path() const { return path_; }

  // Adds the records of `unit` that are new, in one transaction, and brings the unit's trips
  // up to date. Erased records (packed time 0xFFFFFFFF) are never stored. On failure nothing
  // of it stays.
  bool AddRecords(const LibraryUnit& unit, std::span<const LoggerRecord> records,
                  SyncCounts* counts, LibraryFault* fault);

  // Records of `records` (the unit's, erased ones not counted) that the library lacks.
  bool CountMissing(uint32_t serial, std::span<const LoggerRecord> records, int64_t* missing,
                    int64_t* present, LibraryFault* fault);

  bool Stats(LibraryStats* stats, LibraryFault* fault);

  // The units the library knows, with the settings of their last sync.
  bool Units(std::vector<LibraryUnit>* units, LibraryFault* fault);

  // The records of `serial` from `firstTime` to `lastTime` (packed, inclusive), in time
  // order.
  bool ReadRecords(uint32_t serial, uint32_t firstTime, uint32_t lastTime,
                   std::vector<LoggerRecord>* records, LibraryFault* fault);

  SqliteDb& Db() { return db_; }
  // Fills `fault` with the database's last failure.
  bool Fail(LibraryFault* fault, LibraryFault::Kind kind = LibraryFault::Failed);

 private:
  bool CheckFile(Check check, LibraryFault* fault);
  // The keys the library holds for `serial` within the time span of `records`, in order.
  bool KnownKeys(uint32_t serial, std::span<const LoggerRecord> records,
                 std::vector<RecordKey>* keys);
  bool InsertRecords(const LibraryUnit& unit, std::span<const LoggerRecord> records, int64_t* added,
                     uint32_t* firstNewTime);
  bool SaveUnit(const LibraryUnit& unit, int64_t added);

  SqliteDb db_;
  std::string path_;
};

// The library file in force: the setting "library" ($KVCONFIG_LIBRARY), else
// $XDG_DATA_HOME/kvconfig/library.sqlite, else ~/.local/share/kvconfig/library.sqlite.
std::string LibraryPath();

// 12345 as "12,345".
std::string GroupedNumber(int64_t value);

}  // namespace kv
