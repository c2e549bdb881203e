// Active Track > Export to KML.
#include "export/export_steps.h"
#include "export/exports.h"
#include "export/kml_writer.h"
#include "link/app_settings.h"
#include "link/export_file.h"
#include "protocol/memory.h"
#include "protocol/request.h"

namespace kv {

// Returns false with nothing written when no active track is loaded or when the save dialog
// returns an empty path.
bool ExportActiveTracksKml(DeviceState& state, const ChooseSaveFile& choose, Feedback& feedback) {
  const std::vector<int> slots = LoadActiveTracks(state, feedback);
  if (slots.empty()) return false;
  const std::string path = choose(SaveDialogOf(ExportFormatOf(LoggerFormat::Kml), false));
  if (path.empty()) return false;

  std::string kmlText;
  BuildKmlHeader(kmlText, UserNameText(state.userName), state.serialNumber,
                 AppSetting(kSettingIconHost));
  const ExportOptions options = ExportOptionsOf(state);
  const FileResult saved = WriteExportFile(
      path,
      [&](std::ostream& stream) {
        TextOutput out(stream);
        out.Append(kmlText);
        // The string is emptied once the header is out because BuildKmlFooter appends rather than
        // replaces. Without this, the header would be written a second time before the footer.
        kmlText.clear();
        for (int slot : slots)
          WriteActiveTrackFolder(out, slot + 1, state.ActiveBlock(slot), options);
        BuildKmlFooter(kmlText);
        out.Append(kmlText);
      },
      CancelledBy(feedback));
  return ReportSaved(saved, feedback);
}

}  // namespace kv
