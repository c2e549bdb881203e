/*
 * Formats text printf-style in one pass over the format: literal runs are copied, and each % spec
 * is parsed into a Conversion and filled from the next FormatArg. Numbers go through
 * std::to_chars, so no locale changes them. AppendConversion turns one argument into characters,
 * and AppendPadded then applies the width and the zero padding.
 */
#include "export/text_format.h"

#include <charconv>

namespace kv {
namespace {

// A precision of -1 means none was given, and 0 in `conversion` means the spec had no conversion
// letter.
struct Conversion {
  bool zeroPad = false;
  int width = 0;
  int precision = -1;
  char conversion = 0;
};

void AppendPadded(std::string& out, std::string_view digits, const Conversion& conv) {
  // For "-42" with width 5, padding is 2: zero padding gives "-0042", otherwise "  -42".
  int padding = conv.width - static_cast<int>(digits.size());
  if (padding <= 0) {
    out.append(digits);
  } else if (conv.zeroPad) {
    // Zeros go after the sign.
    size_t sign = !digits.empty() && digits[0] == '-' ? 1 : 0;
    out.append(digits.substr(0, sign));
    out.append(static_cast<size_t>(padding), '0');
    out.append(digits.substr(sign));
  } else {
    out.append(static_cast<size_t>(padding), ' ');
    out.append(digits);
  }
}

void AppendConversion(std::string& out, const Conversion& conv, const FormatArg& arg) {
  char buffer[400];
  char* end = buffer;
  switch (conv.conversion) {
    case 'd':
      end = std::to_chars(buffer, buffer + sizeof buffer, arg.AsInt()).ptr;
      break;
    case 'u':
      // Negative values wrap: -1 prints 4294967295.
      end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint32_t>(arg.AsInt())).ptr;
      break;
    case 'X': {
      end =
          std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint32_t>(arg.AsInt()), 16).ptr;
      for (char* p = buffer; p != end; ++p) {
        // to_chars writes lowercase hex digits, which are uppercased in place, so 255 gives "FF".
        if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
      }
      break;
    }
    case 'f': {
      double value = arg.AsDouble();
      // When no precision is given, 6 digits are used, as printf does.
      int precision = conv.precision < 0 ? 6 : conv.precision;
      end =
          std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision)
              .ptr;
      break;
    }
    case 'c':
      buffer[0] = static_cast<char>(arg.AsInt());
      end = buffer + 1;
      break;
    case 's':
      // Text is padded to the width, but its precision is ignored.
      AppendPadded(out, arg.AsText(), conv);
      return;
    default:
      // An unknown letter appends nothing, yet its argument is still used up.
      return;
  }
  AppendPadded(out, std::string_view(buffer, static_cast<size_t>(end - buffer)), conv);
}

}  // namespace

void AppendFormat(std::string& out, std::string_view format,
                  std::initializer_list<FormatArg> args) {
  const FormatArg* next = args.begin();
  size_t i = 0;
  while (i < format.size()) {
    size_t percent = format.find('%', i);
    if (percent == std::string_view::npos) {
      out.append(format.substr(i));
      return;
    }
    out.append(format.substr(i, percent - i));
    i = percent + 1;
    // "%%" uses up no argument.
    if (i < format.size() && format[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    Conversion conv;
    // Only a leading 0 is a flag: "%05d" is zero-padded to width 5, while "%50d" is width 50 with
    // no zero padding.
    if (i < format.size() && format[i] == '0') {
      conv.zeroPad = true;
      ++i;
    }
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      conv.width = conv.width * 10 + (format[i++] - '0');
    }
    if (i < format.size() && format[i] == '.') {
      conv.precision = 0;
      ++i;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        conv.precision = conv.precision * 10 + (format[i++] - '0');
      }
    }
    if (i < format.size() && format[i] == 'l') ++i;  // %ls: texts are UTF-8 here
    // A format that ends inside a spec drops that spec.
    if (i >= format.size()) return;
    conv.conversion = format[i++];
    // Arguments are taken in order, and any left over are ignored.
    if (next != args.end()) AppendConversion(out, conv, *next++);
  }
}

}  // namespace kv
