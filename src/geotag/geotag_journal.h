// The undo journal of geotagging runs: each run that writes keeps, in a folder of its own under
// $XDG_STATE_HOME/kvconfig/geotag/ (else ~/.local/state/...), the original of every file it
// replaces (a hard link to the replaced file where the file system allows it, so nothing is
// copied; a copy otherwise) and one line per file naming it. The lines of a batch are written
// and made durable before any file of the batch is put in place, so a power cut never leaves
// a replaced photo the journal does not name. An undo puts every original back byte for byte
// and removes the created sidecars; a file changed since the run is left alone and named.
//
// Runs carry a sequence number (their folder names are the readable UTC time they began, which
// a clock set back would misorder). The journal keeps the last 20 runs within a size
// (setting geotag_journal_mb, 2048 MB), dropping the oldest first. One run or undo at a time: a
// lock on the journal's folder.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct stat;

namespace kv {

inline constexpr size_t kJournalRunsKept = 20;
inline constexpr uint64_t kDefaultJournalMb = 2048;

// What tells a file written by a run from the same path changed since.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const struct stat& info);
// The identity of the regular file at `path` (links followed); false when there is none.
bool IdentityOf(const std::string& path, FileIdentity* identity);

std::string GeotagJournalFolder();

// The journal's lock, held from Take to the end of the object's life.
class JournalLock {
 public:
  enum class Outcome { Taken, Busy, Failed };
  JournalLock() = default;
  JournalLock(const JournalLock&) = delete;
  JournalLock& operator=(const JournalLock&) = delete;
  ~JournalLock();
  // Never waits: Busy while another run or undo holds it; Failed with `reason` ("<path>:
  // <the system's words>") when the journal's folder cannot be made or locked.
  Outcome Take(std::string* reason);

 private:
  int fd_ = -1;
};

// One line of a run's journal.
struct JournalEntry {
  enum Kind { Replaced, Created };
  Kind kind = Replaced;
  std::string stored;     // Replaced: the original's name in the run's folder
  FileIdentity written;   // the new file, once in place
  FileIdentity original;  // Replaced: the file it replaces (unknown, all 0, in older journals)
  std::string path;
  bool operator==(const JournalEntry&) const = default;
};
// The entry as one line of the journal (no newline), and back: false for a line that is not
// one (cut short by a crash, or changed by hand).
std::string JournalLine(const JournalEntry& entry);
bool ParseJournalLine(const std::string& line, JournalEntry* entry);

// An original kept in the run's folder.
struct KeptOriginal {
  std::string stored;
};

class GeotagJournal {
 public:
  GeotagJournal() = default;
  GeotagJournal(const GeotagJournal&) = delete;
  GeotagJournal& operator=(const GeotagJournal&) = delete;
  // A run folder that recorded nothing is removed.
  ~GeotagJournal();

  // Takes the journal's lock; see JournalLock::Take.
  JournalLock::Outcome Open(std::string* reason);
  // Makes the run's folder, with its sequence number, on the first call; false with `reason`.
  bool BeginRun(std::string* reason);
  const std::string& Run() const { return run_; }

  // Keeps the original of the open regular file `fd` (`info` its fstat, `bytes` its whole
  // content, for a copy where a link cannot be made); safe to call from several threads.
  bool KeepOriginal(int fd, const struct stat& info, const uint8_t* bytes, size_t size,
                    KeptOriginal* kept, std::string* reason);
  // Takes back an original kept for a file that is not written after all.
  void Forget(const KeptOriginal& kept);
  // Appends the lines of a batch; they reach the disk with MakeDurable.
  bool Record(const std::vector<JournalEntry>& entries, std::string* reason);
  // The kept originals and recorded lines on the disk: the lines file and the run's folder
  // synced.
  bool MakeDurable(std::string* reason);
  size_t Recorded() const { return recorded_; }

 private:
  JournalLock lock_;
  std::string run_;
  std::string folder_;
  int entries_ = -1;
  size_t recorded_ = 0;
  std::mutex keep_;
  size_t kept_ = 0;
};

struct JournalRun {
  std::string id;         // "20240501-101500", the UTC time the run began
  uint64_t sequence = 0;  // 0 for runs of older versions, which kept none
  size_t replaced = 0;
  size_t created = 0;
  bool undone = false;
  uint64_t bytes = 0;                   // what its folder holds
  std::vector<size_t> unreadableLines;  // lines of its journal skipped, counted from 1
};
// Every run kept, oldest first (by sequence number).
std::vector<JournalRun> ListJournalRuns();
// The path of a run's lines, for naming a line that cannot be read.
std::string JournalEntriesPath(const std::string& run);

struct JournalLimits {
  size_t runs = kJournalRunsKept;
  uint64_t bytes = kDefaultJournalMb << 20;
};
// The limits in force: the setting geotag_journal_mb (a whole number of MB), else 2048.
JournalLimits JournalLimitsInForce();
// Drops the oldest runs until at most `limits.runs` remain within `limits.bytes`, never the run
// `current`; returns the runs dropped. Call with the journal's lock held.
std::vector<JournalRun> DropOldRuns(const JournalLimits& limits, const std::string& current);

struct UndoOutcome {
  enum Status { Undone, NoRunToUndo, NoSuchRun, AlreadyUndone, Busy, Failed };
  Status status = Failed;
  std::string run;
  std::string reason;                // Failed: "<path>: <the system's words>"
  size_t restored = 0;               // originals put back
  size_t removed = 0;                // created sidecars removed
  std::vector<std::string> changed;  // files changed since the run, left alone
  std::vector<std::string> failed;   // "<path>: <reason>"
  std::vector<size_t> unreadableLines;
};
// Undoes `run` (empty: the newest run not undone yet), holding the journal's lock.
UndoOutcome UndoJournalRun(const std::string& run);

}  // namespace kv
