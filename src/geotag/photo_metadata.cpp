/*
 * Reads a photo's capture time, its UTC offset, whether it already has a position, and whether
 * libexiv2 can write EXIF into its format. ReadOpened opens the image through a callback, so a
 * path and bytes in memory share one path, and MetadataOf fills the result. EXIF times are read
 * before XMP ones, and the XMP reader returns at once when a time is already set, so EXIF wins.
 * ReadSidecarMetadata merges a sidecar's result into the photo's.
 */
#include "geotag/photo_metadata.h"

#include "geotag/exiv2_compat.h"

namespace kv {
namespace {

// A missing tag, or one with no values, gives empty text, which the date parsers refuse, so it
// counts as absent.
std::string ExifText(const Exiv2::ExifData& exif, const char* key) {
  auto it = exif.findKey(Exiv2::ExifKey(key));
  if (it == exif.end() || it->count() == 0) return {};
  // Text tags only: a tag of another type (a hostile file may say anything) reads as absent.
  if (it->typeId() != Exiv2::asciiString && it->typeId() != Exiv2::undefined) return {};
  return it->toString();
}

std::string XmpText(const Exiv2::XmpData& xmp, const char* key) {
  auto it = xmp.findKey(Exiv2::XmpKey(key));
  if (it == xmp.end() || it->count() == 0) return {};
  return it->toString();
}

// DateTimeDigitized is tried only when DateTimeOriginal is missing or refused, for example a blank
// "0000:00:00 00:00:00". The offset is read only once a time was found and none is set.
void ReadTimes(const Exiv2::ExifData& exif, PhotoMetadata* metadata) {
  if (metadata->taken) return;
  metadata->taken = ParseExifDateTime(ExifText(exif, "Exif.Photo.DateTimeOriginal"),
                                      ExifText(exif, "Exif.Photo.SubSecTimeOriginal"));
  if (!metadata->taken) {
    metadata->taken = ParseExifDateTime(ExifText(exif, "Exif.Photo.DateTimeDigitized"),
                                        ExifText(exif, "Exif.Photo.SubSecTimeDigitized"));
  }
  if (metadata->taken && !metadata->offsetSeconds) {
    metadata->offsetSeconds = ParseUtcOffset(ExifText(exif, "Exif.Photo.OffsetTimeOriginal"));
  }
}

// The keys are tried in order. The first that parses sets the time and, when none is set yet, the
// offset written in that same text. A failed key leaves `taken` empty, as it was.
void ReadTimes(const Exiv2::XmpData& xmp, PhotoMetadata* metadata) {
  if (metadata->taken) return;
  for (const char* key :
       {"Xmp.exif.DateTimeOriginal", "Xmp.photoshop.DateCreated", "Xmp.xmp.CreateDate"}) {
    std::optional<int> offset;
    metadata->taken = ParseXmpDateTime(XmpText(xmp, key), &offset);
    if (metadata->taken) {
      if (!metadata->offsetSeconds) metadata->offsetSeconds = offset;
      return;
    }
  }
}

// Latitude and longitude must both be in the same family: an EXIF latitude with only an XMP
// longitude is no position.
bool HasPosition(const Exiv2::ExifData& exif, const Exiv2::XmpData& xmp) {
  const bool exifPosition =
      exif.findKey(Exiv2::ExifKey("Exif.GPSInfo.GPSLatitude")) != exif.end() &&
      exif.findKey(Exiv2::ExifKey("Exif.GPSInfo.GPSLongitude")) != exif.end();
  const bool xmpPosition = xmp.findKey(Exiv2::XmpKey("Xmp.exif.GPSLatitude")) != xmp.end() &&
                           xmp.findKey(Exiv2::XmpKey("Xmp.exif.GPSLongitude")) != xmp.end();
  return exifPosition || xmpPosition;
}

// `metadata` is assigned only on success. libexiv2's errors and other standard exceptions become
// `reason`, so a bad file never escapes as an exception.
template <typename Open>
bool ReadOpened(const Open& open, PhotoMetadata* metadata, std::string* reason) {
  try {
    exiv2::ImagePtr image = open();
    if (!image || !image->good()) {
      *reason = "not an image libexiv2 reads";
      return false;
    }
    image->readMetadata();
    *metadata = MetadataOf(*image);
    return true;
  } catch (const exiv2::Error& error) {
    *reason = error.what();
  } catch (const std::exception& error) {
    *reason = error.what();
  }
  return false;
}

}  // namespace

PhotoMetadata MetadataOf(Exiv2::Image& image) {
  PhotoMetadata metadata;
  const Exiv2::ExifData& exif = image.exifData();
  const Exiv2::XmpData& xmp = image.xmpData();
  ReadTimes(exif, &metadata);
  ReadTimes(xmp, &metadata);
  metadata.hasPosition = HasPosition(exif, xmp);
  // checkMode may throw for a type it does not know; the format is then treated as not writable.
  try {
    metadata.fileWritable =
        Exiv2::ImageFactory::checkMode(image.imageType(), Exiv2::mdExif) == Exiv2::amReadWrite;
  } catch (const exiv2::Error&) {
    metadata.fileWritable = false;
  }
  return metadata;
}

bool ReadPhotoMetadata(const std::string& path, PhotoMetadata* metadata, std::string* reason) {
  return ReadOpened([&] { return exiv2::OpenFile(path); }, metadata, reason);
}

bool ReadPhotoMetadata(const uint8_t* data, size_t size, PhotoMetadata* metadata,
                       std::string* reason) {
  return ReadOpened([&] { return exiv2::OpenMemory(data, size); }, metadata, reason);
}
// The sidecar's time and offset are taken as a pair, and only when the photo had no time. This way
// an offset never belongs to another source's time. The sidecar's fileWritable is ignored.
bool ReadSidecarMetadata(const std::string& path, PhotoMetadata* metadata, std::string* reason) {
  PhotoMetadata sidecar;
  if (!ReadPhotoMetadata(path, &sidecar, reason)) return false;
  if (!metadata->taken) {
    metadata->taken = sidecar.taken;
    metadata->offsetSeconds = sidecar.offsetSeconds;
  }
  metadata->hasPosition = metadata->hasPosition || sidecar.hasPosition;
  return true;
}

}  // namespace kv
