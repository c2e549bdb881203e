#include "shell/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTranslator>

#include "link/app_settings.h"
#include "link/string_table.h"
#include "shell/program_data.h"

namespace kv {
namespace {

// The numbered texts live in the modules under this context, the English text as source and
// the number as disambiguation.
constexpr const char* kTextContext = "StringTable";

QSettings OpenSettings() {
  return QSettings(QString::fromStdString(AppSettingsPath()), QSettings::IniFormat);
}

QString LocaleKey(const QString& programPath) { return QStringLiteral("Locales/") + programPath; }

}  // namespace

QString LanguageModulePath(const QString& programPath, const QString& code) {
  QString name = QFileInfo(programPath).fileName();
  int dot = name.lastIndexOf('.');
  if (dot > 0) name.truncate(dot);
  return ProgramDataFolder(programPath) + '/' + name + '.' + code;
}

bool SetLocaleOverride(const QString& programPath, const QString& code) {
  QSettings settings = OpenSettings();
  settings.setValue(LocaleKey(programPath), code);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

QString StoredLocale(const QString& programPath) {
  return OpenSettings().value(LocaleKey(programPath)).toString();
}

QString LoadChosenLanguage(const QString& programPath, QTranslator& translator) {
  InstallTextLookup();
  QString code = StoredLocale(programPath);
  if (code.isEmpty()) return QStringLiteral("ENU");
  if (!translator.load(LanguageModulePath(programPath, code))) return QStringLiteral("ENU");
  QCoreApplication::installTranslator(&translator);
  return QString::fromStdString(LoadText(kTextLanguageCode));
}

void InstallTextLookup() {
  SetTextLookup([](int id) {
    QByteArray number = QByteArray::number(id);
    return QCoreApplication::translate(kTextContext, BuiltInText(id), number.constData())
        .toStdString();
  });
}

}  // namespace kv
