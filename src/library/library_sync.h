// Bringing the library up to date from a connected unit, and telling how much of the unit's
// logger the library already holds.
#pragma once

#include <string>

#include "library/library.h"
#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

// The unit of `state` as the library keeps it.
LibraryUnit LibraryUnitOf(const DeviceState& state);

// Reads the logger when it is not read yet ("Debug Msg: Fail to get data." when that fails)
// and adds its new records. False with `fault` set (kind None when the unit failed).
bool SyncLibrary(DeviceState& state, Library& library, Feedback& feedback, SyncCounts* counts,
                 LibraryFault* fault);

// "All 12,345 records are in the library" or "N records are not in the library yet", for the
// logger of the connected unit. The logger is read only when the library holds records of this
// unit; otherwise none of the unit's records can be there. A null `library` (no library file
// yet) holds none. False when the logger cannot be read (the message shown) or the library
// fails (`fault` set).
bool LibraryCoverageText(DeviceState& state, Library* library, Feedback& feedback,
                         std::string* text, LibraryFault* fault);

// The message for a library that cannot be used: the text naming the file, and the reason on
// the next line.
std::string LibraryFaultText(const LibraryFault& fault);

// Whether the desktop program syncs after each connect that reads the logger (setting
// "library_sync", on unless "0").
bool LibrarySyncEnabled();

}  // namespace kv
