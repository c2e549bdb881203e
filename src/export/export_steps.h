// Steps the export commands share: loading the active tracks or the logger, the busy display
// and the closing message.
#pragma once

#include <string>
#include <vector>

#include "export/export_file.h"
#include "export/exports.h"
#include "export/kml_writer.h"
#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

inline const SaveDialogOptions kKmlDialog{"KML Files (*.kml)|*.kml", "kml", false};
inline const SaveDialogOptions kKmlLoggerDialog{"KML Files (*.kml)|*.kml", "kml", true};
inline const SaveDialogOptions kNmeaDialog{"Text Files (*.txt)|*.txt", "txt", true};
inline const SaveDialogOptions kCsvDialog{"Text Files (*.csv)|*.csv", "csv", true};
inline const SaveDialogOptions kGpxDialog{"GPX Files (*.gpx)|*.gpx", "gpx", false};
inline const SaveDialogOptions kGpxLoggerDialog{"GPX Files (*.gpx)|*.gpx", "gpx", true};

ExportOptions ExportOptionsOf(const DeviceState& state);

// Reads the active tracks when they are not current (without marking them current: the next
// command reads them again), then returns the slots (0, 1) holding 1..1000 points. Shows
// "Debug Msg: Fail to get Active Track data" or "No data." and returns no slot otherwise.
std::vector<int> LoadActiveTracks(DeviceState& state, Feedback& feedback);

// The logger records an export writes: those of the image that hold data. Erased records
// (as the flash reads past the last record a unit wrote) are left out wherever they stand,
// so a unit that claims more records than it holds never has erased flash exported as data.
struct LoggerExportRecords {
  const uint8_t* data = nullptr;
  size_t count = 0;
  std::vector<uint8_t> kept;  // the records that hold data, when some were left out
};
LoggerExportRecords RecordsToExport(const DeviceState& state);

// "No data." when the unit reported no logger record; otherwise asks for the file and reads
// the logger when needed ("Debug Msg: Fail to get data." on failure); "No data." as well when
// every record read is erased. True with `path` and `records` set when the export can go on.
bool PrepareLoggerExport(DeviceState& state, const SaveDialogOptions& dialog,
                         const ChooseSaveFile& choose, Feedback& feedback, std::string* path,
                         LoggerExportRecords* records);
// Moves the progress bar.
ProgressFn ProgressTo(Feedback& feedback);

// "Successfully saved", or "Failed to save" with the reason as its detail; returns whether
// the file was saved.
bool ReportSaved(const FileResult& saved, Feedback& feedback);

}  // namespace kv
