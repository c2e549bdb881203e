/*
 * Decodes UTF-8 one character at a time and encodes code points back into it. NextUtf8Char is the
 * single decoder: it returns a code point, a byte length and a validity flag. IsPrintableText and
 * EscapedText both walk the text by the length it returns and judge each character with
 * IsControlChar. Because an undecodable byte always comes back with length 1, a walk never stalls
 * and never skips past good bytes that follow a bad one.
 */
#include "protocol/unit_text.h"

#include <cstdio>

namespace kv {

Utf8Char NextUtf8Char(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  // A byte below 0x80 is a whole ASCII character and its own code point.
  if (lead < 0x80) return {lead, 1, true};
  size_t extra;
  uint32_t codePoint;
  uint32_t smallest;
  // The lead byte's high bits give the number of continuation bytes and the smallest value that
  // length may carry. For example, C0 80 decodes to 0, which is below 0x80, so that overlong form
  // is rejected further down.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, codePoint = lead & 0x1Fu, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, codePoint = lead & 0x0Fu, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, codePoint = lead & 0x07u, smallest = 0x10000;
  } else {
    return {lead, 1, false};
  }
  // The continuation bytes sit at at+1 through at+extra, so they must all lie before text.size().
  // A lone C3 at the end gives 0 + 1 >= 1 and is cut short.
  if (at + extra >= text.size()) return {lead, 1, false};  // cut short
  for (size_t k = 1; k <= extra; ++k) {
    // Only the lead byte is consumed, so the byte that broke the sequence is looked at again as a
    // start of its own.
    if ((byte(at + k) & 0xC0) != 0x80) return {lead, 1, false};
    // Each continuation byte adds six bits. For C3 A9 this gives (0x03 << 6) | 0x29 = 0xE9.
    codePoint = (codePoint << 6) | (byte(at + k) & 0x3Fu);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) return {lead, 1, false};
  return {codePoint, extra + 1, true};
}

// The size of the code point picks one to four bytes. For example, 0xE9 is below 0x800 and is
// written as C3 A9.
void AppendUtf8(std::string& out, uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool IsControlChar(uint32_t codePoint) {
  // Covers C0 (below 0x20), DEL (0x7F) and C1 (0x80 to 0x9F).
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

bool IsPrintableText(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = NextUtf8Char(text, at);
    if (!c.valid || IsControlChar(c.codePoint)) return false;
    at += c.length;
  }
  return true;
}

std::string EscapedText(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = NextUtf8Char(text, at);
    if (c.valid && !IsControlChar(c.codePoint)) {
      out.append(text, at, c.length);
    } else {
      // A valid control character has all of its bytes escaped, so U+0085 becomes \xC2\x85. A bad
      // byte has length 1 and gives a single \xNN.
      for (size_t k = 0; k < c.length; ++k) {
        char escape[8];
        // Eight bytes hold the four characters of \xNN and the terminating NUL.
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<uint8_t>(text[at + k]));
        out += escape;
      }
    }
    at += c.length;
  }
  return out;
}

}  // namespace kv
