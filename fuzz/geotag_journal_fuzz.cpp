// The geotagging journal's lines, as a crash, a full disk or a hand may leave them: nothing may
// crash or throw, and a line read must be written back as a line that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "geotag/geotag_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    kv::JournalEntry entry;
    if (kv::ParseJournalLine(text.substr(start, end - start), &entry)) {
      kv::JournalEntry again;
      if (!kv::ParseJournalLine(kv::JournalLine(entry), &again) || !(again == entry)) std::abort();
    }
    start = end + 1;
  }
  return 0;
}
