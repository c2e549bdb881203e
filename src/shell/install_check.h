// `kvconfig --check-install`: whether the program finds what it needs where it looks, for
// packagers and the package test. Every language module loads and names its own language,
// the SVG icons draw, and every map page in the data folder loads in a web view with its map
// library.
#pragma once

#include <QString>

namespace kv {

// Prints one line per item on standard output and the problems on standard error; returns
// the exit status, 0 when everything was found.
int CheckInstall(const QString& programPath);

}  // namespace kv
