// The single-byte code pages that route files from Windows tools declare (windows-1250 to
// windows-1257, ISO-8859-2 and -15, and the Latin-1 names expat does not know), as the
// 256-entry map expat's unknown-encoding handler takes: the character of every byte, -1 for a
// byte the code page leaves undefined (a file holding one is not in that code page).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kv {

using SingleByteMap = std::array<int, 256>;

// The map of the code page named `name` (case does not matter), or nothing.
std::optional<SingleByteMap> SingleByteEncoding(std::string_view name);

}  // namespace kv
