// Data Logger > Export to NMEA and Export to CSV.
#include "export/export_file.h"
#include "export/export_steps.h"
#include "export/exports.h"
#include "export/nmea_writer.h"
#include "protocol/memory.h"
#include "protocol/request.h"

namespace kv {
namespace {

using LoggerWriter = void (*)(TextOutput&, const uint8_t*, size_t, const ProgressFn&);

// Shared by the NMEA and CSV exports, which differ only in the dialog and the writer passed in.
bool ExportLoggerText(DeviceState& state, const SaveDialogOptions& dialog, LoggerWriter writer,
                      const ChooseSaveFile& choose, Feedback& feedback) {
  std::string path;
  // Gets the save path. When it returns false, the export ends without writing.
  if (!PrepareLoggerExport(state, dialog, choose, feedback, &path)) return false;
  FileResult saved;
  {
    BusyScope busy(feedback, true);
    saved = WriteExportFile(
        path,
        [&](std::ostream& stream) {
          TextOutput out(stream);
          // The writer reads the logger image held in state, limited to the record count that
          // LoggerRecordsInImage reports.
          writer(out, state.loggerImage.data(), LoggerRecordsInImage(state), ProgressTo(feedback));
        },
        CancelledBy(feedback));
  }
  return ReportSaved(saved, feedback);
}

}  // namespace

bool ExportLoggerNmea(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback) {
  return ExportLoggerText(state, kNmeaDialog, WriteLoggerNmea, choose, feedback);
}

bool ExportLoggerCsv(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback) {
  return ExportLoggerText(state, kCsvDialog, WriteLoggerCsv, choose, feedback);
}

}  // namespace kv
