// Where the program's data lives: the map pages (html/), the language modules and driver/.
// Installed, they are in the data folder (<prefix>/share/kvconfig), found from the program's
// own folder so that a package unpacked anywhere finds its data too; in the build tree they
// are beside the program.
#pragma once

#include <QString>

namespace kv {

// The data folder of the program at `programPath`: <its folder>/../share/kvconfig when that
// folder exists, else the program's own folder.
QString ProgramDataFolder(const QString& programPath);

}  // namespace kv
