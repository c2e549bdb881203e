// Writing a file whole or not at all: exports, downloads and every other file the program
// writes. The bytes go to a new file beside the target, are flushed to the disk and only then
// renamed over the target, so the target holds either its old contents or the whole new file,
// whatever happens meanwhile (a full disk, an interrupt, a crash). A target that is not a
// regular file (/dev/full, a FIFO) is written directly.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "link/feedback.h"

namespace kv {

// The outcome of writing or checking a file; `reason` says what failed ("<path>: <system
// error>") and is empty on success.
struct FileResult {
  bool ok = false;
  std::string reason;
  explicit operator bool() const { return ok; }
};

struct FileWriteOptions {
  unsigned newFileMode = 0666;  // permissions of a file that did not exist (less the umask)
  // Checked each time a block goes to the disk: once it is true, the write stops and the
  // target keeps its old contents.
  const Feedback* cancel = nullptr;
};

// Options that stop the write once `feedback` reports a cancellation.
inline FileWriteOptions CancelledBy(const Feedback& feedback) {
  FileWriteOptions options;
  options.cancel = &feedback;
  return options;
}

// Lets `write` fill the file at `path` and puts it in place. False when the file cannot be
// created, not every byte reached the disk, or the write was cancelled; nothing half-written
// is left behind. A symbolic link to a regular file keeps pointing at the new file, and a file
// that existed keeps its permissions.
FileResult WriteExportFile(const std::string& path, const std::function<void(std::ostream&)>& write,
                           const FileWriteOptions& options = {});

// Creates a new file "<folder>/.<name><mark>XXXXXXXX" (eight of a-z and 0-9) beside `target`
// that did not exist before (O_EXCL, never through a symbolic link), open for reading and
// writing. Its descriptor, or -1 with errno set.
int CreateFileBeside(const std::string& target, unsigned mode, const std::string& mark,
                     std::string* tempPath);

// Whether `path` could be written now: its folder exists and may be written, and it is not a
// folder itself. Run before the unit is asked for the data, so that a wrong path fails at once.
FileResult CheckOutputPath(const std::string& path);

}  // namespace kv
