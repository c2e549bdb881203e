/*
 * Escapes text for XML by walking it one UTF-8 character at a time. The five markup characters
 * become entities, and invalid sequences or characters outside XML 1.0's set become the
 * replacement character. XmlEscaped wraps this to return a new string.
 */
#include "export/text_output.h"

#include "protocol/unit_text.h"

namespace kv {
namespace {

// The characters XML 1.0 allows in a document.
bool IsXmlChar(uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

void AppendXmlEscaped(std::string& out, std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = NextUtf8Char(text, at);
    if (!c.valid || !IsXmlChar(c.codePoint)) {
      // The unit's text may hold what XML cannot: the document stays well-formed.
      AppendUtf8(out, kReplacementChar);
    } else {
      switch (c.codePoint) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\'':
          out += "&apos;";
          break;
        default:
          // Any other valid character is copied as its own bytes, c.length of them.
          out.append(text.substr(at, c.length));
      }
    }
    // The position moves on by the length NextUtf8Char reported, for replaced characters as well.
    at += c.length;
  }
}

std::string XmlEscaped(std::string_view text) {
  std::string out;
  AppendXmlEscaped(out, text);
  return out;
}

}  // namespace kv
