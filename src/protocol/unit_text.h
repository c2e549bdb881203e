// Text that came from the unit, a file or the user, walked one character at a time. Nothing
// checks such text before it arrives: it may hold control characters, bytes that are not
// UTF-8, or halves of UTF-16 surrogate pairs. These helpers let each writer decide what to
// do with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

inline constexpr uint32_t kReplacementChar = 0xFFFD;

// One character of UTF-8 text: its code point and byte length. A byte that does not start a
// well-formed sequence (a stray continuation byte, an overlong form, a surrogate, a value
// beyond U+10FFFF, a sequence cut short) is taken alone with `valid` false.
struct Utf8Char {
  uint32_t codePoint = 0;
  size_t length = 1;
  bool valid = false;
};
Utf8Char NextUtf8Char(std::string_view text, size_t at);

// Appends the UTF-8 bytes of `codePoint`.
void AppendUtf8(std::string& out, uint32_t codePoint);

// C0 controls, DEL and C1 controls: the characters that steer a terminal.
bool IsControlChar(uint32_t codePoint);

// True when `text` is well-formed UTF-8 without control characters.
bool IsPrintableText(std::string_view text);

// `text` as it may be shown on a terminal or in a dialog: each byte of a control character
// or of anything that is not UTF-8 written as \xNN, so that nothing is lost and nothing the
// text holds can steer what shows it.
std::string EscapedText(std::string_view text);

}  // namespace kv
