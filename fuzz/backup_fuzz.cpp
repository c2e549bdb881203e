// Any bytes as a backup file: the reader never reads outside the data, and what it accepts
// holds only values the unit can take and comes out the same when written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "backup/backup.h"
#include "export/raw_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kv::UnitBackup backup;
  kv::BackupProblem problem;
  if (!kv::DecodeBackup(data, size, &backup, &problem)) {
    if (problem.part.empty()) std::abort();  // every refusal names a part
    return 0;
  }
  if (backup.trackImage.size() != kv::kTrackImageSize ||
      backup.logger.size() % kv::kLoggerRecordSize != 0 ||
      backup.logger.size() > uint64_t{backup.loggerRecordCount} * kv::kLoggerRecordSize) {
    std::abort();
  }
  const kv::DeviceSettings& s = backup.settings;
  if (s.language > 9 || s.timeZone < -24 || s.timeZone > 26 || s.distanceUnit > 1 ||
      s.logInterval > 15 || s.logMinSpeed > 15) {
    std::abort();
  }
  for (size_t area = 2; area < 4; ++area) {
    const uint8_t* block = backup.Block(area);
    if (kv::BlockHoldsTrack(block) &&
        kv::CheckRawTrack(block, kv::kTrackBlockSize) != kv::RawFileCheck::Ok) {
      std::abort();
    }
  }
  std::vector<uint8_t> again;
  kv::UnitBackup reread;
  if (!kv::EncodeBackup(backup, &again) ||
      !kv::DecodeBackup(again.data(), again.size(), &reread, &problem) ||
      reread.trackImage != backup.trackImage || reread.logger != backup.logger ||
      reread.userName != backup.userName || !(reread.settings == backup.settings)) {
    std::abort();
  }
  return 0;
}
