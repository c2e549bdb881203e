// The start-up warning about a settings file that cannot be read (not a regular file, larger
// than 64 KiB, unreadable): the program then runs on its built-in addresses, and says so.
#pragma once

#include <QString>

namespace kv {

// "The settings file cannot be read; …" and the reason on the next line, or empty when the
// settings file is usable.
QString SettingsFileWarning();

}  // namespace kv
