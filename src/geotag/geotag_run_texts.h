// What a geotagging run says about its writing and its journal, in the language in force
// (numbered texts 2700-2749): the dry run's closing line, the journal's runs and sizes, the
// runs it dropped, and why a file was not written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kv {

enum GeotagRunTextId : int {
  kTextWouldTagOne = 2700,
  kTextWouldTagMany = 2701,
  kTextNotRegularFile = 2702,
  kTextChangedWhileTagged = 2703,
  kTextJournalBusy = 2704,
  kTextRunAlreadyUndone = 2705,
  kTextNoSuchRun = 2706,
  kTextUnreadableJournalLine = 2707,
  kTextRunDropped = 2708,
  kTextJournalTotal = 2710,
  kTextJournalUnusable = 2711,
};

// "Would tag 1 photo, 3 would stay untagged.": the dry run's last line.
std::string DryRunSummaryText(size_t tagged, size_t untagged);
// "12.3 MB" (MB of 1,048,576 bytes, as the setting geotag_journal_mb counts). Sizes read alike in
// every language, so they are no numbered text.
std::string MegabytesText(uint64_t bytes);       // to a tenth
std::string WholeMegabytesText(uint64_t bytes);  // whole

}  // namespace kv
