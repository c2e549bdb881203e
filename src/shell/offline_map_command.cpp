#include "shell/offline_map_command.h"

#include <QCoreApplication>
#include <string>

#include "link/string_table.h"
#include "shell/background_work.h"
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

}  // namespace

void AddOfflineMap(QWidget* parent, UserDialogs& dialogs, const Feedback& feedback) {
  const QString path = dialogs.OpenFileName(Texts::tr("Offline maps (*.mbtiles)"));
  if (path.isEmpty()) return;
  std::string message;
  // A large file takes a while to check and copy: the window stays painted meanwhile.
  RunInBackground(parent, Texts::tr("Adding the offline map..."), feedback, [&](BackgroundWork&) {
    TileStore store(TileStoreQuota());
    // The store is checked whole before anything is added to it.
    const bool opened =
        store.Open(TileStorePath(), TileStore::Access::Write, TileStore::Check::Full);
    message = MovedAsideText(store);
    if (!opened) {
      message = StoreProblemText(store);
      return;
    }
    OfflineMap added;
    std::string problem;
    const std::string file = path.toStdString();
    if (!ImportMbtiles(store, file, TileService::SystemClockMs(), &added, &problem)) {
      message = TileText(kTextMbtilesRefused) + file + "\n" + problem;
      return;
    }
    if (!message.empty()) message += "\n\n";
    message += FillText(TileText(kTextOfflineMapAdded),
                        {added.name.empty() ? file : added.name, std::to_string(added.tiles),
                         std::to_string(added.minZoom), std::to_string(added.maxZoom)});
  });
  dialogs.Show(QString::fromStdString(message));
}

}  // namespace kv
