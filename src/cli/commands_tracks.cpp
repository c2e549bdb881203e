// kvctl active/plan export-raw, plan import-raw, active/plan delete, logger delete.
#include <filesystem>
#include <iostream>

#include "cli/cli_common.h"
#include "export/raw_file.h"
#include "library/library_sync.h"
#include "link/string_table.h"
#include "protocol/memory.h"

namespace kv::cli {
namespace {

// Both recorded and planned tracks have two slots, so N is 1 or 2 for each.
constexpr int kTrackSlots = 2;

// Reads the recorded or planned tracks and checks that track `slot` holds one, as the menus
// offer only tracks that are there.
bool EnsureTrack(DeviceState& state, bool planned, int slot, Feedback& feedback) {
  // Reads only the kind of track asked for: planned or recorded.
  if (!(planned ? EnsurePlanTracks(state, feedback) : EnsureActiveTracks(state, feedback))) {
    return false;
  }
  // An empty slot shows the no-data message and fails before any export or delete is attempted.
  if (BlockHoldsTrack(planned ? state.PlanBlock(slot) : state.ActiveBlock(slot))) return true;
  feedback.ShowMessage(LoadText(kTextNoData));
  return false;
}

// The slot and the output path are checked before connecting to the unit.
int ExportRaw(const Invocation& in, bool planned) {
  auto slot = ParseSlot(in.args[0], kTrackSlots);
  if (!slot) return UsageError(in, "N must be 1 or 2");
  const std::string path = in.args[1];
  if (auto status = CheckOutputArgument(in, path)) return *status;
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    return EnsureTrack(state, planned, *slot, feedback) &&
           ExportRawTrack(state, planned, *slot, path, feedback);
  });
}

int DeleteTrackCommand(const Invocation& in, bool planned) {
  auto slot = ParseSlot(in.args[0], kTrackSlots);
  if (!slot) return UsageError(in, "N must be 1 or 2");
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    return EnsureTrack(state, planned, *slot, feedback) &&
           DeleteTrack(state, *slot + (planned ? 2 : 0), feedback);
  });
}

int RunActiveExportRaw(const Invocation& in) { return ExportRaw(in, false); }
int RunPlanExportRaw(const Invocation& in) { return ExportRaw(in, true); }
int RunActiveDelete(const Invocation& in) { return DeleteTrackCommand(in, false); }
int RunPlanDelete(const Invocation& in) { return DeleteTrackCommand(in, true); }

int RunPlanImportRaw(const Invocation& in) {
  auto slot = ParseSlot(in.args[0], kTrackSlots);
  if (!slot) return UsageError(in, "N must be 1 or 2");
  const std::string path = in.args[1];
  // Only an empty path is refused here; LoadRawTrackFile checks the rest.
  if (path.empty()) return UsageError(in, "FILE must not be empty");
  // The file is read and checked before the unit is connected: a wrong file costs nothing.
  std::vector<uint8_t> block;
  TerminalFeedback check;
  // check.Finish(false) gives the failure exit status after any messages the load reported.
  if (!LoadRawTrackFile(path, &block, check)) return check.Finish(false);
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    return ImportRawBlock(state, *slot, block, feedback);
  });
}

// Tells, before the logger is erased, whether the library keeps every record of it. A library
// that cannot be used is reported and does not stop the erase the user asked for.
void TellLibraryCoverage(DeviceState& state, Feedback& feedback) {
  Library library;
  // Waits for another program are reported through the unit command's feedback.
  library.WaitWith(feedback);
  LibraryFault fault;
  // With no file, no open is tried, and LibraryCoverageText gets null in place of a library.
  const bool exists = std::filesystem::exists(LibraryPath());
  std::string text;
  // On either failure only a fault that has a kind is printed. The function then returns without
  // coverage text, and the erase goes on.
  if ((exists &&
       !library.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Read)) ||
      !LibraryCoverageText(state, exists ? &library : nullptr, feedback, &text, &fault)) {
    if (fault.kind != LibraryFault::None) std::cerr << LibraryFaultText(fault) << std::endl;
    return;
  }
  std::cout << text << std::endl;
}

int RunLoggerDelete(const Invocation& in) {
  return RunOnUnit(in, [](DeviceState& state, Feedback& feedback) {
    // Coverage is told only when the logger holds records. DeleteLogger runs whatever the coverage
    // step did.
    if (state.loggerRecordCount > 0) TellLibraryCoverage(state, feedback);
    return DeleteLogger(state, feedback);
  });
}

bool RegisterCommands() {
  RegisterCommand({.words = {"active", "export-raw"},
                   .arguments = "N FILE",
                   .summary = "save recorded track N (1-2) as a raw 16384-byte file",
                   .minArgs = 2,
                   .maxArgs = 2,
                   .run = RunActiveExportRaw});
  RegisterCommand({.words = {"active", "delete"},
                   .arguments = "N",
                   .summary = "delete recorded track N (1-2) on the unit",
                   .minArgs = 1,
                   .maxArgs = 1,
                   .run = RunActiveDelete});
  RegisterCommand({.words = {"plan", "export-raw"},
                   .arguments = "N FILE",
                   .summary = "save planned track N (1-2) as a raw 16384-byte file",
                   .minArgs = 2,
                   .maxArgs = 2,
                   .run = RunPlanExportRaw});
  RegisterCommand({.words = {"plan", "import-raw"},
                   .arguments = "N FILE",
                   .summary = "write a raw track file into planned track N (1-2)",
                   .minArgs = 2,
                   .maxArgs = 2,
                   .run = RunPlanImportRaw});
  RegisterCommand({.words = {"plan", "delete"},
                   .arguments = "N",
                   .summary = "delete planned track N (1-2) on the unit",
                   .minArgs = 1,
                   .maxArgs = 1,
                   .run = RunPlanDelete});
  RegisterCommand({.words = {"logger", "delete"},
                   .summary = "erase the unit's data logger",
                   .run = RunLoggerDelete});
  return true;
}

const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
