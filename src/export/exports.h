// The export commands of the Active Track and Data Logger menus: KML, NMEA, CSV and GPX.
// Each runs the whole command on the calling thread and tells the user through Feedback:
// it checks that there is data, asks for the file, reads from the unit what is not read yet,
// writes the file and shows "Successfully saved" or "Failed to save". The logger exports run
// the progress bar and the busy cursor and restore both on every path.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

// How the save dialog is prepared (it always asks before replacing an existing file).
struct SaveDialogOptions {
  std::string filter;            // "KML Files (*.kml)|*.kml"
  std::string defaultExtension;  // "kml"
  bool clearFileName = false;    // propose an empty name instead of the last one used
};

// Asks the user for the file to write; an empty answer means the user cancelled.
using ChooseSaveFile = std::function<std::string(const SaveDialogOptions&)>;

// A chooser that answers `path` without asking (kvctl, tests).
ChooseSaveFile SaveTo(const std::string& path);

// Both active tracks that hold points, one folder each.
bool ExportActiveTracksKml(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback);
bool ExportActiveTracksGpx(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback);

// The whole data logger.
bool ExportLoggerKml(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback);
bool ExportLoggerNmea(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback);
bool ExportLoggerCsv(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback);
bool ExportLoggerGpx(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback);

enum class LoggerFormat { Kml, Nmea, Csv, Gpx };

// Narrows the logger's records before they are written (to some trips, say). No answer stops
// the export before anything is written; the selector has told the user why.
using LoggerRecordSelector =
    std::function<std::optional<std::vector<LoggerRecord>>(std::span<const LoggerRecord> all)>;

// A logger export of the unit's records in `format`, all of them or those `select` keeps
// ("No data." when none is left).
bool ExportLogger(LoggerFormat format, DeviceState& state, const ChooseSaveFile& choose,
                  Feedback& feedback, const LoggerRecordSelector& select = {});

// Who recorded the records, as the documents name it, and the unit's settings.
struct LoggerSource {
  std::string userName;
  uint32_t serialNumber = 0;
  int timeZone = 0;
  bool miles = false;
};
LoggerSource LoggerSourceOf(const DeviceState& state);

// Writes records that are already on the computer (the logger viewer, the trip library):
// "No data." for none, else asks for the file, writes it with the busy display and reports
// "Successfully saved" or "Failed to save".
bool ExportLoggerRecords(LoggerFormat format, std::span<const LoggerRecord> records,
                         const LoggerSource& source, const ChooseSaveFile& choose,
                         Feedback& feedback);

}  // namespace kv
