// Writing planned photos' positions, a batch at a time: into the photo itself or into its XMP
// sidecar, each new file made whole beside the old one and renamed over it (so a photo is
// never left half-written), with the times it had (photo managers sort by them), the original
// kept in the run's journal first. Durability is paid once per batch, not per photo:
//
//   1. on two threads: read each photo, tag it in memory, keep its original in the run's folder
//      (a hard link), write the tagged file aside under a hidden name with the photo's mode and
//      times set on the open file, and start its writeback;
//   2. append the batch's lines to the journal;
//   3. wait for the batch's new files, then the journal's lines and folder, to reach the disk;
//   4. rename each new file over its photo (a new sidecar only where no file is);
//   5. sync each folder of the batch once.
//
// A power cut before 4 leaves every photo as it was (the hidden files are removed by a later
// run); during or after 4, a photo renamed holds a file that was on the disk before its name
// did, and its original and the line naming it were on the disk before that, so an undo puts
// it back. A photo not renamed is its original, which an undo recognises and leaves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geotag/geotag_journal.h"
#include "geotag/geotag_plan.h"
#include "geotag/tags_place.h"

namespace kv {

// Where a photo's tags go, decided when it is written: the sidecar the plan named may have
// appeared, or gone, since.
struct WriteTarget {
  enum Kind { InFile, ExistingSidecar, NewSidecar };
  Kind kind = InFile;
  std::string path;  // the file written (symbolic links resolved), or the sidecar to create
};
// False with `reason` when the photo, or an existing sidecar, is not a regular file.
bool ChooseWriteTarget(const PhotoPlan& plan, WriteTarget* target, std::string* reason);

// Whether `path` is a regular file (links followed), checked on the file opened without
// waiting, so a FIFO or a device is refused at once; false with `reason`.
bool IsRegularFile(const std::string& path, std::string* reason);

struct PhotoWrite {
  enum Outcome { Written, Failed };
  Outcome outcome = Failed;
  WriteTarget::Kind kind = WriteTarget::InFile;
  std::string reason;  // Failed: why nothing was written
  // Written: the photo would have lost Exif tags to its new ones, so it was left whole and its
  // position went into this sidecar instead.
  std::optional<WrittenBeside> beside;
};

// The points between the steps of a batch. The environment variable
// KVCONFIG_TEST_GEOTAG_KILL=STEP[:BATCH] (STEP one of written, journalled, durable, renaming,
// renamed, synced; BATCH counted from 1, else the first) ends the process there with SIGKILL,
// as a power cut would, for the tests; KVCONFIG_TEST_GEOTAG_STOP=STEP[:BATCH] sends it SIGINT
// there instead, so a test knows the moment its stop arrives.
enum class BatchStep { Written, Journalled, Durable, Renaming, Renamed, Synced };

class GeotagWriter {
 public:
  // Photos per batch: enough to spread the waits, few enough that a stop comes soon.
  static constexpr size_t kBatchPhotos = 64;

  GeotagWriter(GeotagJournal& journal, int workers);
  // Writes every plan (each with outcome Tag) as one batch; one result per plan, in order.
  std::vector<PhotoWrite> WriteBatch(const std::vector<const PhotoPlan*>& plans);
  // Photos put in place so far.
  size_t Written() const { return written_; }

 private:
  struct Buffers {
    std::vector<uint8_t> original;
  };
  struct Prepared;
  void Prepare(const PhotoPlan& plan, Buffers& buffers, Prepared* prepared);
  void Checkpoint(BatchStep step) const;

  GeotagJournal& journal_;
  int workers_;
  std::vector<Buffers> buffers_;
  std::vector<std::string> cleaned_;  // folders whose leftovers were removed
  size_t batch_ = 0;
  size_t written_ = 0;
  // A step of a batch where the tests end the process (as a power cut would) or ask it to stop.
  struct Point {
    int step = -1;
    size_t batch = 1;
  };
  static Point TestPoint(const char* variable);
  Point kill_, stop_;
};

}  // namespace kv
