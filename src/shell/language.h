// The interface language: language modules in the program's data folder (kvconfig.ENU, .CHS,
// .CHT, .JPN: compiled Qt translations), the choice stored per program path in the group
// "Locales" of a file of its own, and loading the chosen module before any window exists.
#pragma once

#include <QLocale>
#include <QString>
#include <array>

class QTranslator;

namespace kv {

// The codes of the four languages, in the order of the Language menu.
inline constexpr std::array<const char*, 4> kLanguageCodes = {"ENU", "CHS", "CHT", "JPN"};

// The module of language `code` for the program at `programPath`: its name with the
// extension replaced by "." + code, in the program's data folder (beside it in the build tree).
QString LanguageModulePath(const QString& programPath, const QString& code);

// The file that keeps the choice: "kvconfig-language.ini" beside the settings file (written
// aside and renamed into place by QSettings; the settings file itself is never written).
QString LanguageFilePath();

// Stores `code` as the choice of the program at `programPath`; true when written.
bool SetLocaleOverride(const QString& programPath, const QString& code);
// The stored choice of that program, empty when none.
QString StoredLocale(const QString& programPath);

// Loads the module of the stored choice into `translator` and installs it, together with the
// numbered texts for the GUI-free layers. With no choice, or a module that cannot be loaded,
// the built-in English texts stay. Returns the code in force ("ENU" when built in).
QString LoadChosenLanguage(const QString& programPath, QTranslator& translator);

// Installs Qt's own translations (qtbase_<locale>.qm of the system) for language `code`
// ("CHS", "CHT", "JPN") in place of those installed before; false for English (Qt's own
// English then shows) or when the system lacks them.
bool InstallQtTranslations(const QString& code);

// The locale of the language in force, for what Qt writes itself (month names, dates): the
// program's language, not the system's.
QLocale ProgramLocale();

// Answers kv::LoadText from the installed translators; English when they lack a number.
void InstallTextLookup();

}  // namespace kv
