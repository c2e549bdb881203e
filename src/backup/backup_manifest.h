// manifest.json of a backup: format and version, when it was taken, the unit's identity,
// settings and POIs, and the size and SHA-256 of every other part.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "backup/backup.h"

namespace kv {

struct ManifestPart {
  std::string name;
  size_t size = 0;
  std::string sha256;  // lower-case hexadecimal
};

std::string WriteManifest(const UnitBackup& backup, const std::vector<ManifestPart>& parts);

// Parses the manifest into the scalar fields of `backup` and the list of parts. Refuses
// another format or version (UnknownVersion), a missing or mistyped field (DamagedPart of
// "manifest.json") and values no field of the unit can hold (OutOfRange of "settings",
// "poi N", "user name", "firmware"). Values the fields hold but the unit does not take back
// are read as they are.
bool ReadManifest(const std::string& text, UnitBackup* backup, std::vector<ManifestPart>* parts,
                  BackupProblem* problem);

// "2026-12-14T09:30:00Z" for seconds since 1970, and back; false for anything else.
std::string FormatUtc(int64_t seconds);
bool ParseUtc(const std::string& text, int64_t* seconds);

}  // namespace kv
