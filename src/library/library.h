// The trip library: every logger record a unit ever held, kept in one SQLite file on the
// computer, with each unit's trips and their figures. Records are stored with the unit's
// serial number, in the unit's own order: by the logger they came from and their index in it.
// A record the library holds (the same 32 bytes, each copy counted) is never stored twice. The
// records a sync adds are one transaction, so an interrupted one leaves the library as it was;
// a sync whose read of the unit stops half-way adds the records read up to there.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "link/feedback.h"
#include "protocol/records.h"
#include "storage/sqlite_db.h"

namespace kv {

struct LoggerMatch;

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
  Kind kind = None;  // None also when a wait for another program was cut short by a stop
  std::string path;
  std::string reason;
};

// The unit a sync comes from, and its settings, kept with the records the sync adds.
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

// Where a record stands in its unit's order: the unit's logger it came from (counted from 1 as
// the library met them; 0 for records kept before the library knew loggers) and its index in
// that logger.
struct RecordPlace {
  int64_t logger = 0;
  int64_t position = 0;
  auto operator<=>(const RecordPlace&) const = default;
};
inline constexpr RecordPlace kFirstPlace{0, 0};
inline constexpr RecordPlace kLastPlace{std::numeric_limits<int64_t>::max(),
                                        std::numeric_limits<int64_t>::max()};

// Records of a unit's logger as the unit holds them: the whole logger (first 0), or the part
// from index `first` on (read from the chunk holding the last record the library knows, or a
// logger read up to where a read stopped).
struct LoggerPart {
  LoggerPart() = default;
  template <class Records>
  requires std::convertible_to<const Records&, std::span<const LoggerRecord>> LoggerPart(
      const Records& records, size_t first = 0)
      : records(records), first(first) {}

  std::span<const LoggerRecord> records;
  size_t first = 0;  // the index in the logger of records[0]

  size_t End() const { return first + records.size(); }
  // The records are stored as the unit wrote them: LoggerRecord is their byte layout.
  const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(records.data()); }
};

struct SyncCounts {
  int64_t newRecords = 0;
  int64_t trips = 0;  // trips in the whole library afterwards
  // The records given were a part of the logger that does not continue the one the library
  // knows: nothing was stored, and the whole logger is needed.
  bool wholeNeeded = false;
};

// What the library holds of a unit's logger, record by record.
struct LoggerCoverage {
  int64_t missing = 0;  // erased records not counted
  int64_t present = 0;
  bool wholeNeeded = false;  // as in SyncCounts: nothing could be told from the part given
};

class Library {
 public:
  // What opening checks before anything is written.
  enum class Check {
    Quick,  // the header, the owner and the schema version
    Full,   // also SQLite's structural check of every page (before a sync writes)
  };
  enum class Access {
    Read,   // never writes: a missing file reads as an empty library, an older one is
            // brought up to date in memory
    Write,  // creates the file (and its folder); a file or folder that takes no writes is
            // refused as read-only before anything is asked of the unit
  };

  // Opens the library file, checks it and brings its schema up to date. A file that fails a
  // check is left exactly as it was. Only a regular file is opened (a symbolic link to one is
  // followed); anything else is not a library.
  bool Open(const std::string& path, Check check, LibraryFault* fault,
            Access access = Access::Write);
  const std::string& Path() const { return path_; }

  // Waits for another program holding the library through `feedback`: pumped while waiting,
  // and the wait ends (the operation failing with no fault to tell) once it is cancelled.
  // Called before Open.
  void WaitWith(Feedback& feedback);

  // Adds the records of `unit` that are new, in one transaction, and brings the unit's trips
  // up to date. Erased records (packed time 0xFFFFFFFF) are never stored. On failure nothing
  // of it stays. A part that does not continue the logger the library knows stores nothing and
  // says so in `counts`. The settings of `unit` are kept with the records it adds, for their
  // trips.
  bool AddRecords(const LibraryUnit& unit, LoggerPart part, SyncCounts* counts,
                  LibraryFault* fault);

  // How many records of the unit's logger the last sync saw, when the library holds all of
  // them: a sync then needs only the records from that one's chunk on. 0: read it whole.
  bool KnownLoggerRecords(uint32_t serial, int64_t* records, LibraryFault* fault);

  // Records of the part (the unit's, erased ones not counted) that the library lacks, record
  // by record: identical records count one each. The records before a part's first count as
  // present when the part continues the logger the library knows.
  bool CountMissing(uint32_t serial, LoggerPart part, LoggerCoverage* coverage,
                    LibraryFault* fault);

  bool Stats(LibraryStats* stats, LibraryFault* fault);

  // The units the library knows, with the settings of their last sync.
  bool Units(std::vector<LibraryUnit>* units, LibraryFault* fault);

  // The records of `serial` from place `first` to `last` (inclusive), in the unit's order, as
  // the unit's 32-byte records; with `places`, where each stands.
  bool ReadRecords(uint32_t serial, RecordPlace first, RecordPlace last,
                   std::vector<uint8_t>* records, LibraryFault* fault,
                   std::vector<RecordPlace>* places = nullptr);

  // The full check on demand: SQLite's integrity check of every page and index, then whether
  // every trip and every unit holds the records the library says it holds.
  bool CheckWhole(LibraryFault* fault);

  SqliteDb& Db() { return db_; }
  // Fills `fault` with the database's last failure.
  bool Fail(LibraryFault* fault, LibraryFault::Kind kind = LibraryFault::Failed);
  // Fills `fault` for a read that found other than the `expected` records it was told of.
  bool FailCount(LibraryFault* fault, int64_t expected, int64_t found);

 private:
  bool OpenFile(const std::string& path, Access access, LibraryFault* fault);
  bool CheckFile(Check check, LibraryFault* fault);
  // Runs the schema's steps in one transaction that waits for another program doing the same.
  bool BringUpToDate();
  bool CopyIntoMemory(LibraryFault* fault);
  // Adds the records `match` does not hold and moves those held elsewhere to their place in
  // the logger; `firstChanged` is the first place of the unit's order that changed,
  // `firstPlaced` the first place in the logger that got a record.
  bool StoreRecords(uint32_t serial, LoggerPart part, const LoggerMatch& match, int64_t* added,
                    RecordPlace* firstChanged, RecordPlace* firstPlaced);
  bool SaveUnit(const LibraryUnit& unit, int64_t added, int64_t logger, LoggerPart part);
  // Keeps the settings of `unit` for the records from `place` on.
  bool SaveSyncSettings(const LibraryUnit& unit, RecordPlace place);
  // Whether the unit's trips hold every record the library says it holds of it.
  bool TripsHoldEveryRecord(uint32_t serial, LibraryFault* fault);

  SqliteDb db_;
  std::string path_;
  bool readOnly_ = false;
  bool checked_ = false;  // the file passed its checks: a "not a database" now means damage
};

// The library file in force: the setting "library" ($KVCONFIG_LIBRARY), else
// $XDG_DATA_HOME/kvconfig/library.sqlite, else ~/.local/share/kvconfig/library.sqlite.
std::string LibraryPath();

// 12345 as "12,345".
std::string GroupedNumber(int64_t value);

}  // namespace kv
