// Numbers typed on the command line. The C locale is in force in kvctl, so the decimal
// separator is always the full stop.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "cli/cli_common.h"

namespace kv::cli {
namespace {

// A number is written without spaces around it: " 7" is refused as "7 " is (strtol would skip
// the leading ones).
bool Unspaced(const std::string& text) {
  return !text.empty() && !std::isspace(static_cast<unsigned char>(text.front())) &&
         !std::isspace(static_cast<unsigned char>(text.back()));
}

}  // namespace

std::optional<int> ParseInt(const std::string& text, int low, int high) {
  if (!Unspaced(text)) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<double> ParseNumber(const std::string& text, double low, double high) {
  if (!Unspaced(text)) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseSlot(const std::string& text, int count) {
  std::optional<int> number = ParseInt(text, 1, count);
  if (!number) return std::nullopt;
  return *number - 1;
}

}  // namespace kv::cli
