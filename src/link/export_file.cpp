/*
 * Writes a whole file through a temporary file beside the target, or directly when the target is a
 * device or FIFO. WriteExportFile picks the branch from stat, and CheckOutputPath makes the same
 * choices ahead of time without writing. Bytes from the caller's `write` go through FileStreamBuf.
 * It keeps the first system error and ends with ECANCELED on cancellation; that error decides
 * whether the temporary file is renamed over the target or unlinked.
 */
#include "link/export_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <streambuf>
#include <system_error>

#include "link/regular_file.h"

namespace kv {
namespace {

// Turns an errno into a failed result whose reason reads "<path>: <system text>".
FileResult Failure(const std::string& path, int error) {
  return {false, SystemErrorText(path, error)};
}

// An output stream buffer on a file descriptor that remembers the first system error and
// stops at a cancellation.
class FileStreamBuf : public std::streambuf {
 public:
  // The whole 64 KiB array is the put area, so overflow is called only when it is full.
  FileStreamBuf(int fd, const Feedback* cancel) : fd_(fd), cancel_(cancel) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }
  int error() const { return error_; }

 protected:
  // Drains the full block, then stores `ch` in the emptied area. Returning eof makes the ostream
  // set badbit, so later inserts from `write` are dropped.
  int_type overflow(int_type ch) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    // not_eof keeps an eof argument from being read as a failure.
    return traits_type::not_eof(ch);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  // Cancellation is checked once per block, before the block is written. Once error_ is set, every
  // later Drain fails without writing, so the first error is the one reported. Short writes
  // continue from where they stopped, and EINTR is retried.
  bool Drain() {
    if (error_ == 0 && cancel_ && cancel_->Cancelled()) error_ = ECANCELED;
    if (error_ != 0) return false;
    const char* data = pbase();
    size_t left = static_cast<size_t>(pptr() - pbase());
    while (left > 0) {
      const ssize_t n = ::write(fd_, data, left);
      if (n > 0) {
        data += n;
        left -= static_cast<size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        // A write that returns 0 leaves no errno, so it is reported as EIO.
        error_ = n < 0 ? errno : EIO;
        return false;
      }
    }
    // The put area is emptied only after every byte of the block went out.
    setp(buffer_, buffer_ + sizeof buffer_);
    return true;
  }

  int fd_;
  const Feedback* cancel_;
  int error_ = 0;
  char buffer_[64 * 1024];
};

// Runs `write` into `fd`; 0 when every byte went out, else the system error.
int WriteAll(int fd, const std::function<void(std::ostream&)>& write, const Feedback* cancel) {
  // The 64 KiB buffer lives on this stack frame for the whole write.
  FileStreamBuf buffer(fd, cancel);
  std::ostream stream(&buffer);
  write(stream);
  // flush calls sync, which writes the last partial block.
  stream.flush();
  if (buffer.error() != 0) return buffer.error();
  // The stream failing with no recorded system error becomes EIO.
  return stream ? 0 : EIO;
}

// A device or a FIFO: there is nothing to put aside, it is written as it is.
FileResult WriteDirectly(const std::string& path, const std::function<void(std::ostream&)>& write,
                         const Feedback* cancel) {
  // No O_CREAT: this is reached only for a target that stat found.
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failure(path, errno);
  int error = WriteAll(fd, write, cancel);
  // A close error counts only when nothing failed earlier.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return Failure(path, error);
  return {true, {}};
}

// fsyncs the folder so the renamed entry itself reaches the disk; every failure here is ignored.
void SyncFolder(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename itself reaches the disk; a failure here loses nothing
  ::close(fd);
}

}  // namespace

// Tries up to 100 random names; for example "/data/trip.kml" with mark "." gives
// "/data/.trip.kml.k3x9q0ab". Any error other than EEXIST is returned at once. After 100
// collisions it returns -1 with errno EEXIST.
int CreateFileBeside(const std::string& target, unsigned mode, const std::string& mark,
                     std::string* tempPath) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::minstd_rand random{std::random_device{}()};
  const std::filesystem::path path = target;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(8, ' ');
    // sizeof kLetters - 1 is 36, leaving out the terminating NUL.
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    *tempPath = (folder / ("." + path.filename().string() + mark + suffix)).string();
    const int fd = ::open(tempPath->c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

FileResult WriteExportFile(const std::string& path, const std::function<void(std::ostream&)>& write,
                           const FileWriteOptions& options) {
  if (path.empty()) return Failure(path, ENOENT);
  struct stat info {};
  // stat follows symbolic links, so a link to a device is handled as the device.
  const bool exists = ::stat(path.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) return Failure(path, EISDIR);
  if (exists && !S_ISREG(info.st_mode)) return WriteDirectly(path, write, options.cancel);

  std::filesystem::path target = path;
  if (exists) {
    // A symbolic link stays a link: the new file replaces the file it points at.
    std::error_code error;
    // Resolving the link puts the temporary file in the real file's folder, and the rename
    // replaces that file. If canonical fails, the rename replaces the path as given.
    std::filesystem::path resolved = std::filesystem::canonical(target, error);
    if (!error) target = resolved;
  }
  std::string tempPath;
  const int fd =
      CreateFileBeside(target.string(), exists ? 0600 : options.newFileMode, ".", &tempPath);
  if (fd < 0) return Failure(path, errno);
  int error = 0;
  if (exists && ::fchmod(fd, info.st_mode & 07777) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, write, options.cancel);
  // fsync before the rename, so the rename never puts in place a file whose bytes are not yet on
  // disk.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  // rename works within one filesystem, which holds because the temporary file is in the target's
  // folder.
  if (error == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0) error = errno;
  // On any failure the temporary file is removed and the target is left untouched.
  if (error != 0) {
    ::unlink(tempPath.c_str());
    return Failure(path, error);
  }
  SyncFolder(target);
  return {true, {}};
}

// Follows the same branches as WriteExportFile. For a regular file only its folder is checked,
// because the file is replaced by a rename.
FileResult CheckOutputPath(const std::string& path) {
  if (path.empty()) return Failure(path, ENOENT);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return Failure(path, EISDIR);
    if (!S_ISREG(info.st_mode)) {
      // Written directly: the device or FIFO itself must take writes.
      if (::access(path.c_str(), W_OK) != 0) return Failure(path, errno);
      return {true, {}};
    }
  }
  const std::filesystem::path target = path;
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  struct stat folderInfo {};
  if (::stat(folder.c_str(), &folderInfo) != 0) return Failure(path, errno);
  if (!S_ISDIR(folderInfo.st_mode)) return Failure(path, ENOTDIR);
  // The new file is made beside the target, so the folder must take a new entry.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return Failure(path, errno);
  return {true, {}};
}

}  // namespace kv
