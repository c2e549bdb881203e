// The numbered texts of the trip library and its sync (2470-2499, 2604).
// They are the one table's texts (link/string_table.h): looked up, translated and listed alike,
// their numbers named once, here.
#pragma once

#include <string>

namespace kv {

enum LibraryTextId : int {
  kTextAllInLibrary = 2470,
  kTextNotInLibrary = 2471,
  kTextNotALibrary = 2473,
  kTextNewerLibrary = 2474,
  kTextDamagedLibrary = 2475,
  kTextLibraryFailed = 2476,
  kTextLibraryReadOnly = 2478,
  kTextLibrarySound = 2479,
  kTextRecordsExpected = 2480,
  kTextSyncStopped = 2490,
  kTextNoLibraryAt = 2604,
};

// The text in the language in force. Naming this file's table through it keeps the table in
// every program that shows one of its texts.
std::string LibraryText(LibraryTextId id);

}  // namespace kv
