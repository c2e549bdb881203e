// printf-style formatting of exported text that ignores the user's locale: numbers always use
// the full stop as decimal separator, whatever locale the desktop program runs in. Supports
// the conversions the export formats use: %d %u %X (flag 0, width), %.Nf, %s, %c and %%.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kv {

class FormatArg {
 public:
  enum class Kind { Int, Double, Char, Text };
  FormatArg(int value) : kind_(Kind::Int), int_(value) {}
  FormatArg(unsigned value) : kind_(Kind::Int), int_(value) {}
  FormatArg(int64_t value) : kind_(Kind::Int), int_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(char value) : kind_(Kind::Char), int_(value) {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

  Kind kind() const { return kind_; }
  int64_t AsInt() const { return kind_ == Kind::Double ? static_cast<int64_t>(double_) : int_; }
  double AsDouble() const { return kind_ == Kind::Double ? double_ : static_cast<double>(int_); }
  std::string_view AsText() const { return text_; }

 private:
  Kind kind_;
  int64_t int_ = 0;
  double double_ = 0;
  std::string_view text_;
};

// Appends `format` with its conversions filled from `args` in order. A conversion without an
// argument is left out; %u and %X print the value's low 32 bits as unsigned.
void AppendFormat(std::string& out, std::string_view format, std::initializer_list<FormatArg> args);

inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  AppendFormat(out, format, args);
  return out;
}

}  // namespace kv
