#include "library/library_sync.h"

#include <vector>

#include "link/app_settings.h"
#include "link/string_table.h"
#include "protocol/memory.h"

namespace kv {
namespace {

bool UnitHasRecords(Library& library, uint32_t serial, bool* has, LibraryFault* fault) {
  SqliteStatement select = library.Db().Prepare("SELECT 1 FROM records WHERE serial = ?1 LIMIT 1");
  select.Bind(1, int64_t{serial});
  const int step = select.Step();
  if (step != SQLITE_ROW && step != SQLITE_DONE) return library.Fail(fault);
  *has = step == SQLITE_ROW;
  return true;
}

// Where reading the unit's logger starts: the chunk holding the last record the library knows
// of it, so that a logger that only grew costs its new records and one chunk; the start when the
// library knows none of it or the unit holds fewer (the logger was erased since).
bool FirstToRead(const DeviceState& state, Library& library, uint32_t* first, LibraryFault* fault) {
  int64_t known = 0;
  if (!library.KnownLoggerRecords(state.serialNumber, &known, fault)) return false;
  const uint32_t records = LoggerRecordsInImage(state);
  *first = known > 0 && known <= records ? LoggerChunkStart(static_cast<uint32_t>(known - 1)) : 0;
  return true;
}

const uint8_t* ImageFrom(const DeviceState& state, uint32_t first) {
  return state.loggerImage.data() + size_t{first} * kLoggerRecordSize;
}

}  // namespace

LibraryUnit LibraryUnitOf(const DeviceState& state) {
  LibraryUnit unit;
  unit.serial = state.serialNumber;
  unit.userName = UserNameText(state.userName);
  unit.timeZone = state.settings.timeZone;
  unit.distanceUnit = state.settings.distanceUnit;
  unit.logMinSpeed = state.settings.logMinSpeed;
  return unit;
}

bool SyncLibrary(DeviceState& state, Library& library, Feedback& feedback, SyncCounts* counts,
                 LibraryFault* fault) {
  *fault = LibraryFault{};
  *counts = SyncCounts{};
  const LibraryUnit unit = LibraryUnitOf(state);
  const uint32_t records = LoggerRecordsInImage(state);
  uint32_t first = 0;
  if (!FirstToRead(state, library, &first, fault)) return false;
  for (;;) {
    const bool whole = ReadLoggerRecords(state, first, records, feedback);
    // What was read before a failure or a stop is kept: the next sync goes on from there.
    const uint32_t read = LoggerRecordsReadFrom(state, first);
    if ((read > 0 || records == 0) &&
        !library.AddRecords(unit, ImageFrom(state, first), read, first, counts, fault)) {
      return false;
    }
    if (whole && counts->wholeNeeded) {
      first = 0;  // the logger was erased and written again since the last sync
      continue;
    }
    if (whole) return true;
    feedback.ShowMessage(FillText(LoadText(kTextSyncStopped), {GroupedNumber(counts->newRecords)}));
    return false;
  }
}

bool LibraryCoverageText(DeviceState& state, Library* library, Feedback& feedback,
                         std::string* text, LibraryFault* fault) {
  *fault = LibraryFault{};
  bool unitKnown = false;
  if (library && !UnitHasRecords(*library, state.serialNumber, &unitKnown, fault)) return false;
  int64_t missing = state.loggerRecordCount, present = 0;
  if (unitKnown && state.loggerRecordCount > 0) {
    const uint32_t records = LoggerRecordsInImage(state);
    uint32_t first = 0;
    if (!FirstToRead(state, *library, &first, fault)) return false;
    LoggerCoverage coverage;
    do {
      if (coverage.wholeNeeded) first = 0;
      if (!EnsureLoggerRecords(state, first, records, feedback)) return false;
      if (!library->CountMissing(state.serialNumber, ImageFrom(state, first), records - first,
                                 first, &coverage, fault)) {
        return false;
      }
    } while (coverage.wholeNeeded);
    // Records beyond what the image holds were not read, so they cannot be known to be kept.
    missing = coverage.missing + (state.loggerRecordCount - records);
    present = coverage.present;
  }
  *text = missing == 0 ? FillText(LoadText(kTextAllInLibrary), {GroupedNumber(present)})
                       : FillText(LoadText(kTextNotInLibrary), {GroupedNumber(missing)});
  return true;
}

std::string LibraryFaultText(const LibraryFault& fault) {
  int id = kTextLibraryFailed;
  if (fault.kind == LibraryFault::NotALibrary) id = kTextNotALibrary;
  if (fault.kind == LibraryFault::NewerVersion) id = kTextNewerLibrary;
  if (fault.kind == LibraryFault::Damaged) id = kTextDamagedLibrary;
  return LoadText(id) + fault.path + "\n" + fault.reason;
}

bool LibrarySyncEnabled() { return AppSetting(kSettingLibrarySync) != "0"; }

}  // namespace kv
