#include "geotag/gps_tags.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "geotag/exiv2_compat.h"
#include "geotag/photo_time.h"

namespace kv {
namespace {

// The tags a position replaces, by their names in either family ("GPSLatitude" is
// Exif.GPSInfo.GPSLatitude and Xmp.exif.GPSLatitude). XMP folds the references into the
// values and the date stamp into the time stamp.
constexpr const char* kPositionTags[] = {
    "GPSVersionID",   "GPSLatitudeRef", "GPSLatitude",  "GPSLongitudeRef", "GPSLongitude",
    "GPSAltitudeRef", "GPSAltitude",    "GPSTimeStamp", "GPSDateStamp",    "GPSMapDatum",
};

// Degrees as "d/1 m/1 s/10000" rationals: a ten-thousandth of an arc second is 3 mm.
std::string DegreesRationals(double degrees) {
  degrees = std::fabs(degrees);
  const int64_t tenThousandths = std::llround(degrees * 3600.0 * 10000.0);
  const int64_t whole = tenThousandths / (3600 * 10000);
  const int64_t minutes = tenThousandths / (60 * 10000) % 60;
  const int64_t seconds = tenThousandths % (60 * 10000);
  char text[80];
  std::snprintf(text, sizeof text, "%lld/1 %lld/1 %lld/10000", static_cast<long long>(whole),
                static_cast<long long>(minutes), static_cast<long long>(seconds));
  return text;
}

// Sets a tag from its text, in the type the tag is defined with.
void Set(Exiv2::ExifData* exif, const char* key, const std::string& text) {
  (*exif)[key].setValue(text);
}

template <typename Data>
void ErasePositionTags(Data* data) {
  for (auto it = data->begin(); it != data->end();) {
    it = IsPositionTag(it->key().c_str()) ? data->erase(it) : std::next(it);
  }
}

}  // namespace

bool IsPositionTag(const char* key) {
  const char* name = nullptr;
  for (const char* family : {"Exif.GPSInfo.", "Xmp.exif."}) {
    if (std::strncmp(key, family, std::strlen(family)) == 0) name = key + std::strlen(family);
  }
  if (!name) return false;
  for (const char* tag : kPositionTags) {
    if (std::strcmp(name, tag) == 0) return true;
  }
  return false;
}

void SetGpsTags(const Fix& position, Exiv2::ExifData* exif) {
  ErasePositionTags(exif);
  Set(exif, "Exif.GPSInfo.GPSVersionID", "2 3 0 0");
  Set(exif, "Exif.GPSInfo.GPSLatitudeRef", position.latitude < 0 ? "S" : "N");
  Set(exif, "Exif.GPSInfo.GPSLatitude", DegreesRationals(position.latitude));
  Set(exif, "Exif.GPSInfo.GPSLongitudeRef", position.longitude < 0 ? "W" : "E");
  Set(exif, "Exif.GPSInfo.GPSLongitude", DegreesRationals(position.longitude));
  if (position.altitude) {
    Set(exif, "Exif.GPSInfo.GPSAltitudeRef", *position.altitude < 0 ? "1" : "0");
    Set(exif, "Exif.GPSInfo.GPSAltitude",
        std::to_string(std::llround(std::fabs(*position.altitude) * 100.0)) + "/100");
  }
  const WallTime utc = WallTimeOf(position.milliseconds);
  char text[64];
  std::snprintf(text, sizeof text, "%d/1 %d/1 %d/1000", utc.hour, utc.minute,
                utc.second * 1000 + utc.millisecond);
  Set(exif, "Exif.GPSInfo.GPSTimeStamp", text);
  std::snprintf(text, sizeof text, "%04d:%02d:%02d", utc.year, utc.month, utc.day);
  Set(exif, "Exif.GPSInfo.GPSDateStamp", text);
  Set(exif, "Exif.GPSInfo.GPSMapDatum", "WGS-84");
}

void SetGpsProperties(const Fix& position, Exiv2::XmpData* xmp) {
  ErasePositionTags(xmp);
  // libexiv2's own conversion writes each tag in the form XMP gives it.
  Exiv2::ExifData exif;
  SetGpsTags(position, &exif);
  Exiv2::copyExifToXmp(exif, *xmp);
  // Its GPS time stamp says no zone, which a reader takes as local time: it is UTC.
  (*xmp)["Xmp.exif.GPSTimeStamp"] = UtcText(position.milliseconds);
}

}  // namespace kv
