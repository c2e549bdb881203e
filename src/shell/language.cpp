#include "shell/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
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

// The choice lives in a file of its own beside the settings file: the user's settings file is
// only read, never rewritten (a rewrite would drop its comments and quote its values).
QSettings OpenLanguageFile() { return QSettings(LanguageFilePath(), QSettings::IniFormat); }

// Where earlier versions kept the choice, read when the language file has none.
QSettings OpenOldChoice() {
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

QString LanguageFilePath() {
  return QFileInfo(QString::fromStdString(AppSettingsPath())).absolutePath() +
         QStringLiteral("/kvconfig-language.ini");
}

bool SetLocaleOverride(const QString& programPath, const QString& code) {
  QSettings settings = OpenLanguageFile();
  settings.setValue(LocaleKey(programPath), code);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

QString StoredLocale(const QString& programPath) {
  const QString code = OpenLanguageFile().value(LocaleKey(programPath)).toString();
  if (!code.isEmpty() || !AppSettingsProblem().empty()) return code;
  return OpenOldChoice().value(LocaleKey(programPath)).toString();
}

QString LoadChosenLanguage(const QString& programPath, QTranslator& translator) {
  InstallTextLookup();
  QString code = StoredLocale(programPath);
  if (code.isEmpty()) return QStringLiteral("ENU");
  if (!translator.load(LanguageModulePath(programPath, code))) return QStringLiteral("ENU");
  QCoreApplication::installTranslator(&translator);
  InstallQtTranslations(code);
  return QString::fromStdString(LoadText(kTextLanguageCode));
}

QString QtLocaleOf(const QString& code) {
  if (code == QLatin1String("CHS")) return QStringLiteral("zh_CN");
  if (code == QLatin1String("CHT")) return QStringLiteral("zh_TW");
  if (code == QLatin1String("JPN")) return QStringLiteral("ja");
  return {};
}

QLocale ProgramLocale() {
  const QString name = QtLocaleOf(QString::fromStdString(LoadText(kTextLanguageCode)));
  return name.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(name);
}

bool InstallQtTranslations(const QString& code) {
  // Qt's own texts (standard buttons, file dialogs, the overwrite question) as the system
  // ships them; one set for the whole run.
  static QTranslator qtTexts;
  QCoreApplication::removeTranslator(&qtTexts);
  const QString locale = QtLocaleOf(code);
  if (locale.isEmpty()) return false;
  if (!qtTexts.load(QStringLiteral("qtbase_") + locale,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  QCoreApplication::installTranslator(&qtTexts);
  return true;
}

void InstallTextLookup() {
  SetTextLookup([](int id) {
    QByteArray number = QByteArray::number(id);
    return QCoreApplication::translate(kTextContext, BuiltInText(id), number.constData())
        .toStdString();
  });
}

}  // namespace kv
