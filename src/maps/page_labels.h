// The texts the map pages show of their own (captions, hints, notes, tooltips), translated
// when they are sent, so the pages read in the chosen language. The pages keep the English
// texts as their defaults.
#pragma once

#include <string>
#include <vector>

#include "maps/page_statements.h"

namespace kv {

// Every page text by its key, in the language in force.
std::vector<PageLabel> PageLabels();

// The page language tag of the language in force: "en", "zh-CN", "zh-TW" or "ja".
std::string PageLanguageTag();

// PageLabelsStatement of the two above.
std::string CurrentPageLabelsStatement();

}  // namespace kv
