// Building exported text: lines are collected in memory and handed to the output stream in
// blocks, so a writer never holds more than one block of a large document.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "export/text_format.h"

namespace kv {

// KML fragments: a line feed, `indent` spaces, then the text.
inline void AppendKmlLine(std::string& out, int indent, std::string_view text) {
  out += '\n';
  out.append(static_cast<size_t>(indent), ' ');
  out.append(text);
}
inline void AppendKmlLine(std::string& out, int indent, std::string_view format,
                          std::initializer_list<FormatArg> args) {
  out += '\n';
  out.append(static_cast<size_t>(indent), ' ');
  AppendFormat(out, format, args);
}

class TextOutput {
 public:
  explicit TextOutput(std::ostream& out) : out_(out) { text_.reserve(kBlockSize + 4096); }
  ~TextOutput() { Flush(); }
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  // The text still to be written; writers append to it.
  std::string& text() { return text_; }
  void Append(std::string_view text) { text_.append(text); }
  void Append(std::string_view format, std::initializer_list<FormatArg> args) {
    AppendFormat(text_, format, args);
  }
  void KmlLine(int indent, std::string_view text) { AppendKmlLine(text_, indent, text); }
  void KmlLine(int indent, std::string_view format, std::initializer_list<FormatArg> args) {
    AppendKmlLine(text_, indent, format, args);
  }
  // Writes the collected text once a block is full.
  void Checkpoint() {
    if (text_.size() >= kBlockSize) Flush();
  }
  void Flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

 private:
  static constexpr size_t kBlockSize = 64 * 1024;
  std::ostream& out_;
  std::string text_;
};

// Appends `text` with the XML markup characters replaced by entities, and every character XML
// 1.0 forbids (most controls, U+FFFE, U+FFFF, bytes that are not UTF-8) by U+FFFD.
void AppendXmlEscaped(std::string& out, std::string_view text);
std::string XmlEscaped(std::string_view text);

// Progress of a record-by-record export, as a percentage.
using ProgressFn = std::function<void(int percent)>;

// After record i: every 100th record moves the bar to i x 100 / count.
inline void ReportRecordProgress(size_t i, size_t count, const ProgressFn& progress) {
  if (progress && i % 100 == 0) progress(static_cast<int>(i * 100 / count));
}

}  // namespace kv
