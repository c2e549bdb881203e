// Any bytes as a raw data file: the import's check never reads outside the data, and what it
// accepts is one TrackBlock whose trailer the upload takes as it stands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "export/raw_file.h"
#include "protocol/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kv::RawFileCheck check = kv::CheckRawTrack(data, size);
  if (check == kv::RawFileCheck::WrongFormat) return 0;
  // Only a whole block with the marker and a matching checksum gets past the format check.
  if (size != kv::kTrackBlockSize || !kv::BlockHoldsTrack(data) ||
      kv::TrailerChecksum(data + kv::kTrailerOffset) != data[kv::kTrailerOffset + 31]) {
    std::abort();
  }
  const kv::TrackTrailer trailer = kv::ReadTrailer(data);
  if ((check == kv::RawFileCheck::Ok) != (trailer.pointCount <= kv::kMaxTrackPoints)) {
    std::abort();
  }
  if (check != kv::RawFileCheck::Ok) return 0;
  // The upload sends the points in front of the trailer: they must stay inside the block.
  if (trailer.pointCount * sizeof(kv::TrackPoint) > kv::kTrailerOffset) std::abort();
  for (size_t i = 0; i < trailer.pointCount; ++i) {
    const kv::TrackPoint point = kv::ReadTrackPoint(data, i);
    const kv::DateTimeParts time = kv::DecodeDateTime(point.time);
    if (time.month < 1 || time.month > 12) std::abort();
  }
  return 0;
}
