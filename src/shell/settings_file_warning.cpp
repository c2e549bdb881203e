#include "shell/settings_file_warning.h"

#include "link/app_settings.h"
#include "link/string_table.h"

namespace kv {

constexpr int kTextSettingsUnreadable = 2150;

QString SettingsFileWarning() {
  const std::string problem = AppSettingsProblem();
  if (problem.empty()) return {};
  return QString::fromStdString(LoadText(kTextSettingsUnreadable) + "\n" + problem);
}

}  // namespace kv
