// The unit's record layouts (little-endian, byte for byte): track points, track trailers and
// blocks, logger records, POIs, and the packed UTC date-time word they share. Decoding only:
// nothing here does I/O.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <span>
#include <vector>

#include "protocol/units.h"

namespace kv {

// Coordinates are int32 degrees x 1e7, north and east positive.
inline constexpr double kCoordScale = 1e-7;

// PackedDateTime: bits 0-5 second, 6-11 minute, 12-16 hour, 17-21 day,
// 22-31 month index = (year - 2000) x 12 + month (1..12).
struct DateTimeParts {
  int yearSince2000 = 0;  // 0..255
  int month = 1;          // 1..12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const DateTimeParts&) const = default;
};

DateTimeParts DecodeDateTime(uint32_t packed);
uint32_t PackDateTime(const DateTimeParts& parts);
uint32_t PackCalendarTime(const std::tm& calendar);
// PackCalendarTime of the current time in UTC: the `created` stamp of a planned track.
uint32_t CurrentPackedUtc();

// The decoded UTC time plus `timeZone` half-hours, carried into the date.
DateTimeParts ToLocalTime(const DateTimeParts& utc, int timeZone);
// Seconds since 1970 of a decoded UTC time (the year taken as 2000 + yearSince2000).
int64_t ToUnixTime(const DateTimeParts& utc);
DateTimeParts FromUnixTime(int64_t seconds);

#pragma pack(push, 1)
struct TrackPoint {
  uint32_t time;      // PackedDateTime, UTC
  int32_t latitude;   // degrees x 1e7
  int32_t longitude;  // degrees x 1e7
  uint16_t altitude;  // metres + 1000
  uint8_t heading;    // degrees / 2; 0xFF in planned tracks
  uint8_t speed;      // km/h; 0 in planned tracks
};

struct TrackTrailer {
  uint8_t marker;       // 0xBB when the block holds a track
  uint8_t reserved1;    // 0xFF when written by the program
  uint16_t pointCount;  // valid points, 1..1000
  uint32_t distance;    // metres
  uint32_t created;     // PackedDateTime of saving (planned tracks)
  uint8_t reserved2[19];
  uint8_t checksum;  // (sum of bytes 0..30) & 0x7F
};

struct LoggerRecord {
  uint8_t hdop;  // x 0.2
  uint8_t satellites;
  uint16_t milliseconds;  // second of the minute x 1000 + ms
  uint32_t time;          // PackedDateTime, UTC
  uint32_t satelliteMask;
  int32_t latitude;   // degrees x 1e7
  int32_t longitude;  // degrees x 1e7
  int32_t altitude;   // centimetres
  uint16_t speed;     // cm/s
  uint16_t course;    // hundredths of a degree
  uint8_t reserved[4];
};

struct PoiEntry {
  int32_t latitude;   // degrees x 1e7
  int32_t longitude;  // degrees x 1e7
};
#pragma pack(pop)

static_assert(sizeof(TrackPoint) == 16);
static_assert(sizeof(TrackTrailer) == 32);
static_assert(sizeof(LoggerRecord) == 32);
static_assert(sizeof(PoiEntry) == 8);

inline constexpr size_t kTrackBlockSize = 16384;
inline constexpr size_t kMaxTrackPoints = 1000;
inline constexpr size_t kTrailerOffset = 16000;
inline constexpr uint8_t kTrackMarker = 0xBB;

// Unit memory map.
inline constexpr uint32_t kActiveTrackAddress = 0x0000;  // + slot x 0x4000
inline constexpr uint32_t kPlanTrackAddress = 0x8000;    // + slot x 0x4000
inline constexpr uint32_t kLoggerAddress = 0x10000;
inline constexpr uint32_t kTrackAreaSize = 0x4000;
inline constexpr size_t kTrackImageSize = 0x10000;
inline constexpr size_t kLoggerImageSize = 0x3F0000;
inline constexpr size_t kLoggerRecordSize = 32;
inline constexpr uint32_t kMaxLoggerRecords = kLoggerImageSize / kLoggerRecordSize;  // 129,024

// Records are read by copying out of byte images (the images need no alignment).
TrackPoint ReadTrackPoint(const uint8_t* block, size_t index);
TrackTrailer ReadTrailer(const uint8_t* block);
LoggerRecord ReadLoggerRecord(const uint8_t* image, size_t index);
void WriteTrackPoint(uint8_t* block, size_t index, const TrackPoint& point);
void WriteTrailer(uint8_t* block, const TrackTrailer& trailer);

// (sum of trailer bytes 0..30 modulo 256) AND 0x7F.
uint8_t TrailerChecksum(const uint8_t* trailerBytes);
// The block holds a track: marker 0xBB.
bool BlockHoldsTrack(const uint8_t* block);
// A logger record as erased flash reads (its time all ones): no record at all.
inline constexpr uint32_t kErasedTime = 0xFFFFFFFF;
inline bool IsErased(const LoggerRecord& record) { return record.time == kErasedTime; }

// The records of logger bytes (as many whole 32-byte records as they hold), erased ones left
// out: the one way the unit's bytes become records. Erased records stand wherever the flash
// was not written (past the last record of a unit that claims more than it holds), so they
// are never data.
std::vector<LoggerRecord> LoggerRecordsOf(std::span<const uint8_t> bytes);

// Shown values (their units: protocol/units.h).
inline double AltitudeMetres(const TrackPoint& p) { return static_cast<int>(p.altitude) - 1000; }

inline bool PoiIsEmpty(const PoiEntry& poi) { return poi.latitude == 0 && poi.longitude == 0; }
inline bool PoiIsShown(const PoiEntry& poi) { return poi.latitude != 0 && poi.longitude != 0; }

}  // namespace kv
