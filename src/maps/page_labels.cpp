#include "maps/page_labels.h"

#include <iterator>

#include "link/string_table.h"

namespace kv {
namespace {

struct LabelText {
  const char* key;  // as the pages' markup (data-label) and scripts (KvPage.text) name it
  int id;           // its string-table number
};

// Keys shared by several pages (points, length, start) carry one text everywhere.
constexpr LabelText kLabelTexts[] = {
    {"distance", 1101},
    {"km", 1113},
    {"mi", 1114},
    {"tileFailed", 2200},
    {"failed", 2201},
    {"noAnswer", 2202},
    {"notReachable", 2203},
    {"badAnswer", 2204},
    {"placeNotFound", 2205},
    {"noRouteFound", 2206},
    {"enterBothPoints", 2207},
    {"elevationFailed", 2208},
    {"noValidPosition", 2209},
    {"search", 2210},
    {"directions", 2211},
    {"pathSearch", 2212},
    {"zoomIn", 2213},
    {"zoomOut", 2214},
    {"searchPlaceholder", 2215},
    {"endPlaceholder", 2216},
    {"point", 2217},
    {"placeHint", 2218},
    {"points", 2219},
    {"length", 2220},
    {"largestDeviation", 2221},
    {"route", 2222},
    {"followPaths", 2223},
    {"walkingTime", 2224},
    {"arrival", 2225},
    {"addPointsHint", 2226},
    {"trail", 2227},
    {"duration", 2228},
    {"end", 2229},
    {"track", 2230},
    {"colours", 2231},
    {"start", 2372},
    {"ascent", 2375},
};

}  // namespace

std::vector<PageLabel> PageLabels() {
  std::vector<PageLabel> labels;
  labels.reserve(std::size(kLabelTexts));
  for (const LabelText& label : kLabelTexts) labels.push_back({label.key, LoadText(label.id)});
  return labels;
}

std::string PageLanguageTag() {
  const std::string code = LoadText(kTextLanguageCode);
  if (code == "CHS") return "zh-CN";
  if (code == "CHT") return "zh-TW";
  if (code == "JPN") return "ja";
  return "en";
}

std::string CurrentPageLabelsStatement() {
  return PageLabelsStatement(PageLabels(), PageLanguageTag());
}

}  // namespace kv
