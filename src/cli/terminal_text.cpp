// Text from the unit printed on the terminal.
#include <cstdio>

#include "cli/cli_common.h"
#include "protocol/unit_text.h"

namespace kv::cli {

std::string TerminalText(const std::string& text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = NextUtf8Char(text, at);
    if (c.valid && !IsControlChar(c.codePoint)) {
      out.append(text, at, c.length);
    } else {
      // Each byte of the character, so that nothing is lost and nothing reaches the terminal.
      for (size_t k = 0; k < c.length; ++k) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<uint8_t>(text[at + k]));
        out += escape;
      }
    }
    at += c.length;
  }
  return out;
}

}  // namespace kv::cli
