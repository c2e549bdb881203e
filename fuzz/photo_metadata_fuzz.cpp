// A photo's metadata as libexiv2 reads it from any bytes, and the times taken from it: nothing
// may crash, a time read must lie in the calendar, and the wall time must survive the trip to
// milliseconds and back. The bytes also go through the XMP date reader on their own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "geotag/photo_metadata.h"
#include "geotag/photo_time.h"
#include "geotag/time_zone.h"

namespace {

void CheckTime(const kv::WallTime& time) {
  if (time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31 || time.hour > 23 ||
      time.minute > 59 || time.second > 59 || time.millisecond < 0 || time.millisecond > 999) {
    std::abort();
  }
  if (!(kv::WallTimeOf(kv::WallMilliseconds(time)) == time)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kv::PhotoMetadata metadata;
  std::string reason;
  if (kv::ReadPhotoMetadata(data, size, &metadata, &reason) && metadata.taken) {
    CheckTime(*metadata.taken);
    if (metadata.offsetSeconds &&
        (*metadata.offsetSeconds < -15 * 3600 || *metadata.offsetSeconds > 15 * 3600)) {
      std::abort();
    }
    kv::CameraZone zone{kv::CameraZone::Fixed, metadata.offsetSeconds.value_or(0), {}};
    if (kv::ZoneAnswerAt(zone, kv::WallMilliseconds(*metadata.taken)) !=
        kv::ZoneAnswer{kv::ZoneOffset{zone.offsetSeconds}}) {
      std::abort();
    }
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
  std::optional<int> offset;
  if (auto time = kv::ParseXmpDateTime(text, &offset)) CheckTime(*time);
  if (auto time = kv::ParseExifDateTime(text, text.size() > 20 ? text.substr(20) : "")) {
    CheckTime(*time);
  }
  return 0;
}
