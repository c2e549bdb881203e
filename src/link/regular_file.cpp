/*
 * Opens the path without blocking, checks type and size with fstat on the same descriptor, then
 * reads at most maxBytes. SystemErrorText is the reason format used for failures.
 */
#include "link/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kv {

InputFile ReadRegularFile(const std::string& path, size_t maxBytes, bool exactSize) {
  InputFile file;
  // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // status keeps its default, CannotOpen.
    file.error = errno;
    return file;
  }
  struct stat info {};
  // fstat on the open descriptor checks the very file that will be read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file.status = InputFileStatus::NotRegular;
  } else if (static_cast<uint64_t>(info.st_size) > maxBytes ||
             (exactSize && static_cast<uint64_t>(info.st_size) != maxBytes)) {
    file.status = InputFileStatus::WrongSize;
  } else {
    // The size may change while it is read; never more than `maxBytes` is taken.
    file.bytes.resize(maxBytes);
    size_t done = 0;
    while (done < maxBytes) {
      const ssize_t n = ::read(fd, file.bytes.data() + done, maxBytes - done);
      if (n > 0) {
        done += static_cast<size_t>(n);
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        file.error = errno;
        break;
      }
    }
    // A file that grew after fstat is cut at maxBytes; one that shrank under exactSize becomes
    // WrongSize.
    file.bytes.resize(done);
    if (file.error != 0) {
      // A read error is reported as CannotOpen with `error` set; `bytes` keeps what was read
      // before it.
      file.status = InputFileStatus::CannotOpen;
    } else if (exactSize && done != maxBytes) {
      file.status = InputFileStatus::WrongSize;
    } else {
      file.status = InputFileStatus::Ok;
    }
  }
  ::close(fd);
  return file;
}

std::string SystemErrorText(const std::string& path, int error) {
  return path + ": " + std::strerror(error);
}

}  // namespace kv
