/*
 * Creates, writes and recognises the hidden files geotagging builds beside a target, and sweeps
 * old ones out of a folder. CreateTempBeside names each file with kMark. IsTempName recognises
 * that shape, so RemoveLeftovers deletes only those files, and only once their status is older
 * than kLeftoverAgeS.
 */
#include "geotag/geotag_temp_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "link/export_file.h"

namespace kv {
namespace {

constexpr const char kMark[] = ".kvgeotag-";
// sizeof counts the closing NUL, so the mark is ten characters long.
constexpr size_t kMarkLength = sizeof kMark - 1;
constexpr size_t kSuffixLength = 8;

bool IsSuffixLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

int CreateTempBeside(const std::string& target, mode_t mode, std::string* tempPath) {
  return CreateFileBeside(target, mode, kMark, tempPath);
}

// A short write goes on from where it stopped and EINTR retries. A write of zero bytes is reported
// as EIO, so the loop cannot spin forever.
int WriteAll(int fd, const uint8_t* bytes, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t put = ::write(fd, bytes + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return EIO;
    done += static_cast<size_t>(put);
  }
  return 0;
}

bool IsTempName(const std::string& name) {
  // The least a name can be is a leading dot, at least one character of the photo's name, the mark
  // and eight suffix characters.
  if (name.size() < 1 + 1 + kMarkLength + kSuffixLength || name[0] != '.') return false;
  const size_t mark = name.size() - kSuffixLength - kMarkLength;
  if (name.compare(mark, kMarkLength, kMark) != 0) return false;
  for (size_t i = name.size() - kSuffixLength; i < name.size(); ++i) {
    if (!IsSuffixLetter(name[i])) return false;
  }
  return true;
}

size_t RemoveLeftovers(const std::string& folder, std::time_t now) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  const int dirFd = ::dirfd(dir);
  size_t removed = 0;
  while (const dirent* item = ::readdir(dir)) {
    const std::string name = item->d_name;
    if (!IsTempName(name)) continue;
    struct stat info {};
    // The check does not follow symbolic links, and only regular files are removed. Anything whose
    // status changed within the last hour is left alone, since a run may still be writing it.
    if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
        info.st_ctim.tv_sec > now - kLeftoverAgeS) {
      continue;
    }
    if (::unlinkat(dirFd, name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace kv
