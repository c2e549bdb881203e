// Encoding a backup into its archive, and reading one back with every check before anything
// is taken from it.
#include <algorithm>
#include <map>

#include "backup/backup.h"
#include "backup/backup_archive.h"
#include "backup/backup_manifest.h"
#include "backup/backup_values.h"
#include "backup/sha256.h"
#include "export/raw_file.h"

namespace kv {
namespace {

// The areas are active tracks 1 and 2, then planned tracks 1 and 2, each stored as its own part.
constexpr size_t kTrackAreas = 4;

// Fills `problem` and returns false, so a caller can return its result directly.
bool Fail(BackupProblem* problem, BackupFault fault, std::string part, std::string detail) {
  *problem = {fault, std::move(part), std::move(detail)};
  return false;
}

// Serves as UnpackArchive's EntryLimit and as the test of which names belong to a backup. 0 means
// the name is refused.
size_t PartLimit(const std::string& name) {
  if (name == kManifestName) return kMaxManifestSize;
  if (name == kLoggerPartName) return kLoggerImageSize;
  for (size_t area = 0; area < kTrackAreas; ++area) {
    if (name == TrackPartName(area)) return kTrackBlockSize;
  }
  return 0;
}

// Every entry listed with its size and hash, every listed part present and whole.
bool CheckParts(const std::map<std::string, std::vector<uint8_t>>& entries,
                const std::vector<ManifestPart>& parts, BackupProblem* problem) {
  // Points into `parts`, which stays unchanged while this map is used.
  std::map<std::string, const ManifestPart*> listed;
  for (const auto& part : parts) {
    // The manifest may not list itself or any name outside a backup.
    if (PartLimit(part.name) == 0 || part.name == kManifestName) {
      return Fail(problem, BackupFault::UnexpectedPart, part.name, "listed in the manifest");
    }
    // emplace fails on a name already present, so a name listed twice is a damaged manifest.
    if (!listed.emplace(part.name, &part).second) {
      return Fail(problem, BackupFault::DamagedPart, kManifestName, part.name + " is listed twice");
    }
  }
  // Every archive entry except the manifest must be listed.
  for (const auto& [name, data] : entries) {
    if (name != kManifestName && !listed.count(name)) {
      return Fail(problem, BackupFault::UnexpectedPart, name, "not listed in the manifest");
    }
  }
  // The logger and all four track areas are required. A part present in only one of archive and
  // list is a MissingPart.
  std::vector<std::string> required = {kLoggerPartName};
  for (size_t area = 0; area < kTrackAreas; ++area) required.push_back(TrackPartName(area));
  for (const auto& name : required) {
    auto entry = entries.find(name);
    auto part = listed.find(name);
    if (entry == entries.end() || part == listed.end()) {
      return Fail(problem, BackupFault::MissingPart, name,
                  entry == entries.end() ? "not in the archive" : "not listed in the manifest");
    }
    if (entry->second.size() != part->second->size) {
      return Fail(problem, BackupFault::DamagedPart, name,
                  "holds " + std::to_string(entry->second.size()) + " bytes; the manifest says " +
                      std::to_string(part->second->size));
    }
    // The hashes are compared as strings, so the manifest must hold the text exactly as Sha256Hex
    // forms it.
    if (Sha256Hex(entry->second.data(), entry->second.size()) != part->second->sha256) {
      return Fail(problem, BackupFault::DamagedPart, name, "its SHA-256 differs from the manifest");
    }
  }
  return true;
}

}  // namespace

// Areas 2 and 3 pass true as the first argument; the second is the index within the pair. Example:
// area 3 gives RawFileName(true, 1).
std::string TrackPartName(size_t area) {
  return RawFileName(area >= 2, static_cast<int>(area % 2));
}

// Builds the track and logger entries, hashes them, then puts the manifest built from those hashes
// in front.
bool EncodeBackup(const UnitBackup& backup, std::vector<uint8_t>* archive) {
  std::vector<ArchiveEntry> entries;
  for (size_t area = 0; area < kTrackAreas; ++area) {
    // Copies kTrackBlockSize bytes starting at this area's offset in the track image.
    const uint8_t* block = backup.Block(area);
    entries.push_back({TrackPartName(area), std::vector<uint8_t>(block, block + kTrackBlockSize)});
  }
  entries.push_back({kLoggerPartName, backup.logger});
  // The list is made before the manifest exists, so the manifest never lists itself; CheckParts
  // would refuse that.
  std::vector<ManifestPart> parts;
  for (const auto& entry : entries) {
    parts.push_back(
        {entry.name, entry.data.size(), Sha256Hex(entry.data.data(), entry.data.size())});
  }
  const std::string manifest = WriteManifest(backup, parts);
  // The manifest goes first: a reader of the stream learns the version before the data.
  entries.insert(entries.begin(),
                 {kManifestName, std::vector<uint8_t>(manifest.begin(), manifest.end())});
  // Every entry is dated with the time the backup was taken.
  return PackArchive(entries, backup.taken, archive);
}

bool DecodeBackup(const uint8_t* data, size_t size, UnitBackup* backup, BackupProblem* problem) {
  std::vector<ArchiveEntry> unpacked;
  UnpackProblem unpackProblem;
  // PartLimit makes the unpacking refuse unknown names and oversized entries before any decoding.
  if (!UnpackArchive(data, size, PartLimit, &unpacked, &unpackProblem)) {
    return Fail(
        problem, unpackProblem.unexpected ? BackupFault::UnexpectedPart : BackupFault::Unreadable,
        unpackProblem.entry.empty() ? "backup file" : unpackProblem.entry, unpackProblem.detail);
  }
  std::map<std::string, std::vector<uint8_t>> entries;
  // UnpackArchive refuses duplicate names, so no entry is overwritten here.
  for (auto& entry : unpacked) entries[entry.name] = std::move(entry.data);
  auto manifest = entries.find(kManifestName);
  if (manifest == entries.end()) {
    return Fail(problem, BackupFault::MissingPart, kManifestName, "not in the archive");
  }
  *backup = UnitBackup{};
  std::vector<ManifestPart> parts;
  const std::string text(manifest->second.begin(), manifest->second.end());
  // The manifest is read first because CheckParts needs its list of parts.
  if (!ReadManifest(text, backup, &parts, problem) || !CheckParts(entries, parts, problem)) {
    return false;
  }
  // CheckParts has required this entry, so operator[] finds it and inserts nothing.
  const std::vector<uint8_t>& logger = entries[kLoggerPartName];
  // The product is formed in 64 bits so it cannot overflow. Example: 10 records of 32 bytes allow
  // at most 320 bytes; 330 bytes is refused as not a whole number of records.
  if (logger.size() % kLoggerRecordSize != 0 ||
      logger.size() > uint64_t{backup->loggerRecordCount} * kLoggerRecordSize) {
    return Fail(problem, BackupFault::DamagedPart, kLoggerPartName,
                "its size does not fit the unit's " + std::to_string(backup->loggerRecordCount) +
                    " records");
  }
  for (size_t area = 0; area < kTrackAreas; ++area) {
    const std::vector<uint8_t>& block = entries[TrackPartName(area)];
    // PartLimit only caps the size and the manifest may list a smaller one, so the exact size is
    // checked here.
    if (block.size() != kTrackBlockSize) {
      return Fail(problem, BackupFault::DamagedPart, TrackPartName(area),
                  "not one track area of 16384 bytes");
    }
    // Same offset as UnitBackup::Block, so Block(area) reads back this part.
    std::copy(block.begin(), block.end(), backup->trackImage.begin() + area * kTrackAreaSize);
  }
  backup->logger = logger;
  // Runs last, on the complete backup.
  backup->unrestorable = FindUnrestorable(*backup);
  return true;
}

}  // namespace kv
