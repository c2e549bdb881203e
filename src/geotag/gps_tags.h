// The GPS tags a geotagged photo carries: GPSVersionID 2.3.0.0, latitude and longitude with
// their references, altitude with its reference when the fix has one, the UTC date and time
// stamps and the WGS-84 datum; written into a photo's EXIF, or as XMP into a sidecar. The
// photo's other GPS tags (its direction, speed, destination...) stay as they are.
#pragma once

#include <cstdint>

#include "geotag/fix_set.h"

namespace Exiv2 {
class ExifData;
class XmpData;
}  // namespace Exiv2

namespace kv {

// Whether `key` ("Exif.GPSInfo.GPSLatitude", "Xmp.exif.GPSTimeStamp") is one of the tags a
// position replaces: the position, its time, its datum and the version of the tags.
bool IsPositionTag(const char* key);

// Puts the tags of `position` (its time the photo's, UTC) into `exif`, replacing the position
// tags it has.
void SetGpsTags(const Fix& position, Exiv2::ExifData* exif);
// The same tags in XMP (exif: namespace), replacing the position properties it has.
void SetGpsProperties(const Fix& position, Exiv2::XmpData* xmp);

}  // namespace kv
