// The formats logger records are exported in, in one table: each with its command word, its
// file extension, the save dialog's filter, its captions and its writer. kvctl's logger and
// library commands, the main window's Data Logger menu, the logger viewer and the Library
// window all offer these, in this order. The captions are English; the desktop program shows
// them translated.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "export/text_output.h"
#include "protocol/records.h"

namespace kv {

enum class LoggerFormat { Kml, Nmea, Csv, Gpx };

// Who recorded the records, as the documents name it, and the unit's settings.
struct LoggerSource {
  std::string userName;
  uint32_t serialNumber = 0;
  int timeZone = 0;
  bool miles = false;
};

// Writes the whole document of `records` (at least one).
using LoggerDocumentWriter = void (*)(TextOutput& out, std::span<const LoggerRecord> records,
                                      const LoggerSource& source, const ProgressFn& progress);

struct ExportFormat {
  LoggerFormat id;
  const char* key;        // "kml", as in kvctl's commands export-kml
  const char* name;       // "KML", the format's own name
  const char* extension;  // "kml", without the dot
  const char* filter;     // the save dialog's filter: "KML Files (*.kml)|*.kml"
  const char* fileType;   // the file type as the desktop's save dialog names it
  const char* caption;    // the command that exports in this format: "Export to KML"
  const char* document;   // what the file holds, for kvctl's help: "a KML document"
  LoggerDocumentWriter write;
};

// KML, GPX, NMEA and CSV.
std::span<const ExportFormat> ExportFormats();
const ExportFormat& ExportFormatOf(LoggerFormat id);
// The format whose files end in `extension`; null for none.
const ExportFormat* ExportFormatWithExtension(std::string_view extension);

}  // namespace kv
