// GPX 1.1 export of the active tracks.
#include "export/export_steps.h"
#include "export/exports.h"
#include "export/gpx_writer.h"
#include "link/export_file.h"
#include "link/string_table.h"
#include "protocol/memory.h"
#include "protocol/request.h"

namespace kv {

// The active tracks are loaded first, so no file is asked for when neither slot holds points; an
// empty path from the chooser means a cancel, and nothing is written.
bool ExportActiveTracksGpx(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback) {
  const std::vector<int> slots = LoadActiveTracks(state, feedback);
  if (slots.empty()) return false;
  const std::string path = choose(SaveDialogOf(ExportFormatOf(LoggerFormat::Gpx), false));
  if (path.empty()) return false;

  const FileResult saved = WriteExportFile(
      path,
      [&](std::ostream& stream) {
        TextOutput out(stream);
        WriteGpxHeader(out, UserNameText(state.userName), state.serialNumber);
        for (int slot : slots) {
          // Slots are numbered from 0 and tracks are named from 1, so slot 1 becomes the
          // active-track text followed by " 2".
          WriteActiveTrackGpx(out, LoadText(kTextActiveTrack) + " " + std::to_string(slot + 1),
                              state.ActiveBlock(slot));
        }
        WriteGpxFooter(out);
      },
      CancelledBy(feedback));
  return ReportSaved(saved, feedback);
}

}  // namespace kv
