// The undo journal of geotagging runs: each run that writes keeps, in a folder of its own under
// $XDG_STATE_HOME/kvconfig/geotag/ (else ~/.local/state/...), the original of every file it
// replaced (a hard link to the replaced file where the file system allows it, so nothing is
// copied; a copy otherwise) and the names of the sidecars it created, one line each once the
// file is in place. An undo puts every original back byte for byte and removes the created
// sidecars; a file changed since the run is left alone and named. The last 20 runs are kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

inline constexpr size_t kJournalRunsKept = 20;

// What tells a file written by a run from the same path changed since.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};
bool IdentityOf(const std::string& path, FileIdentity* identity);

std::string GeotagJournalFolder();

class GeotagJournal {
 public:
  GeotagJournal() = default;
  GeotagJournal(const GeotagJournal&) = delete;
  GeotagJournal& operator=(const GeotagJournal&) = delete;
  // Each line reaches the file as it is written and the disk at the end of the run, not one
  // by one: every photo is synced as it is written, and a power cut in the middle of a run
  // may lose the last lines but never a kept original.
  ~GeotagJournal();

  // The run's folder is made with the first file kept, so a run that writes nothing leaves none.
  const std::string& Run() const { return run_; }

  // Keeps the original of `path` before it is replaced; `stored` names it for Replaced.
  bool KeepOriginal(const std::string& path, std::string* stored, std::string* reason);
  // Records `path`, now in place as `written`, replacing the original kept as `stored`.
  bool Replaced(const std::string& path, const std::string& stored, const FileIdentity& written,
                std::string* reason);
  // Records a sidecar the run created.
  bool Created(const std::string& path, const FileIdentity& written, std::string* reason);

 private:
  bool Begin(std::string* reason);
  bool Append(const std::string& line, std::string* reason);
  std::string run_;
  std::string folder_;
  size_t kept_ = 0;
};

struct JournalRun {
  std::string id;  // "20240501-101500", the UTC time the run began
  size_t replaced = 0;
  size_t created = 0;
  bool undone = false;
};
// Every run kept, oldest first.
std::vector<JournalRun> ListJournalRuns();
// Removes all but the newest `keep` runs.
void PruneJournalRuns(size_t keep = kJournalRunsKept);

struct UndoOutcome {
  std::string run;
  size_t restored = 0;               // originals put back
  size_t removed = 0;                // created sidecars removed
  std::vector<std::string> changed;  // files changed since the run, left alone
  std::vector<std::string> failed;   // "<path>: <reason>"
};
// Undoes `run` (empty: the newest run not undone yet). False with `reason` when there is no
// such run or its journal cannot be read.
bool UndoJournalRun(const std::string& run, UndoOutcome* outcome, std::string* reason);

}  // namespace kv
