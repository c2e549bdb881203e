/*
 * Holds the one table of logger export formats and the writers it points to. Callers look a format
 * up by its id or by its extension, then call its write function with the records, the unit's
 * identity and a progress callback. The KML writer builds its header and footer as strings and
 * appends them around the folder writer. The GPX writer wraps a single track between its header
 * and footer, while the NMEA and CSV writers ignore the source.
 */
#include "export/export_formats.h"

#include "export/gpx_writer.h"
#include "export/kml_writer.h"
#include "export/nmea_writer.h"
#include "link/app_settings.h"
#include "link/string_table.h"

// The captions and file types are shown by the desktop program in the main window's context;
// the marker lets its translation tools find them here, where nothing includes Qt.
#define QT_TRANSLATE_NOOP(context, text) text

namespace kv {
namespace {

void WriteKml(TextOutput& out, std::span<const LoggerRecord> records, const LoggerSource& source,
              const ProgressFn& progress) {
  // The statistics are computed over all the records before anything is written, because the
  // folder writer takes them together with the records.
  const TrackStatistics statistics = LoggerStatistics(records);
  std::string kmlText;
  BuildKmlHeader(kmlText, source.userName, source.serialNumber, AppSetting(kSettingIconHost));
  out.Append(kmlText);
  WriteLoggerFolder(out, records, statistics, ExportOptions{source.timeZone, source.miles},
                    progress);
  // The header string is cleared and reused for the footer, so the header text is not appended a
  // second time.
  kmlText.clear();
  BuildKmlFooter(kmlText);
  out.Append(kmlText);
}

void WriteGpx(TextOutput& out, std::span<const LoggerRecord> records, const LoggerSource& source,
              const ProgressFn& progress) {
  WriteGpxHeader(out, source.userName, source.serialNumber);
  WriteLoggerGpx(out, LoadText(kTextDataLogger), records, progress);
  WriteGpxFooter(out);
}

void WriteNmea(TextOutput& out, std::span<const LoggerRecord> records, const LoggerSource&,
               const ProgressFn& progress) {
  WriteLoggerNmea(out, records, progress);
}

void WriteCsv(TextOutput& out, std::span<const LoggerRecord> records, const LoggerSource&,
              const ProgressFn& progress) {
  WriteLoggerCsv(out, records, progress);
}

// The filters are the ones the save dialogs have always offered, CSV as "Text Files" too.
constexpr ExportFormat kFormats[] = {
    {LoggerFormat::Kml, "kml", "KML", "kml", "KML Files (*.kml)|*.kml",
     QT_TRANSLATE_NOOP("kv::MainWindow", "KML files (*.kml)"),
     QT_TRANSLATE_NOOP("kv::MainWindow", "Export to KML"), "a KML document", WriteKml},
    {LoggerFormat::Gpx, "gpx", "GPX", "gpx", "GPX Files (*.gpx)|*.gpx",
     QT_TRANSLATE_NOOP("kv::MainWindow", "GPX files (*.gpx)"),
     QT_TRANSLATE_NOOP("kv::MainWindow", "Export to GPX"), "a GPX 1.1 file", WriteGpx},
    {LoggerFormat::Nmea, "nmea", "NMEA", "txt", "Text Files (*.txt)|*.txt",
     QT_TRANSLATE_NOOP("kv::MainWindow", "NMEA text files (*.txt)"),
     QT_TRANSLATE_NOOP("kv::MainWindow", "Export to NMEA"), "NMEA GGA and RMC sentences",
     WriteNmea},
    {LoggerFormat::Csv, "csv", "CSV", "csv", "Text Files (*.csv)|*.csv",
     QT_TRANSLATE_NOOP("kv::MainWindow", "CSV files (*.csv)"),
     QT_TRANSLATE_NOOP("kv::MainWindow", "Export to CSV"), "a CSV table", WriteCsv},
};

}  // namespace

std::span<const ExportFormat> ExportFormats() { return kFormats; }

const ExportFormat& ExportFormatOf(LoggerFormat id) {
  for (const ExportFormat& format : kFormats) {
    if (format.id == id) return format;
  }
  // An id that is not in the table falls back to the first entry, KML, instead of failing.
  return kFormats[0];
}

const ExportFormat* ExportFormatWithExtension(std::string_view extension) {
  for (const ExportFormat& format : kFormats) {
    // The comparison is exact and case-sensitive, and the extension is given without its dot:
    // "kml" matches, but ".kml" and "KML" do not.
    if (extension == format.extension) return &format;
  }
  return nullptr;
}

}  // namespace kv
