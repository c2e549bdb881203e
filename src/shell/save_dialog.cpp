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

// The export formats' texts are translated with the main window's.
QString MainWindowText(const char* text) {
  return QCoreApplication::translate("kv::MainWindow", text);
}

// The file type of an export by its extension, named in the user's language.
QString SaveFilter(const std::string& extension, const std::string& filter) {
  if (const ExportFormat* format = ExportFormatWithExtension(extension)) {
    return MainWindowText(format->fileType);
  }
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

QString ExportCaption(const ExportFormat& format) { return MainWindowText(format.caption); }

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
