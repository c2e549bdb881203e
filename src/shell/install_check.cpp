/*
 * Checks an installation and prints one line per item through Report. It loads each language
 * module and confirms it answers with its own code, draws an SVG icon from the resources, and
 * loads each HTML page of the data folder in an off-screen web page. A missing item sets the exit
 * status to 1, but checking goes on past it, so one run lists every problem.
 */
#include "shell/install_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWebEnginePage>
#include <cstdio>

#include "link/string_table.h"
#include "shell/language.h"
#include "shell/program_data.h"

namespace kv {
namespace {

void Report(bool ok, const QString& what) {
  std::fprintf(ok ? stdout : stderr, "%s: %s\n", ok ? "ok" : "missing", qPrintable(what));
}

bool ModuleLoads(const QString& programPath, const QString& code) {
  const QString path = LanguageModulePath(programPath, code);
  QTranslator translator;
  bool ok = translator.load(path);
  if (ok) {
    QCoreApplication::installTranslator(&translator);
    // The lookup installed by CheckInstall sends LoadText through the installed translators, so
    // the CHS module must answer "CHS". It is removed again so that the next module is tested
    // alone.
    ok = LoadText(kTextLanguageCode) == code.toStdString();
    QCoreApplication::removeTranslator(&translator);
  }
  Report(ok, path);
  return ok;
}

// Loads the page and asks it whether its map library is there.
bool PageDraws(const QString& path) {
  QWebEnginePage page;
  QEventLoop loop;
  QString answer;
  // If the page never finishes loading, this quits the loop after 30 seconds with the answer still
  // empty, which reports the page as missing.
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool loaded) {
    if (!loaded) {
      loop.quit();
      return;
    }
    // The answer is set only when the page loaded and the script finds a global L object with a
    // map function.
    page.runJavaScript(QStringLiteral("typeof L === 'object' && typeof L.map === 'function'"),
                       [&](const QVariant& result) {
                         answer = result.toBool() ? QStringLiteral("yes") : QString();
                         loop.quit();
                       });
  });
  page.load(QUrl::fromLocalFile(path));
  loop.exec();
  const bool ok = !answer.isEmpty();
  Report(ok, path + (ok ? QString() : QStringLiteral(" (its map library did not load)")));
  return ok;
}

}  // namespace

int CheckInstall(const QString& programPath) {
  // The lookup must be in place before ModuleLoads reads the language code through LoadText.
  InstallTextLookup();
  const QString folder = ProgramDataFolder(programPath);
  std::printf("data folder: %s\n", qPrintable(folder));
  bool ok = true;
  // The call comes before "&& ok" so that every module is checked after a failure; "ok && ..."
  // would skip the rest.
  for (const char* code : kLanguageCodes) ok = ModuleLoads(programPath, code) && ok;
  // The icons are SVG, drawn by a Qt plugin that is loaded at run time.
  const bool icons = !QIcon(QStringLiteral(":/icons/kvconfig.svg")).pixmap(32, 32).isNull();
  Report(icons, QStringLiteral("the SVG icon plugin"));
  ok = icons && ok;
  const QDir pages(folder + QStringLiteral("/html"));
  const QStringList names = pages.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  // A data folder with no pages at all counts as one missing item.
  if (names.isEmpty()) {
    Report(false, pages.path() + QStringLiteral("/*.html"));
    ok = false;
  }
  for (const QString& name : names) ok = PageDraws(pages.filePath(name)) && ok;
  return ok ? 0 : 1;
}

}  // namespace kv
