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

enum class SyncOutcome {
  Synced,           // the library holds every record the unit reported
  UnitNotReported,  // the unit did not report its information on this connection: nothing written
  LoggerUnread,     // the unit failed while its logger was read: what was read is kept
  Stopped,          // the user stopped the read, or a wait for another program
  LibraryFailed,    // the library could not be read or written (`fault`)
};

struct SyncResult {
  SyncOutcome outcome = SyncOutcome::Synced;
  SyncCounts counts;  // of the records added, also when the read ended early
  LibraryFault fault;
};

// Reads the part of the unit's logger that the library lacks and adds it; when that part does
// not continue the logger the library knows (erased since), reads the logger whole and adds
// it. Needs the unit's information as reported on this connection: a serial number or a
// record count left from another connection is never taken for this unit's.
SyncResult SyncLibrary(DeviceState& state, Library& library, Feedback& feedback);

// The one message of each outcome: the counts of a sync, the connect failure's message, the
// records kept of a sync that ended early, the library's fault.
std::string SyncResultText(const SyncResult& result);

// "All 12,345 records are in the library" or "N records are not in the library yet", for the
// logger of the connected unit. The logger is read only when the library holds records of this
// unit; otherwise none of the unit's records can be there. A null `library` (no library file
// yet) holds none. False when the unit did not report its information on this connection or
// the logger cannot be read (the message shown), or the library fails (`fault` set).
bool LibraryCoverageText(DeviceState& state, Library* library, Feedback& feedback,
                         std::string* text, LibraryFault* fault);

// The message for a library that cannot be used: the text naming the file, and the reason on
// the next line.
std::string LibraryFaultText(const LibraryFault& fault);

// Whether the desktop program syncs after each connect that reads the logger (setting
// "library_sync", on unless "0").
bool LibrarySyncEnabled();

}  // namespace kv
