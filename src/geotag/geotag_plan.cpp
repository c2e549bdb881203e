/*
 * Turns the given paths into a list of photos and plans, for each one, whether and where it gets a
 * position. ListPhotos walks folders in sorted order. PlanPhoto reads a photo's metadata once,
 * chooses between writing into the file and a sidecar, notes write protection and reads an
 * existing sidecar, then hands over to Replan. Replan can run again on the same plan with other
 * fixes or options: it turns the time taken into UTC through the photo's own offset, the trips'
 * zones or a chosen zone, and sets outcome and reason from the match.
 */
#include "geotag/geotag_plan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <variant>

#include "geotag/place_zone.h"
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
  // The extension must come lower-case; the callers lower it.
  static const char* const kInFile[] = {".jpg", ".jpeg", ".jpe", ".tif", ".tiff", ".dng",
                                        ".png", ".webp", ".cr2", ".nef", ".pef",  ".srw"};
  return std::find(std::begin(kInFile), std::end(kInFile), extension) != std::end(kInFile);
}

void AddFolder(const fs::path& folder, bool recursive, PhotoList* list) {
  std::vector<fs::path> files, folders;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) {
    list->refused.push_back(SystemErrorText(folder.string(), error.value()));
    return;
  }
  // An error while stepping ends the listing of this folder with what was found so far.
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    const fs::path& path = it->path();
    if (path.filename().string().front() == '.') continue;  // hidden, and our own temporaries
    if (it->is_directory(error)) {
      // Links to folders are not followed, so a link loop cannot recurse without end.
      if (recursive && !it->is_symlink(error)) folders.push_back(path);
    } else if (it->is_regular_file(error) && HasPhotoExtension(path.string())) {
      files.push_back(path);
    }
  }
  // Files of a folder come before its subfolders, each sorted by path, so the order is the same on
  // every run.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& file : files) list->photos.push_back(file.string());
  for (const fs::path& sub : folders) AddFolder(sub, recursive, list);
}

}  // namespace

TimeMatch MatchWallTime(const ZoneAnswer& answer, int64_t wall, const FixSet& fixes,
                        int64_t maxGapMs) {
  TimeMatch result;
  // A skipped hour gives no instant: only the offset before the jump is reported.
  if (const auto* skipped = std::get_if<ZoneSkipped>(&answer)) {
    result.zoneOffset = skipped->before;
    result.problem = PhotoPlan::SkippedHour;
    return result;
  }
  if (const auto* offset = std::get_if<ZoneOffset>(&answer)) {
    result.zoneOffset = offset->seconds;
    // wall is the camera's clock in milliseconds read as if UTC; subtracting the offset gives the
    // instant: 12:00 at +7200 s gives 10:00 UTC.
    result.utcMs = wall - int64_t{offset->seconds} * 1000;
    result.match = fixes.Match(*result.utcMs, maxGapMs);
    return result;
  }
  const auto& twice = std::get<ZoneAmbiguous>(answer);
  const int64_t firstUtc = wall - int64_t{twice.earlier} * 1000;
  const int64_t secondUtc = wall - int64_t{twice.later} * 1000;
  FixMatch first = fixes.Match(firstUtc, maxGapMs);
  FixMatch second = fixes.Match(secondUtc, maxGapMs);
  // Both readings of a repeated hour lie on a trip: the photo cannot be placed, and utcMs stays
  // unset.
  if (first.Tagged() && second.Tagged()) {
    result.zoneOffset = twice.earlier;
    result.problem = PhotoPlan::BothPasses;
    result.match = std::move(first);
    return result;
  }
  // The second pass only when a trip holds it and not the first; otherwise the first, tagged
  // or with the reason it is not.
  const bool useSecond = second.Tagged();
  result.pass = useSecond ? PhotoPlan::SecondPass : PhotoPlan::FirstPass;
  result.zoneOffset = useSecond ? twice.later : twice.earlier;
  result.utcMs = useSecond ? secondUtc : firstUtc;
  result.match = useSecond ? std::move(second) : std::move(first);
  return result;
}

TimeMatch MatchTrackTime(int64_t wall, const FixSet& fixes, int64_t maxGapMs) {
  // Offsets run from -12 h to +14 h: the instant of a wall time lies within 14 h of it.
  constexpr int64_t kReachMs = 14 * 3600 * 1000 + kTripEndReachMs;
  // The candidate zones are those of fixes near the wall time read as UTC; with none, the wall
  // time is matched as if UTC, and NoZone is set only when there are fixes at all.
  const std::vector<std::string_view> zones = fixes.ZonesNear(wall, kReachMs);
  TimeMatch none;
  if (zones.empty()) {
    none.match = fixes.Match(wall, maxGapMs);
    if (fixes.FixCount() > 0) none.problem = PhotoPlan::NoZone;
    return none;
  }
  std::vector<TimeMatch> found;
  TimeMatch nearest;  // the first reading that found no fix, for its reason
  bool haveNearest = false, skipped = false, zoneless = false;
  // Whether the fix at `utc` lies in `zone`; notes a fix with no zone.
  auto fixInZone = [&](const FixMatch& match, std::string_view zone) {
    if (!match.Tagged()) return false;
    const std::optional<std::string_view> at =
        ZoneOfPlace(match.position.latitude, match.position.longitude);
    if (!at) zoneless = true;
    return at && *at == zone;
  };
  // Each candidate zone reads the wall time by its own rules; a reading counts only when the fix
  // it finds lies in that same zone, so a zone cannot claim a fix recorded under another clock.
  for (std::string_view zone : zones) {
    const ZoneAnswer answer =
        ZoneAnswerAt(CameraZone{CameraZone::Named, 0, std::string(zone)}, wall);
    if (const auto* gap = std::get_if<ZoneSkipped>(&answer)) {
      // In a skipped hour the offsets before and after the jump are both tried; a fix in the zone
      // under either marks the photo SkippedHour instead of leaving it for no match.
      for (int offset : {gap->before, gap->after}) {
        if (fixInZone(fixes.Match(wall - int64_t{offset} * 1000, maxGapMs), zone)) {
          skipped = true;
          none.zone = zone;
          none.zoneOffset = gap->before;
        }
      }
      continue;
    }
    std::vector<std::pair<int, PhotoPlan::Pass>> readings;
    if (const auto* one = std::get_if<ZoneOffset>(&answer)) {
      readings.push_back({one->seconds, PhotoPlan::OnlyPass});
    } else {
      const auto& twice = std::get<ZoneAmbiguous>(answer);
      readings.push_back({twice.earlier, PhotoPlan::FirstPass});
      readings.push_back({twice.later, PhotoPlan::SecondPass});
    }
    for (const auto& [offset, pass] : readings) {
      TimeMatch time;
      time.zone = zone;
      time.zoneOffset = offset;
      time.pass = pass;
      time.utcMs = wall - int64_t{offset} * 1000;
      time.match = fixes.Match(*time.utcMs, maxGapMs);
      if (fixInZone(time.match, zone)) {
        found.push_back(std::move(time));
      } else if (!haveNearest || (nearest.match.Tagged() && !time.match.Tagged())) {
        nearest = std::move(time);
        haveNearest = true;
      }
    }
  }
  // One reading with a fix of its own zone (one pass of a doubled hour, when trips hold only
  // that one).
  if (found.size() == 1) return std::move(found[0]);
  // Several zones, or both passes of one hour, hold the time: the photo is ambiguous and its
  // instant is dropped.
  if (found.size() > 1) {
    TimeMatch both = std::move(found[0]);
    both.utcMs.reset();
    both.pass = PhotoPlan::OnlyPass;
    both.problem = PhotoPlan::BothPasses;
    return both;
  }
  if (skipped) {
    none.problem = PhotoPlan::SkippedHour;
    return none;
  }
  // A fix outside every known zone, or no reading at all, means the zone cannot be told from the
  // trips.
  if (zoneless || !haveNearest) {
    none.match = haveNearest ? nearest.match : fixes.Match(wall, maxGapMs);
    none.problem = PhotoPlan::NoZone;
    return none;
  }
  // A reading that found a fix of another zone: that zone's own reading of the wall time
  // found none there, so the time falls where no trip was by that clock.
  if (nearest.match.Tagged()) {
    nearest.match = FixMatch();
    nearest.match.kind = FixMatch::BetweenTrips;
  }
  // No reading holds, so no instant is claimed.
  nearest.utcMs.reset();
  return nearest;
}

std::string SidecarOf(const std::string& path, bool* exists) {
  const fs::path photo = path;
  fs::path stem = photo;
  stem.replace_extension();
  // Tried in order, the first regular file winning: for "/p/IMG_1.CR2", "/p/IMG_1.xmp",
  // "/p/IMG_1.XMP", "/p/IMG_1.CR2.xmp", "/p/IMG_1.CR2.XMP"; with none, "/p/IMG_1.xmp" is the one
  // to create.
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

bool IsWriteProtected(const std::string& path) {
  struct stat info {};
  // A path that cannot be stat'ed, such as a sidecar not made yet, is not write-protected.
  if (::stat(path.c_str(), &info) != 0) return false;
  // access grants root write whatever the mode, so for root only a file with no write bit at all
  // counts as protected.
  if (::geteuid() == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  // Access errors other than these two do not count as protection.
  return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

bool HasPhotoExtension(const std::string& path) {
  static const char* const kPhotos[] = {".jpg",  ".jpeg", ".jpe", ".tif",  ".tiff", ".dng", ".png",
                                        ".webp", ".cr2",  ".cr3", ".nef",  ".pef",  ".srw", ".orf",
                                        ".raf",  ".arw",  ".rw2", ".heic", ".heif", ".avif"};
  // Compared lower-case, so "IMG.JPG" and "img.jpg" both count.
  const std::string extension = Lower(fs::path(path).extension().string());
  return std::find(std::begin(kPhotos), std::end(kPhotos), extension) != std::end(kPhotos);
}

PhotoList ListPhotos(const std::vector<std::string>& paths, bool recursive) {
  PhotoList list;
  for (const std::string& path : paths) {
    struct stat info {};
    // stat follows links, so a link to a folder given here is walked, unlike links found inside
    // folders.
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
  // Tags go into the photo only when its metadata was read, the metadata marks it writable, the
  // format is in the list and sidecars are not forced; otherwise a sidecar path is chosen,
  // existing or new.
  const bool inFile =
      readable && plan.metadata.fileWritable && WrittenInFile(extension) && !options.sidecarAlways;
  if (!inFile) plan.sidecar = SidecarOf(path, &plan.sidecarExists);
  // Write protection is checked on the file that will be written when it exists already; a new
  // sidecar has nothing to check.
  if (inFile || plan.sidecarExists) {
    plan.writeProtected = IsWriteProtected(inFile ? path : plan.sidecar);
  }
  // An existing sidecar is read into the same metadata, so a photo that could not be read is still
  // planned from its sidecar; with no sidecar, an unreadable photo fails.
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
  // A plan that failed keeps its failure; the rest is reset so a second Replan starts clean.
  if (!plan->failure.empty()) return;
  plan->utcMs.reset();
  plan->match = {};
  plan->pass = PhotoPlan::OnlyPass;
  if (!plan->metadata.taken) {
    plan->outcome = PhotoPlan::Untagged;
    plan->why = PhotoPlan::NoTime;
    return;
  }
  // The clock correction shifts the camera's wall time before any zone is applied: taken at
  // 10:00:00 with clockOffsetMs 60000, the photo is matched as 10:01:00.
  const int64_t wall = WallMilliseconds(*plan->metadata.taken) + options.clockOffsetMs;
  plan->zoneFromPhoto = plan->metadata.offsetSeconds.has_value();
  TimeMatch time;
  plan->zoneName.clear();
  // The photo's own offset wins over the chosen zone; Track reads the zone from the trips, and any
  // other choice asks ZoneAnswerAt.
  if (plan->zoneFromPhoto) {
    plan->zoneSource = PhotoPlan::FromPhoto;
    time = MatchWallTime(ZoneOffset{*plan->metadata.offsetSeconds}, wall, fixes, options.maxGapMs);
  } else if (options.zone.kind == CameraZone::Track) {
    plan->zoneSource = PhotoPlan::FromTrack;
    time = MatchTrackTime(wall, fixes, options.maxGapMs);
    plan->zoneName = time.zone;
  } else {
    plan->zoneSource = PhotoPlan::Chosen;
    time = MatchWallTime(ZoneAnswerAt(options.zone, wall), wall, fixes, options.maxGapMs);
    if (options.zone.kind == CameraZone::Named) plan->zoneName = options.zone.name;
    if (options.zone.kind == CameraZone::Computer) {
      plan->zoneSource = PhotoPlan::OfComputer;
      plan->zoneName = ComputerZoneName();
    }
  }
  plan->zoneOffset = time.zoneOffset;
  plan->utcMs = time.utcMs;
  plan->pass = time.pass;
  plan->match = std::move(time.match);
  plan->outcome = PhotoPlan::Untagged;
  // Reasons are checked in this order, so a photo that has a position and may not be overwritten
  // reports HasPosition even when its time also failed.
  if (plan->metadata.hasPosition && !options.overwrite) {
    plan->why = PhotoPlan::HasPosition;
  } else if (time.problem != PhotoPlan::Matched) {
    plan->why = time.problem;
  } else if (!plan->match.Tagged()) {
    plan->why = PhotoPlan::NoMatch;
  } else if (plan->writeProtected && !options.overwriteReadOnly) {
    plan->why = PhotoPlan::ReadOnly;
  } else {
    plan->outcome = PhotoPlan::Tag;
    plan->why = PhotoPlan::Matched;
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
  // Shown minus taken: a photo taken at 10:00:00 with 10:02:30 shown gives +150000 ms, which
  // Replan adds to the wall time when passed as clockOffsetMs.
  return WallMilliseconds(shown) - WallMilliseconds(*metadata.taken);
}

}  // namespace kv
