// Reading the update server's version file: the latest version of the program and the
// SHA-256 digest of its installer. Pure text processing, no I/O.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

struct VersionFile {
  // From the first line holding "[latest version: " without "//" before it: the text after
  // the marker up to the first "]" (at most 31 characters; a leading "V" becomes "v").
  std::optional<std::string> latest;
  // From the first such line holding "[sha256: ": 64 hexadecimal digits, in lower case.
  std::optional<std::string> sha256;
};

// Lines are read as the program always read them: at most 254 characters at a time, so a
// longer line continues as the next one.
VersionFile ReadVersionFile(std::string_view text);

// Byte-wise comparison (unsigned bytes, first difference decides, a proper prefix is
// smaller): "v1.0.10" is not newer than "v1.0.9".
bool IsNewerVersion(const std::string& latest, const std::string& own);

}  // namespace kv
