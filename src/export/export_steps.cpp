#include "export/export_steps.h"

#include "link/string_table.h"
#include "protocol/memory.h"

namespace kv {

ChooseSaveFile SaveTo(const std::string& path) {
  return [path](const SaveDialogOptions&) { return path; };
}

ExportOptions ExportOptionsOf(const DeviceState& state) {
  ExportOptions options;
  options.timeZone = state.settings.timeZone;
  options.miles = state.settings.distanceUnit != 0;
  return options;
}

std::vector<int> LoadActiveTracks(DeviceState& state, Feedback& feedback) {
  if (!state.activeTracksRead && !ReadActiveTracks(state, feedback)) {
    feedback.ShowMessage("Debug Msg: Fail to get Active Track data");
    return {};
  }
  std::vector<int> slots;
  for (int slot = 0; slot < 2; ++slot) {
    const TrackTrailer trailer = ReadTrailer(state.ActiveBlock(slot));
    // A track without points has no start or end to show.
    if (trailer.marker == kTrackMarker && trailer.pointCount >= 1 &&
        trailer.pointCount <= kMaxTrackPoints) {
      slots.push_back(slot);
    }
  }
  if (slots.empty()) feedback.ShowMessage(LoadText(kTextNoData));
  return slots;
}

LoggerExportRecords RecordsToExport(const DeviceState& state) {
  LoggerExportRecords records;
  records.data = state.loggerImage.data();
  records.count = LoggerRecordsInImage(state);
  size_t erased = 0;
  for (size_t i = 0; i < records.count; ++i) {
    erased += LoggerRecordErased(ReadLoggerRecord(records.data, i)) ? 1 : 0;
  }
  if (erased == 0) return records;
  records.kept.reserve((records.count - erased) * kLoggerRecordSize);
  for (size_t i = 0; i < records.count; ++i) {
    const uint8_t* record = records.data + i * kLoggerRecordSize;
    if (!LoggerRecordErased(ReadLoggerRecord(records.data, i))) {
      records.kept.insert(records.kept.end(), record, record + kLoggerRecordSize);
    }
  }
  records.data = records.kept.data();
  records.count -= erased;
  return records;
}

bool PrepareLoggerExport(DeviceState& state, const SaveDialogOptions& dialog,
                         const ChooseSaveFile& choose, Feedback& feedback, std::string* path,
                         LoggerExportRecords* records) {
  if (!state.reported.info) {
    feedback.ShowMessage(LoadText(kTextLoggerNotReported));
    return false;
  }
  if (state.loggerRecordCount == 0) {
    feedback.ShowMessage(LoadText(kTextNoData));
    return false;
  }
  *path = choose(dialog);
  if (path->empty() || !EnsureLogger(state, feedback)) return false;
  *records = RecordsToExport(state);
  if (records->count > 0) return true;
  feedback.ShowMessage(LoadText(kTextNoData));
  return false;
}

ProgressFn ProgressTo(Feedback& feedback) {
  return [&feedback](int percent) { feedback.SetProgress(percent); };
}

bool ReportSaved(const FileResult& saved, Feedback& feedback) {
  feedback.ShowMessage(LoadText(saved ? kTextSaved : kTextFailedSave));
  if (!saved) feedback.ShowDetail(saved.reason);
  return saved.ok;
}

}  // namespace kv
