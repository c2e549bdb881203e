/*
 * Builds the translated start-up warning from the settings problem, or nothing when there is none.
 */
#include "shell/settings_file_warning.h"

#include <QCoreApplication>

#include "link/app_settings.h"

namespace kv {

QString SettingsFileWarning() {
  const std::string problem = AppSettingsProblem();
  // An empty problem text means the file is usable, so no warning is shown.
  if (problem.empty()) return {};
  return QCoreApplication::translate(
             "kv::SettingsFileWarning",
             "The settings file cannot be read; the built-in server addresses are used.") +
         "\n" + QString::fromStdString(problem);
}

}  // namespace kv
