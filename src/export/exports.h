// The export commands of the Active Track and Data Logger menus: KML, NMEA, CSV and GPX.
// Each runs the whole command on the calling thread and tells the user through Feedback:
// it checks that there is data, asks for the file, reads from the unit what is not read yet,
// writes the file and shows "Successfully saved" or "Failed to save". The logger exports run
// the progress bar and the busy cursor and restore both on every path.
#pragma once

#include <functional>
#include <string>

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

}  // namespace kv
