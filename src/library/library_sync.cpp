#include "library/library_sync.h"

#include <vector>

#include "library/library_settings.h"
#include "library/library_texts.h"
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

// The records of the logger image from index `first` on, `count` of them.
LoggerPart PartOf(const DeviceState& state, uint32_t first, uint32_t count) {
  // The image holds the records as the unit wrote them: LoggerRecord is their byte layout.
  const auto* records = reinterpret_cast<const LoggerRecord*>(state.loggerImage.data());
  return LoggerPart(std::span(records + first, count), first);
}

SyncOutcome LibraryFailure(const LibraryFault& fault) {
  // A wait for another program cut short by the user is a stop, not a fault.
  return fault.kind == LibraryFault::None ? SyncOutcome::Stopped : SyncOutcome::LibraryFailed;
}

// Reads the logger from index `first` on and adds the records read, also when the read ends
// early: the next sync goes on from there.
SyncOutcome ReadAndAdd(DeviceState& state, Library& library, uint32_t first, Feedback& feedback,
                       SyncResult* result) {
  const uint32_t records = LoggerRecordsInImage(state);
  const bool whole = ReadLoggerRecords(state, first, records, feedback);
  const uint32_t read = LoggerRecordsReadFrom(state, first);
  if ((read > 0 || records == 0) &&
      !library.AddRecords(LibraryUnitOf(state), PartOf(state, first, read), &result->counts,
                          &result->fault)) {
    return LibraryFailure(result->fault);
  }
  if (whole) return SyncOutcome::Synced;
  return feedback.Cancelled() ? SyncOutcome::Stopped : SyncOutcome::LoggerUnread;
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

SyncResult SyncLibrary(DeviceState& state, Library& library, Feedback& feedback) {
  SyncResult result;
  if (!state.reported.info) {
    result.outcome = SyncOutcome::UnitNotReported;
    return result;
  }
  uint32_t first = 0;
  if (!FirstToRead(state, library, &first, &result.fault)) {
    result.outcome = LibraryFailure(result.fault);
    return result;
  }
  result.outcome = ReadAndAdd(state, library, first, feedback, &result);
  if (result.outcome == SyncOutcome::Synced && result.counts.wholeNeeded) {
    // The logger was erased and written again since the last sync: read whole, it tells.
    result.outcome = ReadAndAdd(state, library, 0, feedback, &result);
  }
  return result;
}

std::string SyncResultText(const SyncResult& result) {
  switch (result.outcome) {
    case SyncOutcome::Synced:
      return "new records: " + std::to_string(result.counts.newRecords) +
             ", trips now: " + std::to_string(result.counts.trips);
    case SyncOutcome::UnitNotReported:
      return LoadText(kTextFailConnect);
    case SyncOutcome::LoggerUnread:
    case SyncOutcome::Stopped:
      return FillText(LibraryText(kTextSyncStopped), {GroupedNumber(result.counts.newRecords)});
    case SyncOutcome::LibraryFailed:
      return LibraryFaultText(result.fault);
  }
  return "";
}

bool LibraryCoverageText(DeviceState& state, Library* library, Feedback& feedback,
                         std::string* text, LibraryFault* fault) {
  *fault = LibraryFault{};
  if (!state.reported.info) {
    feedback.ShowMessage(LoadText(kTextFailConnect));
    return false;
  }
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
      if (!library->CountMissing(state.serialNumber, PartOf(state, first, records - first),
                                 &coverage, fault)) {
        return false;
      }
    } while (coverage.wholeNeeded);
    // Records beyond what the image holds were not read, so they cannot be known to be kept.
    missing = coverage.missing + (state.loggerRecordCount - records);
    present = coverage.present;
  }
  *text = missing == 0 ? FillText(LibraryText(kTextAllInLibrary), {GroupedNumber(present)})
                       : FillText(LibraryText(kTextNotInLibrary), {GroupedNumber(missing)});
  return true;
}

std::string LibraryFaultText(const LibraryFault& fault) {
  LibraryTextId id = kTextLibraryFailed;
  if (fault.kind == LibraryFault::NotALibrary) id = kTextNotALibrary;
  if (fault.kind == LibraryFault::NewerVersion) id = kTextNewerLibrary;
  if (fault.kind == LibraryFault::Damaged) id = kTextDamagedLibrary;
  return LibraryText(id) + fault.path + "\n" + fault.reason;
}

bool LibrarySyncEnabled() { return LibrarySetting(kSettingLibrarySync) != "0"; }

}  // namespace kv
