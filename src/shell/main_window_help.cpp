// The Help menu: the interface language, the update check and the About box.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "link/app_settings.h"
#include "link/string_table.h"
#include "shell/about_dialog.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/shell_feedback.h"
#include "shell/update_check.h"
#include "shell/user_dialogs.h"

namespace kv {
void MainWindow::onLanguageMenuShown() {
  const std::pair<QAction*, const char*> items[] = {{Action("englishAction"), "ENU"},
                                                    {Action("simplifiedChineseAction"), "CHS"},
                                                    {Action("traditionalChineseAction"), "CHT"},
                                                    {Action("japaneseAction"), "JPN"}};
  for (const auto& [item, code] : items) item->setChecked(false);
  const std::string loaded = LoadText(kTextLanguageCode);
  for (const auto& [item, code] : items) {
    if (loaded == code) {
      item->setChecked(true);
      break;
    }
  }
}

// The choice takes effect at the next start; until then the menu marks the language in use.
void MainWindow::ChooseLanguage(QAction* item, const QString& code) {
  const bool inUse = QString::fromStdString(LoadText(kTextLanguageCode)) == code;
  if (inUse) {
    item->setChecked(true);
    return;
  }
  item->setChecked(false);
  const QString module = LanguageModulePath(options_.programPath, code);
  if (!QFileInfo::exists(module)) {
    dialogs_->Show(Text(kTextFailedOpenFile) + module);
    return;
  }
  SetLocaleOverride(options_.programPath, code);
  if (dialogs_->Ask(Text(kTextRestart) + QStringLiteral("\n\n") + tr("Restart KVconfig now?"))) {
    RestartProgram();
  }
}

void MainWindow::RestartProgram() {
  if (options_.restart) {
    options_.restart();
    return;
  }
  // The new program starts once this one has closed its window; it connects again itself.
  if (close())
    QProcess::startDetached(QApplication::applicationFilePath(), QApplication::arguments().mid(1));
}

void MainWindow::onChooseEnglish() {
  ChooseLanguage(Action("englishAction"), QStringLiteral("ENU"));
}
void MainWindow::onChooseSimplifiedChinese() {
  ChooseLanguage(Action("simplifiedChineseAction"), QStringLiteral("CHS"));
}
void MainWindow::onChooseTraditionalChinese() {
  ChooseLanguage(Action("traditionalChineseAction"), QStringLiteral("CHT"));
}
void MainWindow::onChooseJapanese() {
  ChooseLanguage(Action("japaneseAction"), QStringLiteral("JPN"));
}

void MainWindow::onAbout() {
  QRect frame = geometry();
  aboutDialog_->move(frame.left() + (frame.width() - aboutDialog_->width()) / 2,
                     frame.top() + (frame.height() - aboutDialog_->height()) / 2);
  aboutDialog_->setWindowTitle(Text(kTextAbout));
  // Not modal for the caller, but the main window takes no input until the box is closed.
  aboutDialog_->setWindowModality(Qt::WindowModal);
  aboutDialog_->show();
}

void MainWindow::onCheckForUpdates() {
  UpdateCheckRequest request;
  request.ownVersion = state_.programVersion;
  request.serverUrl = AppSetting(kSettingUpdateUrl);
  request.probeUrl = AppSetting(kSettingProbeUrl);
  request.tempFolder = QDir::tempPath();
  request.mainWindow = this;
  request.fromPackage = options_.fromPackage.value_or(InstalledFromPackage(options_.programPath));
  request.projectUrl = AppSetting(kSettingProjectUrl);
  request.openPackage = options_.openPackage;
  request.openPage = options_.openPage;
  // The program stays open: the package installer or the browser takes it from here.
  RunUpdateCheck(request, *dialogs_, *feedback_);
}

}  // namespace kv
