// The Help menu: the interface language, the update check and the About box.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "link/app_settings.h"
#include "link/string_table.h"
#include "shell/form_about.h"
#include "shell/form_main.h"
#include "shell/language.h"
#include "shell/shell_feedback.h"
#include "shell/update_check.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

constexpr int kTextRestart = 2030;
constexpr int kTextAbout = 1006;

}  // namespace

void TFormMain::PDMenuLanguageClick() {
  const std::pair<QAction*, const char*> items[] = {
      {LanguageENU, "ENU"}, {LanguageCHS, "CHS"}, {LanguageCHT, "CHT"}, {LanguageJPN, "JPN"}};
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
void TFormMain::ChooseLanguage(QAction* item, const QString& code) {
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
  dialogs_->Show(Text(kTextRestart));
}

void TFormMain::LanguageENUClick() { ChooseLanguage(LanguageENU, QStringLiteral("ENU")); }
void TFormMain::LanguageCHSClick() { ChooseLanguage(LanguageCHS, QStringLiteral("CHS")); }
void TFormMain::LanguageCHTClick() { ChooseLanguage(LanguageCHT, QStringLiteral("CHT")); }
void TFormMain::LanguageJPNClick() { ChooseLanguage(LanguageJPN, QStringLiteral("JPN")); }

void TFormMain::PDMenuAboutClick() {
  QRect frame = geometry();
  formAbout_->move(frame.left() + (frame.width() - formAbout_->width()) / 2,
                   frame.top() + (frame.height() - formAbout_->height()) / 2);
  formAbout_->setWindowTitle(Text(kTextAbout));
  // Not modal for the caller, but the main window takes no input until the box is closed.
  formAbout_->setWindowModality(Qt::WindowModal);
  formAbout_->show();
}

void TFormMain::PDMenuCheckforUpdatesClick() {
  UpdateCheckRequest request;
  request.ownVersion = state_.programVersion;
  request.serverUrl = AppSetting(kSettingUpdateUrl);
  request.probeUrl = AppSetting(kSettingProbeUrl);
  request.tempFolder = QDir::tempPath();
  request.mainWindow = this;
  request.startInstaller = options_.startInstaller;
  if (RunUpdateCheck(request, *dialogs_, *feedback_)) QApplication::quit();
}

}  // namespace kv
