/*
 * Builds a UnitBackup from the connected unit's state, encodes it and writes it to a file, and
 * reads and decodes such a file again. TakeBackup first makes sure every part the backup copies
 * has been read from the unit, so that BackUpUnit only has to encode and save. ReadBackupFile
 * reads raw bytes with a size limit and leaves every content check to DecodeBackup. It reports
 * through a BackupProblem instead of Feedback, and DescribeProblem turns that problem into the
 * text shown.
 */
#include "backup/unit_backup.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "backup/backup_manifest.h"
#include "backup/backup_values.h"
#include "link/export_file.h"
#include "link/string_table.h"
#include "protocol/memory.h"

namespace kv {
namespace {

// A backup is a few megabytes at most; anything far larger is not one.
constexpr uint64_t kMaxBackupFileSize = 64ull * 1024 * 1024;

// Always returns false, so a caller can show the failure and end in one step: `return
// Failed(feedback);`.
bool Failed(Feedback& feedback) {
  feedback.ShowMessage(LoadText(kTextBackupFailed));
  return false;
}

}  // namespace

bool TakeBackup(DeviceState& state, int64_t now, Feedback& feedback, UnitBackup* backup) {
  // A backup holds what the unit said, never the values a missing reply left behind.
  if (!state.reported.All()) {
    feedback.ShowMessage(LoadText(kTextInfoNotReported));
    return false;
  }
  // Both track halves are read before anything is copied; on a false return the read has already
  // shown its own message.
  if (!EnsureActiveTracks(state, feedback) || !EnsurePlanTracks(state, feedback)) return false;
  // The logger is fetched only when the unit counts records, so a unit with an empty logger costs
  // no read.
  if (state.loggerRecordCount > 0 && !EnsureLogger(state, feedback)) return false;
  *backup = UnitBackup{};
  backup->taken = now;
  // An empty program version falls back to this build's "v" KV_VERSION text.
  backup->program = state.programVersion.empty() ? "v" KV_VERSION : state.programVersion;
  backup->serialNumber = state.serialNumber;
  backup->firmwareVersion = state.firmwareVersion;
  backup->userName = UserNameText(state.userName);
  backup->settings = state.settings;
  std::copy(std::begin(state.pois), std::end(state.pois), backup->pois.begin());
  backup->trackImage = state.trackImage;
  backup->loggerRecordCount = state.loggerRecordCount;
  // Only whole records in the image are kept: with LoggerRecordsInImage giving 3, the part is 3 *
  // kLoggerRecordSize bytes from the start of loggerImage.
  const size_t loggerBytes = size_t{LoggerRecordsInImage(state)} * kLoggerRecordSize;
  backup->logger.assign(state.loggerImage.begin(), state.loggerImage.begin() + loggerBytes);
  // Runs last because it inspects the filled backup.
  backup->unrestorable = FindUnrestorable(*backup);
  return true;
}

bool BackUpUnit(DeviceState& state, const std::string& path, Feedback& feedback) {
  UnitBackup backup;
  // TakeBackup may already have shown why it stopped; Failed adds the general backup-failed
  // message after it.
  if (!TakeBackup(state, static_cast<int64_t>(std::time(nullptr)), feedback, &backup)) {
    return Failed(feedback);
  }
  std::vector<uint8_t> archive;
  if (!EncodeBackup(backup, &archive)) return Failed(feedback);
  // The archive is encoded whole in memory first; the writer callback only copies its bytes to the
  // stream, and CancelledBy lets the user stop the write.
  const FileResult saved = WriteExportFile(
      path,
      [&](std::ostream& stream) {
        stream.write(reinterpret_cast<const char*>(archive.data()),
                     static_cast<std::streamsize>(archive.size()));
      },
      CancelledBy(feedback));
  if (!saved) {
    feedback.ShowMessage(LoadText(kTextFailedSave) + "\n" + saved.reason);
    return false;
  }
  // Saved whole; what the unit could not take back is named in the same message, as the
  // file does not bring it back.
  std::string message = LoadText(kTextBackupSaved) + path;
  // The unrestorable values are named only when FindUnrestorable found some.
  if (!backup.unrestorable.empty()) message += "\n" + DescribeUnrestorable(backup.unrestorable);
  feedback.ShowMessage(message);
  return true;
}

std::string BackupFileName(uint32_t serialNumber, int64_t taken) {
  char serial[16];
  // The serial number is zero-padded to nine digits (12345 gives "000012345"); 16 bytes hold any
  // 32-bit value with its terminator.
  std::snprintf(serial, sizeof serial, "%09u", static_cast<unsigned>(serialNumber));
  std::string date = FormatUtc(taken).substr(0, 10);  // 2026-12-14
  // Keeps the first ten characters of FormatUtc's text and removes every '-' from them.
  date.erase(std::remove(date.begin(), date.end(), '-'), date.end());
  return "kv70-" + std::string(serial) + "-" + date + ".tar.gz";
}

bool ReadBackupFile(const std::string& path, UnitBackup* backup, BackupProblem* problem) {
  // A FIFO or a device opened for reading could wait for ever for a writer.
  struct stat info {};
  // A failed stat is not refused here: the open below then fails and reports errno.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    *problem = {BackupFault::Unreadable, path, "not a regular file"};
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *problem = {BackupFault::Unreadable, path, std::strerror(errno)};
    return false;
  }
  std::vector<uint8_t> data;
  char buffer[65536];
  // read() returns false on the last, short chunk, but gcount() still holds its bytes, so they are
  // appended; the loop ends on a read that yields nothing.
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    data.insert(data.end(), buffer, buffer + file.gcount());
    // Checked after each 64 KiB chunk, so at most one chunk beyond the limit is held before the
    // file is refused.
    if (data.size() > kMaxBackupFileSize) {
      *problem = {BackupFault::Unreadable, path, "far larger than a backup can be"};
      return false;
    }
  }
  // End of file leaves only eof and fail set, so bad() tells a real read error apart from a normal
  // end.
  if (file.bad()) {
    *problem = {BackupFault::Unreadable, path, "the file cannot be read to its end"};
    return false;
  }
  return DecodeBackup(data.data(), data.size(), backup, problem);
}

std::string DescribeProblem(const BackupProblem& problem) {
  // Starts as the Unreadable text, so a fault value that no case names still gives a message.
  int text = kTextBackupUnreadable;
  switch (problem.fault) {
    case BackupFault::Unreadable:
      text = kTextBackupUnreadable;
      break;
    case BackupFault::UnknownVersion:
      text = kTextBackupUnknownVersion;
      break;
    case BackupFault::MissingPart:
      text = kTextBackupMissingPart;
      break;
    case BackupFault::DamagedPart:
      text = kTextBackupDamagedPart;
      break;
    case BackupFault::OutOfRange:
      text = kTextBackupOutOfRange;
      break;
    case BackupFault::UnexpectedPart:
      text = kTextBackupUnexpectedPart;
      break;
  }
  // The detail follows on its own line only when there is one.
  return LoadText(text) + problem.part + (problem.detail.empty() ? "" : "\n" + problem.detail);
}

}  // namespace kv
