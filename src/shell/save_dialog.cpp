#include "shell/save_dialog.h"

#include <QCoreApplication>
#include <QDate>
#include <string_view>

#include "shell/user_dialogs.h"

namespace kv {
namespace {

// "KML Files (*.kml)|*.kml" -> "KML Files (*.kml)".
QString QtFilter(const std::string& filter) {
  QString text = QString::fromStdString(filter);
  return text.left(text.indexOf('|'));
}

// The file type of an export by its extension, named in the user's language (the main
// window's translations carry these texts).
QString SaveFilter(const std::string& extension, const std::string& filter) {
  const auto tr = [](const char* text) {
    return QCoreApplication::translate("kv::MainWindow", text);
  };
  if (extension == "csv") return tr("CSV files (*.csv)");
  if (extension == "kml") return tr("KML files (*.kml)");
  if (extension == "gpx") return tr("GPX files (*.gpx)");
  if (extension == "txt") return tr("NMEA text files (*.txt)");
  return QtFilter(filter);
}

// What an export saves, for the dialog's title.
QString SaveTitle(const char* content) {
  const auto tr = [](const char* text) {
    return QCoreApplication::translate("kv::MainWindow", text);
  };
  const std::string_view what = content;
  if (what == "active-tracks") return tr("Export the active tracks");
  if (what == "logger") return tr("Export the data logger");
  if (what == "trips") return tr("Export the chosen trips");
  return tr("Export");
}

}  // namespace

ChooseSaveFile SaveDialog(UserDialogs& dialogs, QString* lastName, const char* content) {
  return [&dialogs, lastName, content](const SaveDialogOptions& options) {
    QString proposed = options.clearFileName || !lastName ? QString() : *lastName;
    if (proposed.isEmpty()) {
      proposed = QStringLiteral("KV70-%1-%2.%3")
                     .arg(QLatin1String(content),
                          QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                          QString::fromStdString(options.defaultExtension));
    }
    QString path = dialogs.SaveFileName(SaveTitle(content),
                                        SaveFilter(options.defaultExtension, options.filter),
                                        QString::fromStdString(options.defaultExtension), proposed);
    if (!path.isEmpty() && lastName) *lastName = path;
    return path.toStdString();
  };
}

}  // namespace kv
