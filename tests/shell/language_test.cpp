// Language modules: the choice stored per program path, the module that must exist, and the
// numbered texts answered from a loaded module.
#include "shell/language.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include "link/string_table.h"
#include "shell/program_data.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

// The built program, whose language modules sit in the same folder; tests that need a real module
// load it from here.
const QString kProgram = QStringLiteral(KV_SHELL_BINARY_DIR "/kvconfig");

TEST(LanguageTest, ModuleSitsBesideTheProgram) {
  EXPECT_EQ(LanguageModulePath("/opt/kv/kvconfig", "CHS"), "/opt/kv/kvconfig.CHS");
  // A trailing ".exe" is dropped before the code is appended, so the same module name serves a
  // program with or without that suffix.
  EXPECT_EQ(LanguageModulePath("/opt/kv/kvconfig.exe", "JPN"), "/opt/kv/kvconfig.JPN");
}

TEST(LanguageTest, InstalledProgramFindsItsModulesInTheDataFolder) {
  QTemporaryDir prefix;
  ASSERT_TRUE(QDir(prefix.path()).mkpath("share/kvconfig"));
  ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
  const QString installed = prefix.filePath("bin/kvconfig");
  EXPECT_EQ(ProgramDataFolder(installed), prefix.filePath("share/kvconfig"));
  // With a sibling "share/kvconfig" under the program's prefix, both the data folder and the
  // module path point there rather than into "bin".
  EXPECT_EQ(LanguageModulePath(installed, "CHS"), prefix.filePath("share/kvconfig/kvconfig.CHS"));
  // A program elsewhere, as in the build tree, keeps its data beside it.
  EXPECT_EQ(ProgramDataFolder(prefix.filePath("build/src/kvconfig")), prefix.filePath("build/src"));
  // The build-tree program has no such sibling, so its data folder is its own folder, which is why
  // its modules can be found beside it.
  EXPECT_EQ(ProgramDataFolder(kProgram), KV_SHELL_BINARY_DIR);
}

TEST(LanguageTest, EachProgramPathKeepsItsOwnChoice) {
  ASSERT_TRUE(SetLocaleOverride("/opt/one/kvconfig", "CHT"));
  ASSERT_TRUE(SetLocaleOverride("/opt/two/kvconfig", "JPN"));
  EXPECT_EQ(StoredLocale("/opt/one/kvconfig"), "CHT");
  EXPECT_EQ(StoredLocale("/opt/two/kvconfig"), "JPN");
  // Choices are keyed by the full program path; a path never stored gives an empty string, not a
  // default code.
  EXPECT_EQ(StoredLocale("/opt/three/kvconfig"), "");
}

TEST(LanguageTest, TheUsersSettingsFileIsNeverRewritten) {
  const QString config = QString::fromLocal8Bit(qgetenv("KVCONFIG_CONFIG"));
  // Comment lines and a ';' inside a value are the parts that a rewrite through a settings parser
  // could alter, so the byte comparison below catches any change.
  const QByteArray text =
      "; my servers\n[General]\nprobe_url=http://probe.test/?a=1;b=2\n# the end\n";
  {
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  ASSERT_TRUE(SetLocaleOverride("/opt/four/kvconfig", "CHS"));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), text);
  EXPECT_EQ(StoredLocale("/opt/four/kvconfig"), "CHS");
  // The choice goes into a separate language file in the settings file's folder, not into the
  // settings file itself.
  EXPECT_EQ(QFileInfo(LanguageFilePath()).dir(), QFileInfo(config).dir());
  EXPECT_TRUE(QFile::exists(LanguageFilePath()));
  QFile::remove(config);
}

TEST(LanguageTest, SubmenuMarksTheLanguageInUse) {
  ShellSession s(ShellSession::ReadyUnit(), false);
  // Emitting aboutToShow runs the refresh of the check marks without the menu ever being shown.
  emit s.window->Menu("languageMenu")->aboutToShow();
  EXPECT_TRUE(s.window->Action("englishAction")->isChecked());
  EXPECT_FALSE(s.window->Action("simplifiedChineseAction")->isChecked());
  EXPECT_FALSE(s.window->Action("japaneseAction")->isChecked());
}

TEST(LanguageTest, ChoosingTheLanguageInUseDoesNothing) {
  ShellSession s(ShellSession::ReadyUnit(), false);
  emit s.window->Menu("languageMenu")->aboutToShow();
  s.window->Action("englishAction")->trigger();
  // Choosing the active language brings up no message, and the English mark stays.
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
  EXPECT_TRUE(s.window->Action("englishAction")->isChecked());
}

TEST(LanguageTest, ChoosingAPresentModuleStoresItForTheNextStart) {
  ShellSession s(ShellSession::ReadyUnit(), false);
  ASSERT_TRUE(QFile::exists(kProgram + ".CHS"));
  emit s.window->Menu("languageMenu")->aboutToShow();
  s.window->Action("simplifiedChineseAction")->trigger();
  // The user is offered to restart at once; answered No, the program runs on.
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
  EXPECT_EQ(s.dialogs.questions,
            QStringList{"You will have to restart the application for this to take effect.\n\n"
                        "Restart KVconfig now?"});
  // The choice is stored for the next start, but no module is loaded now, so the language code
  // text below stays "ENU".
  EXPECT_EQ(StoredLocale(kProgram), "CHS");
  EXPECT_FALSE(
      s.window->Action("simplifiedChineseAction")->isChecked());  // still English until the restart
  EXPECT_EQ(LoadText(kTextLanguageCode), "ENU");
}

TEST(LanguageTest, MissingModuleIsReportedAndNothingStored) {
  QTemporaryDir folder;
  const QString program = folder.filePath("kvconfig");
  ShellSession s(ShellSession::ReadyUnit(), false);
  // The same window, as if run from a folder without modules.
  ShellOptions options;
  // Sharing the session's dialogs makes this window's message land in s.dialogs.messages.
  options.dialogs = &s.dialogs;
  options.enumeratePorts = [] { return std::vector<std::string>{}; };
  options.programPath = program;
  MainWindow elsewhere(options);
  // The timer is stopped so the second window does not watch ports during the test.
  elsewhere.portWatchTimer->stop();
  elsewhere.Action("japaneseAction")->trigger();
  // The message names the full module path, that is, the program path plus "." and the code.
  EXPECT_EQ(s.dialogs.messages, QStringList{"Failed to open the file: " + program + ".JPN"});
  EXPECT_EQ(StoredLocale(program), "");
}

// Every module answers every numbered text, and its own code for string 1000.
class ModuleTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ModuleTest, AnswersEveryNumberedText) {
  const QString code = GetParam();
  QTranslator translator;
  ASSERT_TRUE(translator.load(LanguageModulePath(kProgram, code)));
  // The translator must be installed into the application before InstallTextLookup, as each test
  // here does before reading LoadText.
  QCoreApplication::installTranslator(&translator);
  InstallTextLookup();
  EXPECT_EQ(LoadText(kTextLanguageCode), code.toStdString());
  int count = 0;
  const int* ids = TextIds(&count);
  for (int i = 0; i < count; ++i) {
    const QByteArray number = QByteArray::number(ids[i]);
    // The id number is passed as the disambiguation, so ids that share the same English text still
    // have separate entries; the context is "StringTable".
    const QString translated =
        translator.translate("StringTable", BuiltInText(ids[i]), number.constData());
    EXPECT_FALSE(translated.isEmpty()) << code.toStdString() << " lacks " << ids[i];
    // Only ids from 2001 up must differ from the built-in English in non-English modules; the
    // others are checked only for being present.
    if (code != "ENU" && ids[i] >= 2001) {
      EXPECT_NE(translated.toStdString(), BuiltInText(ids[i])) << ids[i];
    }
  }
  for (const char* caption : {"Library...", "Close All", "Raw Data Files (*.bin)"}) {
    // Widget captions are looked up under class contexts that carry the "kv::" namespace prefix.
    EXPECT_FALSE(translator.translate("kv::MainWindow", caption).isEmpty()) << caption;
  }
  EXPECT_FALSE(translator.translate("kv::SettingsDialog", "Save to KV-70").isEmpty());
  QCoreApplication::removeTranslator(&translator);
  // Once the translator is removed, LoadText answers English again, so no language carries over to
  // later tests.
  EXPECT_EQ(LoadText(kTextLanguageCode), "ENU");
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleTest, ::testing::Values("ENU", "CHS", "CHT", "JPN"));

// What Qt writes itself, as the Library's calendar's month names, follows the program's
// language, not the system's.
TEST(LanguageTest, TheProgramsLocaleFollowsItsLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"ENU", "Jan"}, {"CHS", "1\u6708"}, {"CHT", "1\u6708"}, {"JPN", "1\u6708"}};
  for (const auto& [code, january] : cases) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(LanguageModulePath(kProgram, code)));
    QCoreApplication::installTranslator(&translator);
    InstallTextLookup();
    // ProgramLocale follows the installed module's language: "Jan" under ENU, and the same month
    // text under all three Asian modules.
    EXPECT_EQ(ProgramLocale().monthName(1, QLocale::ShortFormat), QString::fromUtf8(january))
        << code;
    QCoreApplication::removeTranslator(&translator);
  }
  // Called again after the last translator is removed, so the lookup falls back to English for
  // later tests.
  InstallTextLookup();
}

TEST(LanguageTest, StoredChoiceIsLoadedAtStart) {
  QTemporaryDir folder;
  const QString program = folder.filePath("kvconfig");
  // Only the JPN module is copied beside the temporary program, so loading succeeds only for the
  // stored code.
  ASSERT_TRUE(QFile::copy(kProgram + ".JPN", program + ".JPN"));
  ASSERT_TRUE(SetLocaleOverride(program, "JPN"));
  QTranslator translator;
  // LoadChosenLanguage reads the stored choice for this path, loads that module into the given
  // translator and installs it, returning the code.
  EXPECT_EQ(LoadChosenLanguage(program, translator), "JPN");
  EXPECT_EQ(LoadText(2017),
            "KV-"
            "70\xe3\x81\x8c\xe5\x88\x87\xe6\x96\xad\xe3\x81\x95\xe3\x82\x8c\xe3\x81\xbe\xe3\x81\x97"
            "\xe3\x81\x9f\xe3\x80\x82");
  // The translator was installed into the application by LoadChosenLanguage, so it is removed
  // here.
  QCoreApplication::removeTranslator(&translator);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Qt's own texts follow the chosen language: the standard buttons, the file dialogs.
TEST(LanguageTest, QtOwnTextsFollowTheLanguage) {
  // English needs no Qt translation, so the call reports false; JPN installs one and reports true.
  EXPECT_FALSE(InstallQtTranslations("ENU"));
  ASSERT_TRUE(InstallQtTranslations("JPN"));
  const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
  EXPECT_NE(cancel, "Cancel");
  EXPECT_EQ(cancel, QString::fromUtf8("キャンセル"));
  ASSERT_TRUE(InstallQtTranslations("CHS"));  // the same translator, reloaded
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("取消"));
  // ENU still reports false, yet Qt's own texts return to English, so the earlier translation no
  // longer applies.
  EXPECT_FALSE(InstallQtTranslations("ENU"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

}  // namespace
}  // namespace kv
