// One geotagging run, planned photo by photo before anything is written: which files are
// photos, when each was taken in UTC, where the fixes put it and where its tags go (into the
// file, or an XMP sidecar for formats libexiv2 does not write and with --sidecar). A change of
// zone or offset plans again from what was read, without reading the photos again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geotag/fix_set.h"
#include "geotag/photo_metadata.h"
#include "geotag/time_zone.h"

namespace kv {

inline constexpr int64_t kDefaultMaxGapMs = 300000;

struct GeotagOptions {
  CameraZone zone;            // when the photo says no offset of its own
  int64_t clockOffsetMs = 0;  // added to the camera's time: how far its clock was behind
  int64_t maxGapMs = kDefaultMaxGapMs;
  bool overwrite = false;      // replace positions photos have already
  bool sidecarAlways = false;  // write every photo's tags into a sidecar
};

struct PhotoPlan {
  enum Outcome { Tag, Untagged, Failed };
  enum Why { Matched, NoTime, HasPosition, NoMatch };
  std::string path;
  Outcome outcome = Failed;
  Why why = NoMatch;
  std::string failure;  // Failed: why the photo cannot be read
  PhotoMetadata metadata;
  std::optional<int64_t> utcMs;  // the time used
  int zoneOffset = 0;            // seconds east of UTC used
  bool zoneFromPhoto = false;    // OffsetTimeOriginal decided it
  FixMatch match;
  std::string sidecar;  // the sidecar the tags go to; empty: into the photo itself
  bool sidecarExists = false;
};

// The files of `paths`: files as given, folders' photos by their names (descending with
// `recursive`), sorted within each folder. Anything else is refused as "<path>: <reason>".
struct PhotoList {
  std::vector<std::string> photos;
  std::vector<std::string> refused;
};
PhotoList ListPhotos(const std::vector<std::string>& paths, bool recursive);
// Whether a folder's file is taken as a photo: by its extension.
bool HasPhotoExtension(const std::string& path);

// Reads the photo (and its sidecar) and plans it.
PhotoPlan PlanPhoto(const std::string& path, const FixSet& fixes, const GeotagOptions& options);
// Plans again with other options, from what was read.
void Replan(PhotoPlan* plan, const FixSet& fixes, const GeotagOptions& options);

// The clock offset that makes the camera time of `photo` read `shown` (a wall time in the
// camera's own zone); nullopt with `reason` when the photo has no readable time.
std::optional<int64_t> ClockOffsetFrom(const std::string& photo, const WallTime& shown,
                                       std::string* reason);

}  // namespace kv
