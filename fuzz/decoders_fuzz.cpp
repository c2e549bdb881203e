// The decoders of what the unit sends: device info, settings, user names, packed times and
// records, and the conversions that show logger records (NMEA, CSV, KML times, statistics).
// Any bytes must decode without a fault, and what round-trips must come back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "export/kml_time.h"
#include "export/kml_writer.h"
#include "export/nmea_writer.h"
#include "protocol/messages.h"
#include "protocol/records.h"

namespace {

// A user name that ends within its 7 characters shows the same text after being saved.
void CheckUserName(const kv::UserNameField& name) {
  const std::string text = kv::UserNameText(name);
  bool terminated = false;
  for (size_t unit = 0; unit < kv::kMaxUserNameChars && !terminated; ++unit) {
    terminated = name[2 * unit] == 0 && name[2 * unit + 1] == 0;
  }
  const std::string again = kv::UserNameText(kv::UserNameFromText(text));
  if (terminated && again != text) std::abort();
  // Whatever the text, the field written back ends with a zero character.
  const kv::UserNameField saved = kv::UserNameFromText(text);
  if (saved[14] != 0 || saved[15] != 0) std::abort();
}

// Every sentence is "$GP...*HH" CR LF with the checksum of what lies between.
void CheckNmea(std::string_view text) {
  int sentences = 0;
  while (!text.empty()) {
    const size_t end = text.find("\r\n");
    if (end == std::string_view::npos || end < 4) std::abort();
    const std::string_view sentence = text.substr(0, end);
    if (!sentence.starts_with("$GP") || sentence[end - 3] != '*') std::abort();
    if (sentence.substr(0, end - 3).find_first_of("\r\n*") != std::string_view::npos) {
      std::abort();
    }
    const unsigned sum = kv::NmeaChecksum(sentence.substr(0, end - 3));
    if (std::strtoul(std::string(sentence.substr(end - 2)).c_str(), nullptr, 16) != sum) {
      std::abort();
    }
    text.remove_prefix(end + 2);
    ++sentences;
  }
  if (sentences != 2) std::abort();
}

void CheckLoggerRecords(const uint8_t* data, size_t count, int8_t timeZone) {
  const kv::LoggerRecord record = kv::ReadLoggerRecord(data, 0);
  std::string nmea;
  kv::AppendNmeaRecord(nmea, record);
  CheckNmea(nmea);
  std::string csv;
  kv::AppendCsvRow(csv, count, record);
  if (!csv.ends_with("\r\n") || csv.find_first_of("\r\n") != csv.size() - 2) std::abort();
  for (int32_t value : {record.latitude, record.longitude}) {
    const kv::DegreesMinutes dm = kv::ToDegreesMinutes(value, value & 1);
    if (dm.minutes < 0 || dm.minutes > 59 || dm.fraction < 0 || dm.fraction > 9999) std::abort();
  }
  const std::string local = kv::FormatKmlTime(record.time, kv::KmlTimeForm::Local, timeZone);
  const std::string utc = kv::FormatKmlTime(record.time, kv::KmlTimeForm::Utc, timeZone);
  if (!utc.ends_with('Z') || local.size() < 19 || local[10] != 'T') std::abort();
  kv::LoggerStatistics(kv::LoggerRecordsOf(std::span(data, count * sizeof(kv::LoggerRecord))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kv::DeviceInfo info;
  if (kv::DecodeDeviceInfo(data, size, &info)) {
    auto encoded = kv::EncodeDeviceInfo(info);
    if (std::memcmp(encoded.data() + 1, data + 1, 28) != 0) std::abort();
    kv::UserNameField name = info.userName;
    kv::ApplyDefaultUserName(name);
    CheckUserName(name);
  }
  kv::DeviceSettings settings;
  if (kv::DecodeSettings(data, size, &settings)) {
    auto report = kv::EncodeSettingsReport(settings);
    if (std::memcmp(report.data() + 1, data + 1, 4) != 0) std::abort();
  }
  // Any text typed as a user name.
  kv::UserNameText(kv::UserNameFromText(std::string(reinterpret_cast<const char*>(data), size)));
  if (size >= 4) {
    uint32_t packed = kv::ReadU32(data);
    kv::DateTimeParts parts = kv::DecodeDateTime(packed);
    kv::ToLocalTime(parts, static_cast<int8_t>(size));
    if (parts.month < 1 || parts.month > 12 || parts.yearSince2000 > 255) std::abort();
  }
  if (size >= sizeof(kv::LoggerRecord)) {
    CheckLoggerRecords(data, size / sizeof(kv::LoggerRecord), static_cast<int8_t>(data[size - 1]));
  }
  if (size >= kv::kTrackBlockSize) {
    kv::TrackTrailer trailer = kv::ReadTrailer(data);
    kv::TrailerChecksum(data + kv::kTrailerOffset);
    for (size_t i = 0; i < trailer.pointCount && i < kv::kMaxTrackPoints; ++i) {
      kv::ReadTrackPoint(data, i);
    }
  }
  return 0;
}
