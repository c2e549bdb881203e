// Any bytes as text from the unit or a file: walking it takes every byte exactly once, the XML
// writer makes of it UTF-8 holding only what XML 1.0 allows, and a name field, whatever its 16
// bytes, reads as well-formed UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "export/text_output.h"
#include "protocol/messages.h"
#include "protocol/unit_text.h"

namespace {

bool WellFormed(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const kv::Utf8Char c = kv::NextUtf8Char(text, at);
    if (!c.valid) return false;
    at += c.length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (size_t at = 0; at < size;) {
    const kv::Utf8Char c = kv::NextUtf8Char(text, at);
    if (c.length == 0 || c.length > 4 || at + c.length > size) std::abort();
    at += c.length;
  }

  const std::string xml = kv::XmlEscaped(text);
  for (size_t at = 0; at < xml.size();) {
    const kv::Utf8Char c = kv::NextUtf8Char(xml, at);
    const uint32_t cp = c.codePoint;
    const bool allowed = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                         (cp >= 0xE000 && cp <= 0xFFFD) || cp >= 0x10000;
    if (!c.valid || !allowed || cp == '<' || cp == '>' || cp == '"') std::abort();
    at += c.length;
  }

  kv::UserNameField field{};
  std::copy_n(data, std::min(size, field.size()), field.begin());
  if (!WellFormed(kv::UserNameText(field))) std::abort();
  if (!WellFormed(kv::UserNameText(kv::UserNameFromText(std::string(text))))) std::abort();
  return 0;
}
