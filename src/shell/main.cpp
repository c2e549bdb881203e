// kvconfig: the desktop program for the KV-70. Loads the chosen interface language, applies
// the program's style, and runs the main window. `--port PATH` (or KVCONFIG_PORT) puts a port
// first in the COM list, such as the simulated unit's.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTranslator>
#include <cstdlib>
#include <exception>

#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/quit_guard.h"
#include "shell/settings_file_warning.h"
#include "shell/shell_feedback.h"
#include "shell/style.h"

#ifdef KV_HAVE_MAPS
#include "maps/register_map_windows.h"
#endif

namespace {

std::string UserPort(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("KVconfig, for the KV-70 GPS unit"));
  parser.addHelpOption();
  QCommandLineOption port(QStringLiteral("port"),
                          QStringLiteral("Serial port listed first in the COM list."),
                          QStringLiteral("path"));
  parser.addOption(port);
  parser.process(app);
  if (parser.isSet(port)) return parser.value(port).toStdString();
  const char* env = std::getenv("KVCONFIG_PORT");
  return env ? env : "";
}

}  // namespace

int main(int argc, char** argv) {
  // The map windows' web views share OpenGL contexts with the rest of the program.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kvconfig"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kvconfig.svg")));
  QApplication::setDesktopFileName(QStringLiteral("kvconfig"));
  try {
    QTranslator translator;
    kv::LoadChosenLanguage(QApplication::applicationFilePath(), translator);
    kv::ApplyStyle(app);
#ifdef KV_HAVE_MAPS
    kv::RegisterMapWindows();
#endif
    kv::ShellOptions options;
    options.userPort = UserPort(app);
    kv::MainWindow formMain(options);
    // Closing the window, ending the session or a signal stops a running procedure first.
    kv::QuitGuard quitGuard(&formMain, static_cast<kv::ShellFeedback&>(formMain.Feedback()));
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
