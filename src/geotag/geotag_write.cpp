#include "geotag/geotag_write.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "geotag/exiv2_compat.h"
#include "geotag/geotag_run_texts.h"
#include "geotag/geotag_temp_file.h"
#include "geotag/geotag_workers.h"
#include "geotag/gps_tags.h"
#include "geotag/tags_place.h"
#include "link/regular_file.h"
#include "link/string_table.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Photos above this size are not read into memory.
constexpr off_t kLargestPhoto = off_t{2} << 30;

constexpr const char* kStepNames[] = {"written",  "journalled", "durable",
                                      "renaming", "renamed",    "synced"};

// The whole regular file open as `fd` into `bytes` (its capacity kept from photo to photo);
// 0 or the system's error.
int ReadWhole(int fd, const struct stat& info, std::vector<uint8_t>* bytes) {
  if (!S_ISREG(info.st_mode)) return EINVAL;
  if (info.st_size > kLargestPhoto) return EFBIG;
  bytes->resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes->size()) {
    const ssize_t got =
        ::pread(fd, bytes->data() + done, bytes->size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return EIO;  // shorter than it said: changed while read
    done += static_cast<size_t>(got);
  }
  return 0;
}

// The photo's file (or the sidecar's) with the position added, written to `fd`; false with
// `reason`. A new sidecar when `original` is null. Into the photo itself, `place` says whether
// the new bytes keep every tag the photo had; when they would not, nothing is written.
bool WriteTagged(const std::vector<uint8_t>* original, const Fix& position, bool sidecar, int fd,
                 TagsPlace* place, std::string* reason) {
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
    // The image's own memory, written out without a copy.
    Exiv2::BasicIo& io = image->io();
    const size_t size = io.size();
    const Exiv2::byte* bytes = size > 0 ? io.mmap() : nullptr;
    if (!bytes) {
      *reason = "libexiv2 wrote nothing";
      return false;
    }
    if (!sidecar) {
      exiv2::ImagePtr written = exiv2::OpenMemory(bytes, size);
      written->readMetadata();
      *place = PlaceForTags(keys, ExifKeysOf(written->exifData()));
      if (std::holds_alternative<UseSidecar>(*place)) {
        io.munmap();
        return true;
      }
    }
    const int error = WriteAll(fd, bytes, size);
    io.munmap();
    if (error != 0) *reason = std::string(std::strerror(error));
    return error == 0;
  } catch (const exiv2::Error& error) {
    *reason = error.what();
  } catch (const std::exception& error) {
    *reason = error.what();
  }
  return false;
}

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// Puts the new sidecar `temp` at `target` only where no file is; 0 or the system's error.
int PlaceWithoutReplacing(const std::string& temp, const std::string& target) {
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that rename: a link fails where a file is, as the rename would.
  if (::link(temp.c_str(), target.c_str()) != 0) return errno;
  ::unlink(temp.c_str());
  return 0;
}

}  // namespace

bool IsRegularFile(const std::string& path, std::string* reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *reason = std::strerror(errno);
    return false;
  }
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  if (!regular) *reason = LoadText(kTextNotRegularFile);
  return regular;
}

bool ChooseWriteTarget(const PhotoPlan& plan, WriteTarget* target, std::string* reason) {
  std::error_code error;
  if (plan.sidecar.empty()) {
    target->kind = WriteTarget::InFile;
    // The file itself, not a symbolic link to it: the journal keeps what is replaced.
    const fs::path resolved = fs::canonical(plan.path, error);
    if (error) {
      *reason = SystemErrorText(plan.path, error.value());
      return false;
    }
    target->path = resolved.string();
    return true;
  }
  // The sidecar as it is now, under either common name ("IMG.xmp" or "IMG.CR3.xmp", in either
  // case), else the name the plan chose, to be created.
  fs::path stem = plan.path;
  stem.replace_extension();
  for (const std::string& candidate : {stem.string() + ".xmp", stem.string() + ".XMP",
                                       plan.path + ".xmp", plan.path + ".XMP", plan.sidecar}) {
    struct stat link {};
    if (::lstat(candidate.c_str(), &link) != 0) continue;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      // A device, a FIFO, a folder or a dangling link is never written into or replaced.
      *reason = candidate + ": " + LoadText(kTextNotRegularFile);
      return false;
    }
    const fs::path resolved = fs::canonical(candidate, error);
    if (error) {
      *reason = SystemErrorText(candidate, error.value());
      return false;
    }
    target->kind = WriteTarget::ExistingSidecar;
    target->path = resolved.string();
    return true;
  }
  target->kind = WriteTarget::NewSidecar;
  target->path = fs::absolute(plan.sidecar, error).string();
  return true;
}

struct GeotagWriter::Prepared {
  bool ok = false;
  std::string reason;
  WriteTarget target;
  std::string temp;
  int fd = -1;
  KeptOriginal kept;
  FileIdentity original, written;
  std::optional<WrittenBeside> beside;

  void Fail(GeotagJournal& journal, const std::string& why) {
    ok = false;
    if (reason.empty()) reason = why;
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!temp.empty()) ::unlink(temp.c_str());
    temp.clear();
    journal.Forget(kept);
    kept = {};
  }
};

GeotagWriter::GeotagWriter(GeotagJournal& journal, int workers)
    : journal_(journal), workers_(std::max(workers, 1)), buffers_(workers_) {
  kill_ = TestPoint("KVCONFIG_TEST_GEOTAG_KILL");
  stop_ = TestPoint("KVCONFIG_TEST_GEOTAG_STOP");
}

GeotagWriter::Point GeotagWriter::TestPoint(const char* variable) {
  Point point;
  const char* value = std::getenv(variable);
  if (!value || !*value) return point;
  const std::string text = value;
  const size_t colon = text.find(':');
  for (int i = 0; i < static_cast<int>(std::size(kStepNames)); ++i) {
    if (text.substr(0, colon) == kStepNames[i]) point.step = i;
  }
  if (colon != std::string::npos) point.batch = std::strtoul(text.c_str() + colon + 1, nullptr, 10);
  return point;
}

void GeotagWriter::Checkpoint(BatchStep step) const {
  auto at = [&](const Point& point) {
    return point.step == static_cast<int>(step) && batch_ == point.batch;
  };
  if (at(kill_)) ::kill(::getpid(), SIGKILL);
  if (at(stop_)) ::raise(SIGINT);
}

void GeotagWriter::Prepare(const PhotoPlan& plan, Buffers& buffers, Prepared* prepared) {
  std::string reason;
  // The one place a photo's target is chosen, at the moment it is written.
  if (!ChooseWriteTarget(plan, &prepared->target, &reason)) return prepared->Fail(journal_, reason);
  const WriteTarget& target = prepared->target;
  const bool replacing = target.kind != WriteTarget::NewSidecar;
  struct stat info {};
  if (replacing) {
    const int fd =
        ::open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return prepared->Fail(journal_, SystemErrorText(target.path, errno));
    int error = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (error == 0) error = ReadWhole(fd, info, &buffers.original);
    if (error == 0) {
      prepared->original = IdentityOf(info);
      if (!journal_.KeepOriginal(fd, info, buffers.original.data(), buffers.original.size(),
                                 &prepared->kept, &reason)) {
        ::close(fd);
        return prepared->Fail(journal_, reason);
      }
    }
    ::close(fd);
    if (error != 0) return prepared->Fail(journal_, SystemErrorText(target.path, error));
  }
  const mode_t mode = replacing ? (info.st_mode & 07777) : 0666;
  prepared->fd = CreateTempBeside(target.path, mode, &prepared->temp);
  if (prepared->fd < 0) {
    prepared->temp.clear();
    return prepared->Fail(journal_, SystemErrorText(target.path, errno));
  }
  const bool toSidecar = target.kind != WriteTarget::InFile;
  TagsPlace place = KeepInFile{};
  if (!WriteTagged(replacing ? &buffers.original : nullptr, plan.match.position, toSidecar,
                   prepared->fd, &place, &reason)) {
    return prepared->Fail(journal_, reason);
  }
  if (const auto* lost = std::get_if<UseSidecar>(&place)) {
    // The photo stays whole; its position goes where nothing of it is lost.
    const size_t lostTags = lost->lostKeys.size();
    prepared->Fail(journal_, {});
    *prepared = Prepared{};
    PhotoPlan besideIt = plan;
    besideIt.sidecar = SidecarOf(plan.path, &besideIt.sidecarExists);
    Prepare(besideIt, buffers, prepared);
    if (prepared->ok) prepared->beside = WrittenBeside{prepared->target.path, lostTags};
    return;
  }
  int error = 0;
  if (replacing) {
    // The replaced file's mode (the umask applied to the new one) and times, on the open file.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (::fchmod(prepared->fd, info.st_mode & 07777) != 0 || ::futimens(prepared->fd, times) != 0)
      error = errno;
  }
  // The disk starts on it now; the batch waits for it once, later.
  if (error == 0) ::sync_file_range(prepared->fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  struct stat written {};
  if (error == 0 && ::fstat(prepared->fd, &written) != 0) error = errno;
  if (error != 0) return prepared->Fail(journal_, SystemErrorText(prepared->temp, error));
  prepared->written = IdentityOf(written);
  prepared->ok = true;
}

std::vector<PhotoWrite> GeotagWriter::WriteBatch(const std::vector<const PhotoPlan*>& plans) {
  ++batch_;
  std::vector<PhotoWrite> results(plans.size());
  if (plans.empty()) return results;
  std::string reason;
  if (!journal_.BeginRun(&reason)) {
    for (PhotoWrite& result : results) result.reason = reason;
    return results;
  }
  // Hidden files a run killed before its rename left beside these photos.
  for (const PhotoPlan* plan : plans) {
    const std::string folder = FolderOf(plan->path);
    if (std::find(cleaned_.begin(), cleaned_.end(), folder) != cleaned_.end()) continue;
    cleaned_.push_back(folder);
    RemoveLeftovers(folder, std::time(nullptr));
  }

  std::vector<Prepared> prepared(plans.size());
  ForEachOnWorkers(plans.size(), workers_, [&](size_t i, int worker) {
    Prepare(*plans[i], buffers_[worker], &prepared[i]);
  });
  Checkpoint(BatchStep::Written);

  auto failAll = [&](const std::string& why) {
    for (Prepared& item : prepared) {
      if (item.ok) item.Fail(journal_, why);
    }
  };
  std::vector<JournalEntry> entries;
  for (const Prepared& item : prepared) {
    if (!item.ok) continue;
    JournalEntry entry;
    entry.kind = item.target.kind == WriteTarget::NewSidecar ? JournalEntry::Created
                                                             : JournalEntry::Replaced;
    entry.stored = item.kept.stored;
    entry.written = item.written;
    entry.original = item.original;
    entry.path = item.target.path;
    entries.push_back(std::move(entry));
  }
  if (!journal_.Record(entries, &reason)) failAll(reason);
  Checkpoint(BatchStep::Journalled);

  // The new files first, then the lines naming the originals: both on the disk before any
  // photo is replaced.
  for (Prepared& item : prepared) {
    if (item.ok && ::fdatasync(item.fd) != 0)
      item.Fail(journal_, SystemErrorText(item.temp, errno));
  }
  if (!entries.empty() && !journal_.MakeDurable(&reason)) failAll(reason);
  Checkpoint(BatchStep::Durable);

  std::vector<std::string> folders;
  for (size_t i = 0; i < prepared.size(); ++i) {
    Prepared& item = prepared[i];
    if (i == prepared.size() / 2) Checkpoint(BatchStep::Renaming);
    if (!item.ok) continue;
    ::close(item.fd);
    item.fd = -1;
    int error = 0;
    if (item.target.kind == WriteTarget::NewSidecar) {
      error = PlaceWithoutReplacing(item.temp, item.target.path);
    } else {
      // Another program may have replaced the photo meanwhile: its file is not taken.
      struct stat now {};
      if (::lstat(item.target.path.c_str(), &now) != 0) {
        error = errno;
      } else if (!(IdentityOf(now) == item.original)) {
        item.Fail(journal_, item.target.path + ": " + LoadText(kTextChangedWhileTagged));
        continue;
      } else if (::rename(item.temp.c_str(), item.target.path.c_str()) != 0) {
        error = errno;
      }
    }
    if (error != 0) {
      item.Fail(journal_, SystemErrorText(item.target.path, error));
      continue;
    }
    item.temp.clear();
    const std::string folder = FolderOf(item.target.path);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  Checkpoint(BatchStep::Renamed);
  // The renames on the disk before the photos are reported written.
  for (const std::string& folder : folders) SyncFolder(folder);
  Checkpoint(BatchStep::Synced);

  for (size_t i = 0; i < prepared.size(); ++i) {
    results[i].kind = prepared[i].target.kind;
    if (prepared[i].ok) {
      results[i].outcome = PhotoWrite::Written;
      results[i].beside = prepared[i].beside;
      ++written_;
    } else {
      results[i].reason = prepared[i].reason;
    }
  }
  return results;
}

}  // namespace kv
