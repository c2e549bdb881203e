/*
 * Implements the shared export steps on DeviceState. Each step reports its failure through
 * Feedback and returns an empty result, so the caller stops. The logger path runs
 * LoggerHoldsRecords and then LoggerRecordsToExport, and LoadLoggerRecords combines the two. The
 * active-track path is LoadActiveTracks.
 */
#include "export/export_steps.h"

#include "link/string_table.h"
#include "protocol/memory.h"

namespace kv {

ChooseSaveFile SaveTo(const std::string& path) {
  // The path is captured by value, so the chooser stays valid after the caller's string is gone;
  // the dialog options are ignored.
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
    // Both the marker and the point count are checked, so a block with a wrong marker or an
    // out-of-range count is skipped along with an empty one.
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

bool LoggerHoldsRecords(const DeviceState& state, Feedback& feedback) {
  if (!state.reported.info) {
    feedback.ShowMessage(LoadText(kTextLoggerNotReported));
    return false;
  }
  // A reported count of 0 stops the export here, before the logger is read at all.
  if (state.loggerRecordCount == 0) {
    feedback.ShowMessage(LoadText(kTextNoData));
    return false;
  }
  return true;
}

std::optional<std::vector<LoggerRecord>> LoggerRecordsToExport(DeviceState& state,
                                                               Feedback& feedback) {
  if (!EnsureLogger(state, feedback)) return std::nullopt;
  std::vector<LoggerRecord> records = LoggerRecordsOf(state);
  if (!records.empty()) return records;
  feedback.ShowMessage(LoadText(kTextNoData));
  return std::nullopt;
}

std::optional<std::vector<LoggerRecord>> LoadLoggerRecords(DeviceState& state, Feedback& feedback) {
  if (!LoggerHoldsRecords(state, feedback)) return std::nullopt;
  return LoggerRecordsToExport(state, feedback);
}

ProgressFn ProgressTo(Feedback& feedback) {
  // The callback holds a reference to feedback, so it must not outlive it.
  return [&feedback](int percent) { feedback.SetProgress(percent); };
}

bool ReportSaved(const FileResult& saved, Feedback& feedback) {
  feedback.ShowMessage(LoadText(saved ? kTextSaved : kTextFailedSave));
  if (!saved) feedback.ShowDetail(saved.reason);
  return saved.ok;
}

}  // namespace kv
