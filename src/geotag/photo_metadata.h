// What a photo's metadata says for geotagging: when it was taken (DateTimeOriginal with its
// sub-seconds, else CreateDate, from EXIF, else from XMP), the offset from UTC the camera wrote
// (OffsetTimeOriginal), and whether it holds a position already. Photos come from outside:
// every value is checked before it is used, and a file libexiv2 cannot read is a reason, not
// a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "geotag/photo_time.h"

namespace Exiv2 {
class Image;
}

namespace kv {

struct PhotoMetadata {
  std::optional<WallTime> taken;
  std::optional<int> offsetSeconds;  // east of UTC, as the photo says
  bool hasPosition = false;          // GPS latitude and longitude
  bool fileWritable = false;         // libexiv2 writes EXIF into this format
};

// Reads the metadata of an image libexiv2 has read; throws nothing.
PhotoMetadata MetadataOf(Exiv2::Image& image);

// Reads the photo at `path` (or bytes in memory); false with `reason` ("not an image libexiv2
// reads", or libexiv2's own words) when it cannot.
bool ReadPhotoMetadata(const std::string& path, PhotoMetadata* metadata, std::string* reason);
bool ReadPhotoMetadata(const uint8_t* data, size_t size, PhotoMetadata* metadata,
                       std::string* reason);

// Whether an XMP sidecar's packet (`path`) holds a position; its times fill what `metadata`
// lacks. False with `reason` when the sidecar cannot be read.
bool ReadSidecarMetadata(const std::string& path, PhotoMetadata* metadata, std::string* reason);

}  // namespace kv
