#include "geotag/geotag_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "export/export_file.h"
#include "geotag/exiv2_compat.h"
#include "geotag/gps_tags.h"
#include "geotag/tags_place.h"
#include "link/regular_file.h"

namespace kv {
namespace {

// Photos above this size are not read into memory.
constexpr off_t kLargestPhoto = off_t{2} << 30;

// The whole regular file at `path`, and its times in `info`; 0 or the system's error.
int ReadWhole(const std::string& path, std::vector<uint8_t>* bytes, struct stat* info) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  if (::fstat(fd, info) != 0) {
    error = errno;
  } else if (!S_ISREG(info->st_mode)) {
    error = EINVAL;
  } else if (info->st_size > kLargestPhoto) {
    error = EFBIG;
  }
  if (error == 0) {
    bytes->resize(static_cast<size_t>(info->st_size));
    size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        error = got < 0 ? errno : EIO;  // shorter than it said: changed while read
        break;
      }
      done += static_cast<size_t>(got);
    }
  }
  ::close(fd);
  return error;
}

// The file's bytes with the tags added; false with `reason`.
// A new sidecar when `original` is null. Into the photo itself, `place` says whether the
// written bytes keep every tag the photo had.
bool TaggedBytes(const std::vector<uint8_t>* original, const Fix& position, bool sidecar,
                 std::string* bytes, TagsPlace* place, std::string* reason) {
  try {
    exiv2::ImagePtr image =
        original ? exiv2::OpenMemory(original->data(), original->size()) : exiv2::NewXmpSidecar();
    if (original) image->readMetadata();
    const std::vector<std::string> keys = ExifKeysOf(image->exifData());
    if (sidecar) {
      SetGpsProperties(position, &image->xmpData());
    } else {
      SetGpsTags(position, &image->exifData());
    }
    image->writeMetadata();
    *bytes = exiv2::MemoryBytes(*image);
    if (bytes->empty()) {
      *reason = "libexiv2 wrote nothing";
      return false;
    }
    if (!sidecar) {
      exiv2::ImagePtr written =
          exiv2::OpenMemory(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
      written->readMetadata();
      *place = PlaceForTags(keys, ExifKeysOf(written->exifData()));
    }
    return true;
  } catch (const exiv2::Error& error) {
    *reason = error.what();
  } catch (const std::exception& error) {
    *reason = error.what();
  }
  return false;
}

// Puts `bytes` at `path` (written aside, renamed over it) with the times in `kept`.
bool PutInPlace(const std::string& path, const std::string& bytes, const struct stat* kept,
                std::string* reason) {
  const FileResult written = WriteExportFile(path, [&](std::ostream& out) { out << bytes; });
  if (!written) {
    *reason = written.reason;
    return false;
  }
  if (kept) {
    const struct timespec times[2] = {kept->st_atim, kept->st_mtim};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  }
  return true;
}

}  // namespace

bool WritePhotoTags(const PhotoPlan& plan, GeotagJournal& journal, std::string* reason,
                    std::optional<WrittenBeside>* beside) {
  const bool toSidecar = !plan.sidecar.empty();
  std::error_code error;
  // The file itself, not a symbolic link to it: the journal keeps what is replaced.
  std::string target = toSidecar ? plan.sidecar : plan.path;
  if (!toSidecar || plan.sidecarExists) {
    const std::filesystem::path resolved = std::filesystem::canonical(target, error);
    if (error) {
      *reason = SystemErrorText(target, error.value());
      return false;
    }
    target = resolved.string();
  } else {
    target = std::filesystem::absolute(target, error).string();
  }
  const bool replacing = !toSidecar || plan.sidecarExists;

  std::vector<uint8_t> original;
  struct stat kept {};
  if (replacing) {
    if (const int error = ReadWhole(target, &original, &kept); error != 0) {
      *reason = SystemErrorText(target, error);
      return false;
    }
  }
  std::string bytes;
  TagsPlace place = KeepInFile{};
  if (!TaggedBytes(replacing ? &original : nullptr, plan.match.position, toSidecar, &bytes, &place,
                   reason))
    return false;
  if (const auto* lost = std::get_if<UseSidecar>(&place)) {
    // The photo stays whole; its position goes where nothing of it is lost.
    PhotoPlan besideIt = plan;
    besideIt.sidecar = SidecarOf(plan.path, &besideIt.sidecarExists);
    if (!WritePhotoTags(besideIt, journal, reason)) return false;
    if (beside) *beside = WrittenBeside{besideIt.sidecar, lost->lostKeys.size()};
    return true;
  }

  std::string stored;
  if (replacing && !journal.KeepOriginal(target, &stored, reason)) return false;
  if (!PutInPlace(target, bytes, replacing ? &kept : nullptr, reason)) return false;
  FileIdentity written;
  if (!IdentityOf(target, &written)) {
    *reason = SystemErrorText(target, errno);
    return false;
  }
  return replacing ? journal.Replaced(target, stored, written, reason)
                   : journal.Created(target, written, reason);
}

}  // namespace kv
