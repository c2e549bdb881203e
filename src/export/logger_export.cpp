// Data Logger > Export in any format of the table: of the whole logger, or of records already
// on the computer.
#include "export/export_steps.h"
#include "export/exports.h"
#include "link/export_file.h"
#include "link/string_table.h"
#include "protocol/request.h"

namespace kv {
namespace {

// Writes the file with the busy display; it is in place when every byte reached it.
FileResult WriteLoggerFile(const ExportFormat& format, const std::string& path,
                           std::span<const LoggerRecord> records, const LoggerSource& source,
                           Feedback& feedback) {
  // The busy display stays on for the whole write and ends when this function returns.
  BusyScope busy(feedback, true);
  const ProgressFn progress = ProgressTo(feedback);
  return WriteExportFile(
      path,
      [&](std::ostream& stream) {
        TextOutput out(stream);
        // The writer of the chosen format produces the text, and progress is passed through to it.
        format.write(out, records, source, progress);
      },
      CancelledBy(feedback));
}

}  // namespace

// Bundles the unit's name, serial, time zone and unit flag that the logger writers need. Any
// non-zero distanceUnit selects miles.
LoggerSource LoggerSourceOf(const DeviceState& state) {
  return LoggerSource{UserNameText(state.userName), state.serialNumber, state.settings.timeZone,
                      state.settings.distanceUnit != 0};
}

bool ExportLogger(LoggerFormat id, DeviceState& state, const ChooseSaveFile& choose,
                  Feedback& feedback) {
  // The check comes before the save dialog, so no dialog opens when the logger holds nothing.
  if (!LoggerHoldsRecords(state, feedback)) return false;
  const ExportFormat& format = ExportFormatOf(id);
  const std::string path = choose(SaveDialogOf(format, true));
  if (path.empty()) return false;
  // Records are fetched only after a path has been chosen, so cancelling the dialog avoids
  // fetching them. A failed fetch ends the export with false.
  const std::optional<std::vector<LoggerRecord>> records = LoggerRecordsToExport(state, feedback);
  if (!records) return false;
  return ReportSaved(WriteLoggerFile(format, path, *records, LoggerSourceOf(state), feedback),
                     feedback);
}

bool ExportLoggerRecords(LoggerFormat id, std::span<const LoggerRecord> records,
                         const LoggerSource& source, const ChooseSaveFile& choose,
                         Feedback& feedback) {
  // With no records, the user gets the no-data message and no dialog opens.
  if (records.empty()) {
    feedback.ShowMessage(LoadText(kTextNoData));
    return false;
  }
  const ExportFormat& format = ExportFormatOf(id);
  const std::string path = choose(SaveDialogOf(format, true));
  if (path.empty()) return false;
  return ReportSaved(WriteLoggerFile(format, path, records, source, feedback), feedback);
}

}  // namespace kv
