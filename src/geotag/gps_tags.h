// The GPS tags a geotagged photo carries: GPSVersionID 2.3.0.0, latitude and longitude with
// their references, altitude with its reference, the UTC date and time stamps and the WGS-84
// datum; written into a photo's EXIF, or as XMP into a sidecar.
#pragma once

#include <cstdint>

#include "geotag/fix_set.h"

namespace Exiv2 {
class ExifData;
class XmpData;
}  // namespace Exiv2

namespace kv {

// Puts the tags of `position` (its time the photo's, UTC) into `exif`, replacing any GPS tag.
void SetGpsTags(const Fix& position, Exiv2::ExifData* exif);
// The same tags in XMP (exif: namespace), replacing any GPS property.
void SetGpsProperties(const Fix& position, Exiv2::XmpData* xmp);

}  // namespace kv
