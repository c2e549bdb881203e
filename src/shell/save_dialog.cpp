#include "shell/save_dialog.h"

#include "shell/user_dialogs.h"

namespace kv {
namespace {

// "KML Files (*.kml)|*.kml" -> "KML Files (*.kml)".
QString QtFilter(const std::string& filter) {
  QString text = QString::fromStdString(filter);
  return text.left(text.indexOf('|'));
}

}  // namespace

ChooseSaveFile SaveDialog(UserDialogs& dialogs, QString* lastName) {
  return [&dialogs, lastName](const SaveDialogOptions& options) {
    QString proposed = options.clearFileName || !lastName ? QString() : *lastName;
    QString path = dialogs.SaveFileName(QtFilter(options.filter),
                                        QString::fromStdString(options.defaultExtension), proposed);
    if (!path.isEmpty() && lastName) *lastName = path;
    return path.toStdString();
  };
}

}  // namespace kv
