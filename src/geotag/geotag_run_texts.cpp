#include "geotag/geotag_run_texts.h"

#include <cstdio>

#include "link/string_table.h"

namespace kv {

std::string DryRunSummaryText(size_t tagged, size_t untagged) {
  // English counts "1 photo" apart; the other languages use one form for both.
  return FillText(LoadText(tagged == 1 ? kTextWouldTagOne : kTextWouldTagMany),
                  {std::to_string(tagged), std::to_string(untagged)});
}

std::string MegabytesText(uint64_t bytes) {
  char number[32];
  std::snprintf(number, sizeof number, "%.1f", static_cast<double>(bytes) / (1 << 20));
  return std::string(number) + " MB";
}

std::string WholeMegabytesText(uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace kv
