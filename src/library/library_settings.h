// The settings of the trip library and its sync, registered with the one table of settings
// (link/app_settings.h).
#pragma once

#include <string>

namespace kv {

inline constexpr const char* kSettingLibrary = "library";           // the trip library file
inline constexpr const char* kSettingLibrarySync = "library_sync";  // "0": no sync on connect

// The value of one of these settings (AppSetting), their defaults registered first.
std::string LibrarySetting(const char* key);

}  // namespace kv
