// kvctl sync, library trips/export-<format>/stats: the trip library on this computer. Only
// sync talks to the unit.
#include <cstdio>
#include <iostream>

#include "cli/cli_common.h"
#include "library/library_export.h"
#include "library/library_sync.h"
#include "trips/trip_format.h"

namespace kv::cli {
namespace {

// Opens the library in force; tells why it cannot be used.
bool OpenLibrary(Library& library, Library::Check check) {
  LibraryFault fault;
  if (library.Open(LibraryPath(), check, &fault)) return true;
  std::cerr << LibraryFaultText(fault) << "\n";
  return false;
}

int LibraryFailure(const LibraryFault& fault) {
  std::cerr << LibraryFaultText(fault) << "\n";
  return kExitFailure;
}

int RunSync(const Invocation& in) {
  Library library;
  // The whole file is checked before the unit is asked for anything.
  if (!OpenLibrary(library, Library::Check::Full)) return kExitFailure;
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    SyncCounts counts;
    LibraryFault fault;
    if (!SyncLibrary(state, library, feedback, &counts, &fault)) {
      if (fault.kind != LibraryFault::None) feedback.ShowMessage(LibraryFaultText(fault));
      return false;
    }
    feedback.ShowMessage("new records: " + std::to_string(counts.newRecords) +
                         ", trips now: " + std::to_string(counts.trips));
    return true;
  });
}

// "YYYY-MM-DD" as yyyymmdd.
std::optional<int> ParseDate(const std::string& text) {
  int year = 0, month = 0, day = 0;
  char extra = 0;
  if (text.size() != 10 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &extra) != 3 || month < 1 ||
      month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  return year * 10000 + month * 100 + day;
}

int LocalDateOf(const Trip& trip) {
  const DateTimeParts& start = trip.startLocal;
  return (2000 + start.yearSince2000) * 10000 + start.month * 100 + start.day;
}

int RunTrips(const Invocation& in) {
  std::optional<int> from = 0, to = 99999999;
  if (auto text = in.Option("from")) from = ParseDate(*text);
  if (auto text = in.Option("to")) to = ParseDate(*text);
  if (!from || !to) return UsageError(in, "dates are written YYYY-MM-DD");
  Library library;
  if (!OpenLibrary(library, Library::Check::Quick)) return kExitFailure;
  std::vector<LibraryTrip> trips;
  LibraryFault fault;
  if (!ListTrips(library, &trips, &fault)) return LibraryFailure(fault);
  for (const LibraryTrip& entry : trips) {
    const int date = LocalDateOf(entry.trip);
    if (date < *from || date > *to) continue;
    std::cout << FormatTripLine(entry.number, entry.trip, entry.miles) << "\n";
  }
  return kExitOk;
}

int RunExport(const Invocation& in, LoggerFormat format) {
  std::vector<TripRange> ranges;
  for (size_t i = 0; i + 1 < in.args.size(); ++i) {
    auto range = ParseTripRange(in.args[i]);
    if (!range) return UsageError(in, "TRIP is a trip number N or a range N-M");
    ranges.push_back(*range);
  }
  const std::string path = in.args.back();
  Library library;
  if (!OpenLibrary(library, Library::Check::Quick)) return kExitFailure;
  std::vector<LibraryTrip> trips, chosen;
  LibraryFault fault;
  if (!ListTrips(library, &trips, &fault)) return LibraryFailure(fault);
  for (const TripRange& range : ranges) {
    if (range.last > trips.size()) {
      return UsageError(in, "the library holds " + std::to_string(trips.size()) + " trips");
    }
    chosen.insert(chosen.end(), trips.begin() + static_cast<long>(range.first - 1),
                  trips.begin() + static_cast<long>(range.last));
  }
  TerminalFeedback feedback;
  const bool saved = ExportLibraryTrips(library, chosen, format, SaveTo(path), feedback, &fault);
  if (fault.kind != LibraryFault::None) feedback.ShowMessage(LibraryFaultText(fault));
  return feedback.Finish(saved);
}

std::string DateText(uint32_t packed) {
  if (packed == 0) return "-";
  const DateTimeParts t = DecodeDateTime(packed);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", 2000 + t.yearSince2000,
                t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

int RunStats(const Invocation&) {
  Library library;
  if (!OpenLibrary(library, Library::Check::Quick)) return kExitFailure;
  LibraryStats stats;
  LibraryFault fault;
  if (!library.Stats(&stats, &fault)) return LibraryFailure(fault);
  std::cout << "file: " << library.Path() << "\n"
            << "units: " << stats.units << "\n"
            << "records: " << stats.records << "\n"
            << "trips: " << stats.trips << "\n"
            << "first: " << DateText(stats.firstTime) << "\n"
            << "last: " << DateText(stats.lastTime) << "\n"
            << "file size: " << stats.fileBytes << " bytes\n";
  return kExitOk;
}

void RegisterExport(const ExportFormat& format) {
  RegisterCommand({.words = {"library", std::string("export-") + format.key},
                   .arguments = "TRIP... FILE",
                   .summary = std::string("save trips of the library as ") + format.document,
                   .details = "TRIP is a number shown by 'kvctl library trips', or a range N-M.",
                   .minArgs = 2,
                   .maxArgs = 10000,
                   .run = [id = format.id](const Invocation& in) { return RunExport(in, id); },
                   .needsUnit = false});
}

bool RegisterCommands() {
  RegisterCommand({.words = {"sync"},
                   .summary = "add the unit's new logger records to the trip library",
                   .details =
                       "The library is $KVCONFIG_LIBRARY, else the setting 'library', else\n"
                       "$XDG_DATA_HOME/kvconfig/library.sqlite (~/.local/share/kvconfig/...).\n"
                       "Records already there are not added again; the library keeps them after\n"
                       "the unit's logger is erased.",
                   .run = RunSync});
  RegisterCommand(
      {.words = {"library", "trips"},
       .summary = "list the library's trips, one line each",
       .options = {{"from", "DATE", "only trips starting on or after DATE (YYYY-MM-DD)"},
                   {"to", "DATE", "only trips starting on or before DATE"}},
       .run = RunTrips,
       .needsUnit = false});
  for (const ExportFormat& format : ExportFormats()) RegisterExport(format);
  RegisterCommand({.words = {"library", "stats"},
                   .summary = "show the library's records, trips, dates and file size",
                   .run = RunStats,
                   .needsUnit = false});
  return true;
}

const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
