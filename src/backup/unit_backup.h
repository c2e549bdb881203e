// Taking a backup of the connected unit, writing it to a file, and reading one back.
#pragma once

#include <cstdint>
#include <string>

#include "backup/backup.h"
#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

// Fills `backup` from what the connect read and from the unit's flash: both track halves and
// the logger are read when they are not read yet. Notes the values the unit cannot take back
// (FindUnrestorable). Refuses a unit that did not report its
// information, version or settings at connect. Shows the reads' failure messages.
bool TakeBackup(DeviceState& state, int64_t now, Feedback& feedback, UnitBackup* backup);

// The backup command: takes a backup and writes it to `path` whole or not at all. Shows
// "Backup saved: " and the path, followed by the values the unit cannot take back (kept in the
// file, left out of every restore), or the failure with its reason.
bool BackUpUnit(DeviceState& state, const std::string& path, Feedback& feedback);

// The file name the save dialog offers: "kv70-000012345-20261214.tar.gz".
std::string BackupFileName(uint32_t serialNumber, int64_t taken);

// Reads and checks a backup file (DecodeBackup). Shows nothing: `problem` says what is wrong.
bool ReadBackupFile(const std::string& path, UnitBackup* backup, BackupProblem* problem);

}  // namespace kv
