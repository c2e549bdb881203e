#include "shell/offline_map_command.h"

#include <QCoreApplication>
#include <string>

#include "link/feedback.h"
#include "link/string_table.h"
#include "shell/background_work.h"
#include "shell/confirmation.h"
#include "shell/user_dialogs.h"
#include "tiles/mbtiles_import.h"
#include "tiles/tile_service.h"
#include "tiles/tile_store.h"
#include "tiles/tile_texts.h"

namespace kv {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kv::OfflineMapCommand)
};

// Imports the file off the window's thread; the message says what happened (a store moved
// aside first).
MbtilesImport Import(QWidget* parent, const Feedback& feedback, const std::string& file,
                     WhenHeld whenHeld, std::string* message) {
  MbtilesImport result;
  // A large file takes a while to check and copy: the window stays painted meanwhile.
  RunInBackground(parent, Texts::tr("Adding the offline map..."), feedback, [&](BackgroundWork&) {
    TileStore store(TileStoreQuota());
    // The store is checked whole before anything is added to it.
    const bool opened =
        store.Open(TileStorePath(), TileStore::Access::Write, TileStore::Check::Full);
    *message = MovedAsideText(store);
    if (!opened) {
      *message = StoreProblemText(store);
      return;
    }
    result = ImportMbtiles(store, file, TileService::SystemClockMs(), whenHeld);
    if (!message->empty()) *message += "\n\n";
    *message += ImportOutcomeText(result, file);
  });
  return result;
}

// The question before a held map gives way to the file's.
Confirmation ReplaceQuestion(const MbtilesImport& result) {
  Confirmation question;
  question.question = Texts::tr("An offline map named \"%1\" is held already. Replace it?")
                          .arg(QString::fromStdString(result.held.name));
  question.AddLine(Texts::tr("Held: %1 tiles, zoom %2 to %3")
                       .arg(result.held.tiles)
                       .arg(result.held.minZoom)
                       .arg(result.held.maxZoom));
  question.AddLine(Texts::tr("This file: %1 tiles, zoom %2 to %3")
                       .arg(result.map.tiles)
                       .arg(result.map.minZoom)
                       .arg(result.map.maxZoom));
  question.proceedCaption = ReplaceCaption();
  return question;
}

}  // namespace

bool AddOfflineMap(QWidget* parent, UserDialogs& dialogs, const Feedback& feedback) {
  const QString path = dialogs.OpenFileName(Texts::tr("Offline maps (*.mbtiles)"));
  if (path.isEmpty()) return false;
  const std::string file = path.toStdString();
  std::string message;
  MbtilesImport result = Import(parent, feedback, file, WhenHeld::Keep, &message);
  if (feedback.Cancelled()) return false;  // the program is closing: no box holds it up
  if (result.outcome == MbtilesImport::AlreadyHeld) {
    // Kept as it is unless the user says otherwise: nothing to tell.
    if (!Confirm(dialogs, ReplaceQuestion(result))) return false;
    result = Import(parent, feedback, file, WhenHeld::Replace, &message);
  }
  dialogs.Show(QString::fromStdString(message));
  return result.outcome == MbtilesImport::Added || result.outcome == MbtilesImport::Replaced;
}

}  // namespace kv
