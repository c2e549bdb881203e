/*
 * Compares the sorted Exif keys of an original photo with those of the file written from it. Keys
 * the written file lacks, apart from position tags, send the position to a sidecar.
 */
#include "geotag/tags_place.h"

#include <algorithm>
#include <iterator>

#include "geotag/exiv2_compat.h"
#include "geotag/gps_tags.h"

namespace kv {

std::vector<std::string> ExifKeysOf(const Exiv2::ExifData& exif) {
  std::vector<std::string> keys;
  keys.reserve(exif.count());
  for (const Exiv2::Exifdatum& datum : exif) keys.push_back(datum.key());
  std::sort(keys.begin(), keys.end());
  return keys;
}

TagsPlace PlaceForTags(const std::vector<std::string>& originalKeys,
                       const std::vector<std::string>& writtenKeys) {
  std::vector<std::string> lost;
  // This is a multiset difference: a key held twice in the original and once in the written file
  // counts as lost once.
  std::set_difference(originalKeys.begin(), originalKeys.end(), writtenKeys.begin(),
                      writtenKeys.end(), std::back_inserter(lost));
  lost.erase(std::remove_if(lost.begin(), lost.end(),
                            [](const std::string& key) { return IsPositionTag(key.c_str()); }),
             lost.end());
  if (lost.empty()) return KeepInFile{};
  return UseSidecar{std::move(lost)};
}

}  // namespace kv
