// Any bytes as a backup file: the reader never reads outside the data, every value it accepts
// that the unit cannot take is marked so (a restore leaves it out), and what it accepts comes
// out the same when written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "backup/backup.h"
#include "backup/backup_values.h"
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
  for (const kv::SettingField& field : kv::kSettingFields) {
    const int value = kv::SettingValue(backup.settings, field.value);
    if ((value < field.low || value > field.high) && backup.Restorable(field.value)) std::abort();
  }
  for (size_t area = 2; area < 4; ++area) {
    const uint8_t* block = backup.Block(area);
    if (kv::BlockHoldsTrack(block) &&
        kv::CheckRawTrack(block, kv::kTrackBlockSize) != kv::RawFileCheck::Ok &&
        backup.Restorable(kv::PlanTrackValue(area - 2))) {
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
