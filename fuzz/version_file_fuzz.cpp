// Any text as the update server's version file: the reader never faults, the version it takes
// is short and within one line, the digest is 64 lower-case hexadecimal digits, and the version
// comparison is a strict order.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/version_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kv::VersionFile file = kv::ReadVersionFile(text);
  if (file.latest) {
    const std::string& latest = *file.latest;
    if (latest.size() > 31 || latest.find_first_of("\n]") != std::string::npos) std::abort();
    if (!latest.empty() && latest[0] == 'V') std::abort();
    if (kv::IsNewerVersion(latest, latest)) std::abort();
    const std::string own(text.substr(0, std::min<size_t>(size, 12)));
    if (kv::IsNewerVersion(latest, own) && kv::IsNewerVersion(own, latest)) std::abort();
  }
  if (file.sha256) {
    if (file.sha256->size() != 64) std::abort();
    for (char c : *file.sha256) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) ||
          std::isupper(static_cast<unsigned char>(c))) {
        std::abort();
      }
    }
  }
  return 0;
}
