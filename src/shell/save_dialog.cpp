#include "shell/save_dialog.h"

#include <QCoreApplication>
#include <QDate>
#include <string_view>

#include "shell/common_texts.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

// "KML Files (*.kml)|*.kml" -> "KML Files (*.kml)".
QString QtFilter(const std::string& filter) {
  QString text = QString::fromStdString(filter);
  return text.left(text.indexOf('|'));
}

// This file's texts, under the context the translation sources know them by.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kv::SaveDialog)
};

// The file type of an export by its extension, named in the user's language.
QString SaveFilter(const std::string& extension, const std::string& filter) {
  if (extension == "csv") return Texts::tr("CSV files (*.csv)");
  if (extension == "kml") return Texts::tr("KML files (*.kml)");
  if (extension == "gpx") return Texts::tr("GPX files (*.gpx)");
  if (extension == "txt") return Texts::tr("NMEA text files (*.txt)");
  return QtFilter(filter);
}

// What an export saves, for the dialog's title.
QString SaveTitle(const char* content) {
  const std::string_view what = content;
  if (what == "active-tracks") return Texts::tr("Export the active tracks");
  if (what == "logger") return Texts::tr("Export the data logger");
  if (what == "trips") return Texts::tr("Export the chosen trips");
  return CommonText::tr("Export");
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
