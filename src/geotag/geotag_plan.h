// One geotagging run, planned photo by photo before anything is written: which files are
// photos, when each was taken in UTC, where the fixes put it and where its tags go (into the
// file, or an XMP sidecar for formats libexiv2 does not write and with --sidecar). A change of
// zone or offset plans again from what was read, without reading the photos again.
// A camera time the clocks passed twice (the night they went back) is tried at both instants:
// the one a trip holds is used, and when trips hold both the photo stays untagged; a time the
// clocks skipped stays untagged. Nothing is guessed.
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
  bool overwrite = false;          // replace positions photos have already
  bool sidecarAlways = false;      // write every photo's tags into a sidecar
  bool overwriteReadOnly = false;  // write photos (and sidecars) whose mode forbids it
};

struct PhotoPlan {
  enum Outcome { Tag, Untagged, Failed };
  enum Why {
    Matched,
    NoTime,
    HasPosition,
    NoMatch,
    SkippedHour,  // the camera time is one the clocks skipped
    BothPasses,   // the clocks went back over it, and trips hold both of its instants
    ReadOnly,     // the file to write is write-protected
    NoZone,       // read by the track's clock, but the fix there is at an impossible position
  };
  // Where the zone the camera time was read in came from: the photo's OffsetTimeOriginal, the
  // zone of the unit's position at that moment, the zone chosen for the run, or the computer's.
  enum ZoneSource { FromPhoto, FromTrack, Chosen, OfComputer };
  // Which instant of the camera time was used: the only one, or one of the two of a time
  // the clocks passed twice.
  enum Pass { OnlyPass, FirstPass, SecondPass };
  std::string path;
  Outcome outcome = Failed;
  Why why = NoMatch;
  std::string failure;  // Failed: why the photo cannot be read
  PhotoMetadata metadata;
  std::optional<int64_t> utcMs;  // the time used
  int zoneOffset = 0;            // seconds east of UTC used
  bool zoneFromPhoto = false;    // OffsetTimeOriginal decided it
  ZoneSource zoneSource = Chosen;
  std::string zoneName;  // the named zone used ("Asia/Tokyo"); empty for a fixed offset
  Pass pass = OnlyPass;
  FixMatch match;
  std::string sidecar;  // the sidecar the tags go to; empty: into the photo itself
  bool sidecarExists = false;
  bool writeProtected = false;  // the file the tags go to (photo or existing sidecar)
};

// The instant of the camera time `wall` (milliseconds since 1970 read as if UTC) that the
// zone's answer leads to, and the match there: one offset, one instant; a time the clocks
// skipped, none (SkippedHour); a time passed twice, the instant a trip holds, and none when
// trips hold both (BothPasses) or the first with its reason when they hold neither.
struct TimeMatch {
  std::optional<int64_t> utcMs;  // none: no single instant
  int zoneOffset = 0;
  PhotoPlan::Pass pass = PhotoPlan::OnlyPass;
  PhotoPlan::Why problem = PhotoPlan::Matched;  // SkippedHour or BothPasses when it is one
  FixMatch match;
  std::string_view zone;  // MatchTrackTime: the zone of the place the time was read in
};
TimeMatch MatchWallTime(const ZoneAnswer& answer, int64_t wall, const FixSet& fixes,
                        int64_t maxGapMs);

// The same by the clock of the place: the camera showed the local time of wherever the unit
// was. Each zone the trips within a day of `wall` pass through reads the wall time as its
// instant (or its two, the night its clocks went back); an instant counts when the fix there
// lies in that same zone. One such instant is used; two leave the photo untagged (BothPasses);
// none, with a zone whose clocks skipped the wall time there, is SkippedHour, with a fix at an
// impossible position NoZone, else the reason the nearest reading gives.
TimeMatch MatchTrackTime(int64_t wall, const FixSet& fixes, int64_t maxGapMs);

// The files of `paths`: files as given, folders' photos by their names (descending with
// `recursive`), sorted within each folder. Anything else is refused as "<path>: <reason>".
struct PhotoList {
  std::vector<std::string> photos;
  std::vector<std::string> refused;
};
PhotoList ListPhotos(const std::vector<std::string>& paths, bool recursive);
// Whether a folder's file is taken as a photo: by its extension.
bool HasPhotoExtension(const std::string& path);

// The sidecar of a photo: an existing one under either common name ("IMG.xmp" or
// "IMG.CR3.xmp", in either case), else "IMG.xmp" to be created.
std::string SidecarOf(const std::string& path, bool* exists);

// Whether the file at `path` is write-protected: its mode gives us no write permission (for
// root, who may write anything, when it gives nobody any).
bool IsWriteProtected(const std::string& path);

// Reads the photo (and its sidecar) and plans it.
PhotoPlan PlanPhoto(const std::string& path, const FixSet& fixes, const GeotagOptions& options);
// Plans again with other options, from what was read.
void Replan(PhotoPlan* plan, const FixSet& fixes, const GeotagOptions& options);

// The clock offset that makes the camera time of `photo` read `shown` (a wall time in the
// camera's own zone); nullopt with `reason` when the photo has no readable time.
std::optional<int64_t> ClockOffsetFrom(const std::string& photo, const WallTime& shown,
                                       std::string* reason);

}  // namespace kv
