/*
 * Registers the library settings' defaults once, on the first lookup through LibrarySetting, then
 * reads the value through AppSetting.
 */
#include "library/library_settings.h"

#include "link/app_settings.h"

namespace kv {
namespace {

constexpr SettingDefault kSettings[] = {
    {kSettingLibrary, ""},
    {kSettingLibrarySync, "1"},
};

}  // namespace

std::string LibrarySetting(const char* key) {
  [[maybe_unused]] static const bool registered = RegisterSettings(kSettings);
  return AppSetting(key);
}

}  // namespace kv
