/*
 * Converts between the unit's byte images and record structs, and between the packed date-time
 * word and calendar parts. Records are copied with memcpy at fixed offsets (index × 16 or 32
 * bytes, trailer at 16000), so images need no alignment. Time zones are applied through Unix
 * seconds, so carries into the date fall out of FromUnixTime.
 */
#include "protocol/records.h"

#include <cstring>

#include "protocol/civil_days.h"

namespace kv {

DateTimeParts DecodeDateTime(uint32_t packed) {
  DateTimeParts parts;
  parts.second = static_cast<int>(packed & 0x3F);
  parts.minute = static_cast<int>((packed >> 6) & 0x3F);
  parts.hour = static_cast<int>((packed >> 12) & 0x1F);
  parts.day = static_cast<int>((packed >> 17) & 0x1F);
  // The top 10 bits hold year × 12 + month with month 1..12, so December leaves remainder 0 and a
  // quotient one year too high: year 24 December is 300, giving 25 and 0, corrected below to year
  // 24, month 12.
  uint32_t monthIndex = packed >> 22;
  uint8_t year = static_cast<uint8_t>(monthIndex / 12);
  parts.month = static_cast<int>(monthIndex % 12);
  if (parts.month == 0) {
    parts.month = 12;
    year = static_cast<uint8_t>(year - 1);
  }
  parts.yearSince2000 = year;
  return parts;
}

uint32_t PackDateTime(const DateTimeParts& p) {
  return (static_cast<uint32_t>(p.yearSince2000 * 12 + p.month) << 22) |
         (static_cast<uint32_t>(p.day) << 17) | (static_cast<uint32_t>(p.hour) << 12) |
         (static_cast<uint32_t>(p.minute) << 6) | static_cast<uint32_t>(p.second);
}

uint32_t PackCalendarTime(const std::tm& t) {
  // tm_year counts from 1900 and tm_mon runs 0..11, so (tm_year - 100) × 12 + tm_mon + 1
  // simplifies to tm_year × 12 + tm_mon - 1199.
  return (static_cast<uint32_t>(t.tm_year * 12 + t.tm_mon - 1199) << 22) |
         (static_cast<uint32_t>(t.tm_mday) << 17) | (static_cast<uint32_t>(t.tm_hour) << 12) |
         (static_cast<uint32_t>(t.tm_min) << 6) | static_cast<uint32_t>(t.tm_sec);
}

uint32_t CurrentPackedUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // Broken down in UTC, matching the unit's UTC stamps, not the local zone.
  gmtime_r(&now, &utc);
  return PackCalendarTime(utc);
}

int64_t ToUnixTime(const DateTimeParts& utc) {
  return DaysFromCivil(2000 + utc.yearSince2000, utc.month, utc.day) * 86400 + utc.hour * 3600 +
         utc.minute * 60 + utc.second;
}

DateTimeParts FromUnixTime(int64_t seconds) {
  // Division rounded toward minus infinity keeps rest in 0..86399: -1 second gives days -1 and
  // rest 86399, that is 23:59:59 of the day before.
  int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  int64_t rest = seconds - days * 86400;
  DateTimeParts parts;
  const CivilDate date = CivilFromDays(days);
  parts.yearSince2000 = static_cast<int>(date.year - 2000);
  parts.month = date.month;
  parts.day = date.day;
  parts.hour = static_cast<int>(rest / 3600);
  parts.minute = static_cast<int>(rest / 60 % 60);
  parts.second = static_cast<int>(rest % 60);
  return parts;
}

DateTimeParts ToLocalTime(const DateTimeParts& utc, int timeZone) {
  // Each half-hour is 1800 s: timeZone 3 adds 5400 s, so 23:00 UTC becomes 00:30 the next day.
  return FromUnixTime(ToUnixTime(utc) + static_cast<int64_t>(timeZone) * 1800);
}

TrackPoint ReadTrackPoint(const uint8_t* block, size_t index) {
  TrackPoint point;
  std::memcpy(&point, block + index * sizeof(TrackPoint), sizeof point);
  return point;
}

TrackTrailer ReadTrailer(const uint8_t* block) {
  TrackTrailer trailer;
  std::memcpy(&trailer, block + kTrailerOffset, sizeof trailer);
  return trailer;
}

LoggerRecord ReadLoggerRecord(const uint8_t* image, size_t index) {
  LoggerRecord record;
  std::memcpy(&record, image + index * sizeof(LoggerRecord), sizeof record);
  return record;
}

std::vector<LoggerRecord> LoggerRecordsOf(std::span<const uint8_t> bytes) {
  // Bytes that do not fill a whole record are ignored: 100 bytes give 3 records.
  const size_t count = bytes.size() / sizeof(LoggerRecord);
  std::vector<LoggerRecord> records;
  records.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const LoggerRecord record = ReadLoggerRecord(bytes.data(), i);
    // Erased records are skipped wherever they stand, not only at the end.
    if (!IsErased(record)) records.push_back(record);
  }
  return records;
}

void WriteTrackPoint(uint8_t* block, size_t index, const TrackPoint& point) {
  std::memcpy(block + index * sizeof(TrackPoint), &point, sizeof point);
}

void WriteTrailer(uint8_t* block, const TrackTrailer& trailer) {
  std::memcpy(block + kTrailerOffset, &trailer, sizeof trailer);
}

uint8_t TrailerChecksum(const uint8_t* trailerBytes) {
  uint8_t sum = 0;
  // Byte 31, the checksum itself, is left out of the sum; the mask keeps its low 7 bits.
  for (int i = 0; i < 31; ++i) sum = static_cast<uint8_t>(sum + trailerBytes[i]);
  return sum & 0x7F;
}

// Only the marker is tested; the checksum is not checked here.
bool BlockHoldsTrack(const uint8_t* block) { return block[kTrailerOffset] == kTrackMarker; }

}  // namespace kv
