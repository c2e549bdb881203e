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
  if (state.loggerRecordCount > 0 && !EnsureLogger(state, feedback)) return false;
  return library.AddRecords(LibraryUnitOf(state), LoggerRecordsOf(state), counts, fault);
}

bool LibraryCoverageText(DeviceState& state, Library* library, Feedback& feedback,
                         std::string* text, LibraryFault* fault) {
  *fault = LibraryFault{};
  bool unitKnown = false;
  if (library && !UnitHasRecords(*library, state.serialNumber, &unitKnown, fault)) return false;
  int64_t missing = state.loggerRecordCount, present = 0;
  if (unitKnown && state.loggerRecordCount > 0) {
    if (!EnsureLogger(state, feedback)) return false;
    if (!library->CountMissing(state.serialNumber, LoggerRecordsOf(state), &missing, &present,
                               fault)) {
      return false;
    }
    // Records beyond what the image holds were not read, so they cannot be known to be kept.
    missing += state.loggerRecordCount - LoggerRecordsInImage(state);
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
