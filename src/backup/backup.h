// A whole-unit backup: what the unit holds (user name, serial number, firmware, settings, the
// four POIs, the four track areas, the data logger) and when it was taken. On disk it is a
// gzip-compressed tar holding "manifest.json" and the raw parts; see doc/backup-format.md.
// Encoding and decoding only: nothing here does I/O.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/messages.h"
#include "protocol/records.h"

namespace kv {

inline constexpr int kBackupVersion = 1;
inline constexpr const char* kBackupFormatName = "kv70-backup";
inline constexpr const char* kManifestName = "manifest.json";
inline constexpr const char* kLoggerPartName = "logger.bin";
inline constexpr size_t kMaxManifestSize = 64 * 1024;

// The values a restore writes back, each on its own, in the order its change list shows them.
enum class BackupValue {
  UserName,
  Language,
  TimeZone,
  DistanceUnit,
  LogInterval,
  LogMinSpeed,
  Poi1,
  Poi2,
  Poi3,
  Poi4,
  PlanTrack1,
  PlanTrack2,
};

struct UnitBackup {
  int64_t taken = 0;    // seconds since 1970, UTC
  std::string program;  // the program version that wrote it ("v1.0.0")
  uint32_t serialNumber = 0;
  std::string firmwareVersion;
  std::string userName;  // UTF-8, at most 7 UTF-16 code units
  DeviceSettings settings;
  std::array<PoiEntry, 4> pois{};
  // Unit addresses 0x0000-0xFFFF: active tracks 1 and 2, planned tracks 1 and 2.
  std::vector<uint8_t> trackImage = std::vector<uint8_t>(kTrackImageSize, 0xFF);
  uint32_t loggerRecordCount = 0;  // as the unit reported it (may exceed what `logger` holds)
  std::vector<uint8_t> logger;     // the records read, 32 bytes each
  // The values the unit cannot take back, each with why (a unit may report a language 10 or
  // a name that fills its field). They are kept as they were; no restore writes them.
  std::map<BackupValue, std::string> unrestorable;

  bool Restorable(BackupValue value) const { return !unrestorable.contains(value); }

  const uint8_t* Block(size_t area) const { return trackImage.data() + area * kTrackAreaSize; }
};

// The name of track area 0-3 in the archive: the raw data file names, so that a planned track
// taken out of a backup can be imported as it is.
std::string TrackPartName(size_t area);

// What is wrong with a backup file, and the part it concerns ("manifest.json",
// "planTrack1.bin", "settings", "poi 2", ...).
enum class BackupFault {
  Unreadable,      // not a backup archive, or cut short
  UnknownVersion,  // another format or a version this program does not know
  MissingPart,
  DamagedPart,     // size or SHA-256 differ from the manifest
  OutOfRange,      // a value no field of the unit can hold
  UnexpectedPart,  // an entry the manifest does not list
};

struct BackupProblem {
  BackupFault fault = BackupFault::Unreadable;
  std::string part;
  std::string detail;  // English, for the line after the message
};

// The user's message for a problem: the numbered text, the part, and the detail on a line of
// its own.
std::string DescribeProblem(const BackupProblem& problem);

// The archive bytes of a backup. False when libarchive fails.
bool EncodeBackup(const UnitBackup& backup, std::vector<uint8_t>* archive);

// Reads and checks a whole backup: the container, the manifest's format and version, every
// part's size and SHA-256, and that each value fits the unit's field. On any fault returns
// false with `problem` naming the part; `backup` is then undefined. A value the unit cannot
// take back (a setting outside its range, a name it cannot hold, a POI off the globe, a
// planned track failing the raw-file check) is no fault of the file: it is noted in
// `unrestorable`.
bool DecodeBackup(const uint8_t* data, size_t size, UnitBackup* backup, BackupProblem* problem);

}  // namespace kv
