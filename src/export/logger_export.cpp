// Data Logger > Export to KML, NMEA, CSV and GPX: of the whole logger, of some of its records,
// or of records already on the computer.
#include <cstring>

#include "export/export_file.h"
#include "export/export_steps.h"
#include "export/exports.h"
#include "export/gpx_writer.h"
#include "export/kml_writer.h"
#include "export/nmea_writer.h"
#include "link/app_settings.h"
#include "link/string_table.h"
#include "protocol/memory.h"
#include "protocol/request.h"

namespace kv {
namespace {

constexpr int kTextDataLogger = 1119;

const SaveDialogOptions& DialogOf(LoggerFormat format) {
  switch (format) {
    case LoggerFormat::Kml:
      return kKmlLoggerDialog;
    case LoggerFormat::Nmea:
      return kNmeaDialog;
    case LoggerFormat::Csv:
      return kCsvDialog;
    case LoggerFormat::Gpx:
      return kGpxLoggerDialog;
  }
  return kKmlLoggerDialog;
}

void WriteKml(TextOutput& out, const uint8_t* records, size_t count, const LoggerSource& source,
              const ProgressFn& progress) {
  const TrackStatistics statistics = LoggerStatistics(records, count);
  std::string kmlText;
  BuildKmlHeader(kmlText, source.userName, source.serialNumber, AppSetting(kSettingIconHost));
  out.Append(kmlText);
  WriteLoggerFolder(out, records, count, statistics, ExportOptions{source.timeZone, source.miles},
                    progress);
  kmlText.clear();
  BuildKmlFooter(kmlText);
  out.Append(kmlText);
}

// Writes the file with the busy display; it is in place when every byte reached it.
FileResult WriteLoggerFile(LoggerFormat format, const std::string& path, const uint8_t* records,
                           size_t count, const LoggerSource& source, Feedback& feedback) {
  BusyScope busy(feedback, true);
  const ProgressFn progress = ProgressTo(feedback);
  return WriteExportFile(
      path,
      [&](std::ostream& stream) {
        TextOutput out(stream);
        switch (format) {
          case LoggerFormat::Kml:
            WriteKml(out, records, count, source, progress);
            break;
          case LoggerFormat::Nmea:
            WriteLoggerNmea(out, records, count, progress);
            break;
          case LoggerFormat::Csv:
            WriteLoggerCsv(out, records, count, progress);
            break;
          case LoggerFormat::Gpx:
            WriteGpxHeader(out, source.userName, source.serialNumber);
            WriteLoggerGpx(out, LoadText(kTextDataLogger), records, count, progress);
            WriteGpxFooter(out);
            break;
        }
      },
      CancelledBy(feedback));
}

const uint8_t* BytesOf(std::span<const LoggerRecord> records) {
  return reinterpret_cast<const uint8_t*>(records.data());
}

}  // namespace

LoggerSource LoggerSourceOf(const DeviceState& state) {
  return LoggerSource{UserNameText(state.userName), state.serialNumber, state.settings.timeZone,
                      state.settings.distanceUnit != 0};
}

bool ExportLogger(LoggerFormat format, DeviceState& state, const ChooseSaveFile& choose,
                  Feedback& feedback, const LoggerRecordSelector& select) {
  std::string path;
  LoggerExportRecords exported;
  if (!PrepareLoggerExport(state, DialogOf(format), choose, feedback, &path, &exported)) {
    return false;
  }
  const LoggerSource source = LoggerSourceOf(state);
  const size_t count = exported.count;
  if (!select) {
    return ReportSaved(WriteLoggerFile(format, path, exported.data, count, source, feedback),
                       feedback);
  }
  std::vector<LoggerRecord> all(count);
  if (count > 0) std::memcpy(all.data(), exported.data, count * sizeof(LoggerRecord));
  const std::optional<std::vector<LoggerRecord>> chosen = select(all);
  if (!chosen) return false;
  if (chosen->empty()) {
    feedback.ShowMessage(LoadText(kTextNoData));
    return false;
  }
  return ReportSaved(
      WriteLoggerFile(format, path, BytesOf(*chosen), chosen->size(), source, feedback), feedback);
}

bool ExportLoggerRecords(LoggerFormat format, std::span<const LoggerRecord> records,
                         const LoggerSource& source, const ChooseSaveFile& choose,
                         Feedback& feedback) {
  if (records.empty()) {
    feedback.ShowMessage(LoadText(kTextNoData));
    return false;
  }
  const std::string path = choose(DialogOf(format));
  if (path.empty()) return false;
  return ReportSaved(
      WriteLoggerFile(format, path, BytesOf(records), records.size(), source, feedback), feedback);
}

bool ExportLoggerKml(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback) {
  return ExportLogger(LoggerFormat::Kml, state, choose, feedback);
}

bool ExportLoggerNmea(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback) {
  return ExportLogger(LoggerFormat::Nmea, state, choose, feedback);
}

bool ExportLoggerCsv(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback) {
  return ExportLogger(LoggerFormat::Csv, state, choose, feedback);
}

bool ExportLoggerGpx(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback) {
  return ExportLogger(LoggerFormat::Gpx, state, choose, feedback);
}

}  // namespace kv
