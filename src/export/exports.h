// The export commands of the Active Track and Data Logger menus: KML and GPX of the active
// tracks, and the data logger in every format of the table (export/export_formats.h).
// Each runs the whole command on the calling thread and tells the user through Feedback:
// it checks that there is data, asks for the file, reads from the unit what is not read yet,
// writes the file and shows "Successfully saved" or "Failed to save". The logger exports run
// the progress bar and the busy cursor and restore both on every path.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "export/export_formats.h"
#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

// How the save dialog is prepared (it always asks before replacing an existing file).
struct SaveDialogOptions {
  std::string filter;            // "KML Files (*.kml)|*.kml"
  std::string defaultExtension;  // "kml"
  bool clearFileName = false;    // propose an empty name instead of the last one used
};

// The dialog for a file of `format`.
inline SaveDialogOptions SaveDialogOf(const ExportFormat& format, bool clearFileName) {
  return {format.filter, format.extension, clearFileName};
}

// Asks the user for the file to write; an empty answer means the user cancelled.
using ChooseSaveFile = std::function<std::string(const SaveDialogOptions&)>;

// A chooser that answers `path` without asking (kvctl, tests).
ChooseSaveFile SaveTo(const std::string& path);

// Both active tracks that hold points, one folder each.
bool ExportActiveTracksKml(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback);
bool ExportActiveTracksGpx(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback);

// Data Logger > Export: every record of the unit's logger in `format`. The save dialog
// proposes an empty name.
bool ExportLogger(LoggerFormat format, DeviceState& state, const ChooseSaveFile& choose,
                  Feedback& feedback);

// The unit of `state` as the documents name it, with its settings.
LoggerSource LoggerSourceOf(const DeviceState& state);

// Writes records that are already on the computer (the logger viewer, the trip library):
// "No data." for none, else asks for the file, writes it with the busy display and reports
// "Successfully saved" or "Failed to save".
bool ExportLoggerRecords(LoggerFormat format, std::span<const LoggerRecord> records,
                         const LoggerSource& source, const ChooseSaveFile& choose,
                         Feedback& feedback);

}  // namespace kv
