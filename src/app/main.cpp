// kvconfig: the desktop program for the KV-70. Loads the chosen interface language, applies
// the program's style, registers the map windows with the main window and runs it.
// `--port PATH` (or KVCONFIG_PORT) puts a port first in the COM list, such as the simulated
// unit's; `--version` and `--check-install` answer and exit.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTranslator>
#include <cstdlib>
#include <exception>

#include "link/version.h"
#include "maps/register_map_windows.h"
#include "maps/tile_scheme.h"
#include "shell/install_check.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/quit_guard.h"
#include "shell/settings_file_warning.h"
#include "shell/shell_feedback.h"
#include "shell/style.h"

namespace {

struct CommandLine {
  std::string userPort;
  bool checkInstall = false;
  bool portGiven = false;  // --port: the user named the unit's port, so connect at once
};

CommandLine ParseCommandLine(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("KVconfig, for the KV-70 GPS unit"));
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption port(QStringLiteral("port"),
                          QStringLiteral("Serial port listed first in the COM list."),
                          QStringLiteral("path"));
  QCommandLineOption checkInstall(
      QStringLiteral("check-install"),
      QStringLiteral("Check that the language modules and map pages are found, and exit."));
  parser.addOption(port);
  parser.addOption(checkInstall);
  parser.process(app);
  CommandLine line;
  line.checkInstall = parser.isSet(checkInstall);
  if (parser.isSet(port)) {
    line.userPort = parser.value(port).toStdString();
    line.portGiven = true;
  } else if (const char* env = std::getenv("KVCONFIG_PORT")) {
    line.userPort = env;
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  kv::PrepareApplicationGraphics();
  kv::RegisterTileScheme();  // the browser engine takes schemes only before the application
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kvconfig"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kvconfig.svg")));
  QApplication::setDesktopFileName(QStringLiteral("kvconfig"));
  QApplication::setApplicationVersion(
      QString::fromStdString(kv::VersionText() + "\n" + kv::LicenceLine()));
  const CommandLine commandLine = ParseCommandLine(app);
  if (commandLine.checkInstall) return kv::CheckInstall(QApplication::applicationFilePath());
  try {
    QTranslator translator;
    kv::LoadChosenLanguage(QApplication::applicationFilePath(), translator);
    kv::ApplyStyle(app);
    kv::RegisterMapWindows();
    kv::ShellOptions options;
    options.userPort = commandLine.userPort;
    options.connectAtStart = commandLine.portGiven;
    kv::MainWindow formMain(options);
    // Closing the window, ending the session or a signal stops a running procedure first.
    kv::QuitGuard quitGuard(&formMain, static_cast<kv::ShellFeedback&>(formMain.Feedback()),
                            formMain.Dialogs());
    formMain.show();
    if (const QString warning = kv::SettingsFileWarning(); !warning.isEmpty()) {
      QMessageBox::warning(&formMain, QStringLiteral("KVconfig"), warning);
    }
    return app.exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("KVconfig"), QString::fromUtf8(error.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, QStringLiteral("KVconfig"), QString());
  }
  return 1;
}
