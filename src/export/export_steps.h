// Steps the export commands share: loading the active tracks or the logger, the busy display
// and the closing message.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/exports.h"
#include "export/kml_writer.h"
#include "link/export_file.h"
#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

ExportOptions ExportOptionsOf(const DeviceState& state);

// Reads the active tracks when they are not current (without marking them current: the next
// command reads them again), then returns the slots (0, 1) holding 1..1000 points. Shows
// "Debug Msg: Fail to get Active Track data" or "No data." and returns no slot otherwise.
std::vector<int> LoadActiveTracks(DeviceState& state, Feedback& feedback);

// Whether the unit reported logger records: "KV-70 did not report how many records..." when
// it did not say, "No data." when it holds none.
bool LoggerHoldsRecords(const DeviceState& state, Feedback& feedback);

// The records a logger export writes: reads the logger when needed ("Debug Msg: Fail to get
// data." on failure) and leaves erased records out, so that a unit that claims more records
// than it holds never has erased flash exported as data ("No data." when nothing is left).
std::optional<std::vector<LoggerRecord>> LoggerRecordsToExport(DeviceState& state,
                                                               Feedback& feedback);

// Both steps at once, for work on the records that asks for no file first (kvctl's trips).
std::optional<std::vector<LoggerRecord>> LoadLoggerRecords(DeviceState& state, Feedback& feedback);
// Moves the progress bar.
ProgressFn ProgressTo(Feedback& feedback);

// "Successfully saved", or "Failed to save" with the reason as its detail; returns whether
// the file was saved.
bool ReportSaved(const FileResult& saved, Feedback& feedback);

}  // namespace kv
