// The program's version for --version: the project version, and the source revision when the
// program was built from a git work tree.
#pragma once

#include <string>

namespace kv {

// "1.0.0 (git 7e9c3ee1d2a4)", or "1.0.0" when built outside git.
std::string VersionText();

// The licence the program is distributed under, for --version and the About box.
inline constexpr const char* kLicenceName = "GPL-3.0-or-later";
// "Licence: GPL-3.0-or-later ...": the second line of --version.
std::string LicenceLine();

}  // namespace kv
