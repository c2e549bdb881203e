// What a geotagging run says about its writing and its journal, in the language in force
// (numbered texts 2700-2749): the dry run's closing line, the journal's runs and sizes, the
// runs it dropped, and why a file was not written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kv {

// "Would tag 1 photo, 3 would stay untagged.": the dry run's last line.
std::string DryRunSummaryText(size_t tagged, size_t untagged);
// "12.3 MB" (MB of 1,048,576 bytes, as the setting geotag_journal_mb counts). Sizes read alike in
// every language, so they are no numbered text.
std::string MegabytesText(uint64_t bytes);       // to a tenth
std::string WholeMegabytesText(uint64_t bytes);  // whole

}  // namespace kv
