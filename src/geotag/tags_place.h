// Where a photo's new GPS tags go when the photo itself was to take them: libexiv2 drops tags
// that no longer fit a JPEG's 64 KiB Exif segment (a large maker note first), so the file it
// writes is compared with the original, key by key, and when any tag of the owner's would be
// lost the position goes into an XMP sidecar instead and the photo is left whole.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace Exiv2 {
class ExifData;
}

namespace kv {

// The keys of `exif`, one per tag ("Exif.Photo.MakerNote"), sorted; a key twice when two tags
// carry it.
std::vector<std::string> ExifKeysOf(const Exiv2::ExifData& exif);

struct KeepInFile {
  bool operator==(const KeepInFile&) const = default;
};
struct UseSidecar {
  std::vector<std::string> lostKeys;  // what the written file would lack, sorted
  bool operator==(const UseSidecar&) const = default;
};
using TagsPlace = std::variant<KeepInFile, UseSidecar>;

// The original's keys and the written file's (both as ExifKeysOf gives them): the file when it
// keeps every tag the original had, the position tags it replaces aside; else a sidecar.
TagsPlace PlaceForTags(const std::vector<std::string>& originalKeys,
                       const std::vector<std::string>& writtenKeys);

// A photo left whole, its position written into `sidecar` instead, since the photo would have
// lost `lostTags` Exif tags.
struct WrittenBeside {
  std::string sidecar;
  size_t lostTags = 0;
};

}  // namespace kv
