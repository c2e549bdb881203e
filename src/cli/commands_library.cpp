// kvctl sync, library trips/export-<format>/stats/check: the trip library on this computer.
// Only sync talks to the unit, and only sync writes the library.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/cli_common.h"
#include "library/library_export.h"
#include "library/library_sync.h"
#include "library/library_texts.h"
#include "link/string_table.h"
#include "trips/trip_format.h"

namespace kv::cli {
namespace {

// Tells why the library failed, or the stop signal that cut a wait for another program
// short; returns the exit status.
int LibraryFailure(const LibraryFault& fault) {
  if (fault.kind != LibraryFault::None) std::cerr << LibraryFaultText(fault) << "\n";
  if (const int signo = StopSignal(); signo != 0) {
    std::cerr << "kvctl: stopped by " << StopSignalName(signo) << "\n";
    return 128 + signo;
  }
  return kExitFailure;
}

// The library in force, opened with a wait for another program that a stop signal ends.
struct OpenedLibrary {
  TerminalFeedback waiting;
  Library library;
  LibraryFault fault;

  bool Open(Library::Check check, Library::Access access) {
    library.WaitWith(waiting);
    return library.Open(LibraryPath(), check, &fault, access);
  }
};

int RunSync(const Invocation& in) {
  OpenedLibrary opened;
  Library& library = opened.library;
  // The whole file is checked before the unit is asked for anything.
  if (!opened.Open(Library::Check::Full, Library::Access::Write)) {
    return LibraryFailure(opened.fault);
  }
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    const SyncResult result = SyncLibrary(state, library, feedback);
    feedback.ShowMessage(SyncResultText(result));
    return result.outcome == SyncOutcome::Synced;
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
  OpenedLibrary opened;
  std::vector<LibraryTrip> trips;
  if (!opened.Open(Library::Check::Quick, Library::Access::Read) ||
      !ListTrips(opened.library, &trips, &opened.fault)) {
    return LibraryFailure(opened.fault);
  }
  for (const LibraryTrip& entry : trips) {
    const int date = LocalDateOf(entry.trip);
    if (date < *from || date > *to) continue;
    std::cout << FormatTripLine(entry.number, entry.trip, entry.miles) << "\n";
  }
  return kExitOk;
}

// A name made of digits and dashes only ("2", "1-3"): what a trip is written as.
bool ReadsAsTrip(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }) &&
         std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) || c == '-'; });
}

int RunExport(const Invocation& in, LoggerFormat format) {
  std::vector<std::string> tripArgs = in.args;
  std::string path;
  if (auto output = in.Option("output")) {
    path = *output;
  } else {
    if (tripArgs.size() < 2) return UsageError(in, "give TRIP... FILE, or TRIP... --output FILE");
    path = tripArgs.back();
    tripArgs.pop_back();
    // "export-csv 1 2" meant trips 1 and 2 far more often than a file named "2".
    if (ReadsAsTrip(path)) {
      return UsageError(in, "'" + path + "' reads as a trip, not a file: write it as ./" + path +
                                " or give it with --output");
    }
  }
  std::vector<TripRange> ranges;
  for (const std::string& arg : tripArgs) {
    auto range = ParseTripRange(arg);
    if (!range) return UsageError(in, "TRIP is a trip number N or a range N-M");
    ranges.push_back(*range);
  }
  if (auto status = CheckOutputArgument(in, path)) return *status;
  OpenedLibrary opened;
  Library& library = opened.library;
  LibraryFault& fault = opened.fault;
  std::vector<LibraryTrip> trips, chosen;
  if (!opened.Open(Library::Check::Quick, Library::Access::Read) ||
      !ListTrips(library, &trips, &fault)) {
    return LibraryFailure(fault);
  }
  // Each trip once, in the order first given.
  std::vector<bool> taken(trips.size(), false);
  for (const TripRange& range : ranges) {
    if (range.last > trips.size()) {
      return UsageError(in, "the library holds " + std::to_string(trips.size()) + " trips");
    }
    for (size_t number = range.first; number <= range.last; ++number) {
      if (taken[number - 1]) continue;
      taken[number - 1] = true;
      chosen.push_back(trips[number - 1]);
    }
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
  OpenedLibrary opened;
  Library& library = opened.library;
  LibraryStats stats;
  if (!opened.Open(Library::Check::Quick, Library::Access::Read) ||
      !library.Stats(&stats, &opened.fault)) {
    return LibraryFailure(opened.fault);
  }
  std::cout << "file: " << library.Path() << "\n"
            << "units: " << stats.units << "\n"
            << "records: " << stats.records << "\n"
            << "trips: " << stats.trips << "\n"
            << "first: " << DateText(stats.firstTime) << "\n"
            << "last: " << DateText(stats.lastTime) << "\n"
            << "file size: " << stats.fileBytes << " bytes\n";
  return kExitOk;
}

int RunCheck(const Invocation&) {
  // A reader takes a missing file for an empty library; a check is asked of a file, and a
  // library on a disk that is not there is not sound.
  const std::string path = LibraryPath();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    std::cerr << FillText(LibraryText(kTextNoLibraryAt), {path}) << "\n"
              << std::strerror(errno) << "\n";
    return kExitFailure;
  }
  OpenedLibrary opened;
  if (!opened.Open(Library::Check::Quick, Library::Access::Read) ||
      !opened.library.CheckWhole(&opened.fault)) {
    return LibraryFailure(opened.fault);
  }
  std::cout << LibraryText(kTextLibrarySound) << opened.library.Path() << "\n";
  return kExitOk;
}

void RegisterExport(const ExportFormat& format) {
  RegisterCommand(
      {.words = {"library", std::string("export-") + format.key},
       .arguments = "TRIP... FILE",
       .summary = std::string("save trips of the library as ") + format.document,
       .details = "TRIP is a number shown by 'kvctl library trips', or a range N-M; each trip\n"
                  "is written once, in the order first given. A FILE that reads as a trip\n"
                  "number is refused: write it as ./2, or give it with --output.",
       .options = {{"output", "FILE", "write to FILE; every argument is then a TRIP"}},
       .minArgs = 1,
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
  RegisterCommand({.words = {"library", "check"},
                   .summary = "check the whole library file for damage",
                   .details =
                       "Reads every page and every record: SQLite's integrity check, then whether\n"
                       "each trip holds the records the library says it holds. Writes nothing.",
                   .run = RunCheck,
                   .needsUnit = false});
  return true;
}

const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
