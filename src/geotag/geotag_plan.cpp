#include "geotag/geotag_plan.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "link/regular_file.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Formats whose tags go into the file itself, when libexiv2 also says it writes them; every
// other photo gets a sidecar.
bool WrittenInFile(const std::string& extension) {
  static const char* const kInFile[] = {".jpg", ".jpeg", ".jpe", ".tif", ".tiff", ".dng",
                                        ".png", ".webp", ".cr2", ".nef", ".pef",  ".srw"};
  return std::find(std::begin(kInFile), std::end(kInFile), extension) != std::end(kInFile);
}

// The sidecar of a photo: an existing one under either common name ("IMG.xmp" or
// "IMG.CR3.xmp", in either case), else "IMG.xmp" to be created.
std::string SidecarOf(const std::string& path, bool* exists) {
  const fs::path photo = path;
  fs::path stem = photo;
  stem.replace_extension();
  for (const fs::path& candidate :
       {fs::path(stem.string() + ".xmp"), fs::path(stem.string() + ".XMP"), fs::path(path + ".xmp"),
        fs::path(path + ".XMP")}) {
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      *exists = true;
      return candidate.string();
    }
  }
  *exists = false;
  return stem.string() + ".xmp";
}

void AddFolder(const fs::path& folder, bool recursive, PhotoList* list) {
  std::vector<fs::path> files, folders;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) {
    list->refused.push_back(SystemErrorText(folder.string(), error.value()));
    return;
  }
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    const fs::path& path = it->path();
    if (path.filename().string().front() == '.') continue;  // hidden, and our own temporaries
    if (it->is_directory(error)) {
      if (recursive && !it->is_symlink(error)) folders.push_back(path);
    } else if (it->is_regular_file(error) && HasPhotoExtension(path.string())) {
      files.push_back(path);
    }
  }
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& file : files) list->photos.push_back(file.string());
  for (const fs::path& sub : folders) AddFolder(sub, recursive, list);
}

}  // namespace

bool HasPhotoExtension(const std::string& path) {
  static const char* const kPhotos[] = {".jpg",  ".jpeg", ".jpe", ".tif",  ".tiff", ".dng", ".png",
                                        ".webp", ".cr2",  ".cr3", ".nef",  ".pef",  ".srw", ".orf",
                                        ".raf",  ".arw",  ".rw2", ".heic", ".heif", ".avif"};
  const std::string extension = Lower(fs::path(path).extension().string());
  return std::find(std::begin(kPhotos), std::end(kPhotos), extension) != std::end(kPhotos);
}

PhotoList ListPhotos(const std::vector<std::string>& paths, bool recursive) {
  PhotoList list;
  for (const std::string& path : paths) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
      list.refused.push_back(SystemErrorText(path, errno));
    } else if (S_ISDIR(info.st_mode)) {
      AddFolder(path, recursive, &list);
    } else if (S_ISREG(info.st_mode)) {
      list.photos.push_back(path);
    } else {
      list.refused.push_back(path + ": not a regular file or folder");
    }
  }
  return list;
}

PhotoPlan PlanPhoto(const std::string& path, const FixSet& fixes, const GeotagOptions& options) {
  PhotoPlan plan;
  plan.path = path;
  std::string reason;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    plan.failure = "not a regular file";
    return plan;
  }
  const bool readable = ReadPhotoMetadata(path, &plan.metadata, &reason);
  const std::string extension = Lower(fs::path(path).extension().string());
  const bool inFile =
      readable && plan.metadata.fileWritable && WrittenInFile(extension) && !options.sidecarAlways;
  if (!inFile) plan.sidecar = SidecarOf(path, &plan.sidecarExists);
  if (plan.sidecarExists) {
    std::string sidecarReason;
    if (!ReadSidecarMetadata(plan.sidecar, &plan.metadata, &sidecarReason)) {
      plan.failure = plan.sidecar + ": " + sidecarReason;
      return plan;
    }
  } else if (!readable) {
    plan.failure = reason;
    return plan;
  }
  Replan(&plan, fixes, options);
  return plan;
}

void Replan(PhotoPlan* plan, const FixSet& fixes, const GeotagOptions& options) {
  if (!plan->failure.empty()) return;
  plan->utcMs.reset();
  plan->match = {};
  if (!plan->metadata.taken) {
    plan->outcome = PhotoPlan::Untagged;
    plan->why = PhotoPlan::NoTime;
    return;
  }
  const int64_t wall = WallMilliseconds(*plan->metadata.taken) + options.clockOffsetMs;
  plan->zoneFromPhoto = plan->metadata.offsetSeconds.has_value();
  plan->zoneOffset =
      plan->zoneFromPhoto ? *plan->metadata.offsetSeconds : ZoneOffsetAt(options.zone, wall);
  plan->utcMs = wall - int64_t{plan->zoneOffset} * 1000;
  plan->match = fixes.Match(*plan->utcMs, options.maxGapMs);
  if (plan->metadata.hasPosition && !options.overwrite) {
    plan->outcome = PhotoPlan::Untagged;
    plan->why = PhotoPlan::HasPosition;
  } else if (plan->match.Tagged()) {
    plan->outcome = PhotoPlan::Tag;
    plan->why = PhotoPlan::Matched;
  } else {
    plan->outcome = PhotoPlan::Untagged;
    plan->why = PhotoPlan::NoMatch;
  }
}

std::optional<int64_t> ClockOffsetFrom(const std::string& photo, const WallTime& shown,
                                       std::string* reason) {
  PhotoMetadata metadata;
  if (!ReadPhotoMetadata(photo, &metadata, reason)) return std::nullopt;
  if (!metadata.taken) {
    *reason = "no time taken";
    return std::nullopt;
  }
  return WallMilliseconds(shown) - WallMilliseconds(*metadata.taken);
}

}  // namespace kv
