// Where a photo's new tags go: into the file only when it keeps every tag it had, the position
// tags it replaces aside.
#include "geotag/tags_place.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct PlaceCase {
  const char* legend;
  std::vector<std::string> original;  // sorted, as ExifKeysOf gives them
  std::vector<std::string> written;
  TagsPlace place;
};

const PlaceCase kPlaceCases[] = {
    {"every tag kept, the position added",
     {"Exif.Photo.DateTimeOriginal"},
     {"Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLongitude", "Exif.Photo.DateTimeOriginal"},
     KeepInFile{}},
    {"a maker note dropped to make room",
     {"Exif.Photo.DateTimeOriginal", "Exif.Photo.MakerNote"},
     {"Exif.GPSInfo.GPSLatitude", "Exif.Photo.DateTimeOriginal"},
     UseSidecar{{"Exif.Photo.MakerNote"}}},
    {"an old altitude replaced by none is the position's, not a loss",
     {"Exif.GPSInfo.GPSAltitude", "Exif.GPSInfo.GPSAltitudeRef", "Exif.GPSInfo.GPSLatitude"},
     {"Exif.GPSInfo.GPSLatitude"},
     KeepInFile{}},
    {"the image direction is no part of the position",
     {"Exif.GPSInfo.GPSImgDirection", "Exif.GPSInfo.GPSLatitude"},
     {"Exif.GPSInfo.GPSLatitude"},
     UseSidecar{{"Exif.GPSInfo.GPSImgDirection"}}},
    {"one of two tags of one key lost",
     {"Exif.Image.Software", "Exif.Image.Software"},
     {"Exif.Image.Software"},
     UseSidecar{{"Exif.Image.Software"}}},
    {"nothing before, nothing lost", {}, {"Exif.GPSInfo.GPSLatitude"}, KeepInFile{}},
};

TEST(TagsPlaceTest, FileOnlyWhenNothingIsLost) {
  for (const PlaceCase& c : kPlaceCases) {
    EXPECT_EQ(PlaceForTags(c.original, c.written), c.place) << c.legend;
  }
}

}  // namespace
}  // namespace kv
