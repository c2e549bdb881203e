// The decoders of what the unit sends: device info, settings, user names, packed times and
// records. Any bytes must decode without a fault, and what round-trips must come back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "protocol/messages.h"
#include "protocol/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kv::DeviceInfo info;
  if (kv::DecodeDeviceInfo(data, size, &info)) {
    auto encoded = kv::EncodeDeviceInfo(info);
    if (std::memcmp(encoded.data() + 1, data + 1, 28) != 0) std::abort();
    kv::UserNameField name = info.userName;
    kv::ApplyDefaultUserName(name);
    std::string text = kv::UserNameText(name);
    kv::UserNameText(kv::UserNameFromText(text));
  }
  kv::DeviceSettings settings;
  if (kv::DecodeSettings(data, size, &settings)) {
    auto report = kv::EncodeSettingsReport(settings);
    if (std::memcmp(report.data() + 1, data + 1, 4) != 0) std::abort();
  }
  if (size >= 4) {
    uint32_t packed = kv::ReadU32(data);
    kv::DateTimeParts parts = kv::DecodeDateTime(packed);
    kv::ToLocalTime(parts, static_cast<int8_t>(size));
    if (parts.month < 1 || parts.month > 12 || parts.yearSince2000 > 255) std::abort();
  }
  if (size >= sizeof(kv::LoggerRecord)) kv::ReadLoggerRecord(data, 0);
  if (size >= kv::kTrackBlockSize) {
    kv::TrackTrailer trailer = kv::ReadTrailer(data);
    kv::TrailerChecksum(data + kv::kTrailerOffset);
    for (size_t i = 0; i < trailer.pointCount && i < kv::kMaxTrackPoints; ++i) {
      kv::ReadTrackPoint(data, i);
    }
  }
  return 0;
}
