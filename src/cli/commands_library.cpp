// kvctl sync, library trips/totals/export-<format>/stats/check: the trip library on this computer.
// Only sync talks to the unit, and only sync writes the library.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/cli_common.h"
#include "export/text_format.h"
#include "library/library_export.h"
#include "library/library_overview.h"
#include "library/library_sync.h"
#include "library/library_texts.h"
#include "link/string_table.h"
#include "trips/trip_format.h"

namespace kv::cli {
namespace {

// Tells why the library failed, or the stop signal that cut a wait for another program
// short; returns the exit status.
int LibraryFailure(const LibraryFault& fault) {
  // A fault of kind None prints nothing here, so a wait that was cut short by a signal is reported
  // only by the signal line below.
  if (fault.kind != LibraryFault::None) std::cerr << LibraryFaultText(fault) << "\n";
  // The signal is checked after the fault text, so both can appear. With a signal the exit status
  // is 128 plus the signal number: SIGINT (2) gives 130. Without one the status is the general
  // failure.
  if (const int signo = StopSignal(); signo != 0) {
    std::cerr << "kvctl: stopped by " << StopSignalName(signo) << "\n";
    return 128 + signo;
  }
  return kExitFailure;
}

// The library in force, opened with a wait for another program that a stop signal ends.
struct OpenedLibrary {
  // The feedback the library reports to while it waits for another program. It sits in the same
  // object as the library, so it outlives every wait the library makes through it.
  TerminalFeedback waiting;
  Library library;
  LibraryFault fault;

  // The waiting feedback is attached before Open, so a wait during Open shows on the terminal. On
  // failure the reason is left in fault for LibraryFailure.
  bool Open(Library::Check check, Library::Access access) {
    library.WaitWith(waiting);
    return library.Open(LibraryPath(), check, &fault, access);
  }
};

// The library is opened with a full check and write access before RunOnUnit. The sync's result
// text is shown whatever the outcome, but the unit step succeeds only when the outcome is Synced.
int RunSync(const Invocation& in) {
  OpenedLibrary opened;
  Library& library = opened.library;
  // The whole file is checked before the unit is asked for anything.
  if (!opened.Open(Library::Check::Full, Library::Access::Write)) {
    return LibraryFailure(opened.fault);
  }
  // library is captured by reference. The lambda runs inside RunOnUnit while opened is still alive
  // in this frame.
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    const SyncResult result = SyncLibrary(state, library, feedback);
    feedback.ShowMessage(SyncResultText(result));
    return result.outcome == SyncOutcome::Synced;
  });
}

// The trips the filters of `library trips` and `library totals` choose, or a usage error
// naming the option.
struct ChosenTrips {
  // Each bound stays empty unless its option was given and parsed.
  TripFilter filter;
  std::optional<bool> miles;  // --unit; else each trip's unit's
  // Set only by ParseChoice's fail lambda. Callers must test it first and return it, because
  // filter may then be only partly filled.
  std::optional<int> usage;   // the exit status of a usage error
};

// "LAT,LON[,RADIUS_M]": a point in degrees and a radius in metres (500 when not given).
std::optional<NearPlace> ParseNear(const std::string& text) {
  // Splits on every comma. "52.1,4.3" gives two parts and the default radius of 500.
  // "52.1,4.3,250" gives a radius of 250. A fourth part refuses the whole text.
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
    parts.push_back(text.substr(start, comma - start));
  }
  parts.push_back(text.substr(start));
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  const auto lat = ParseNumber(parts[0], -90, 90);
  const auto lon = ParseNumber(parts[1], -180, 180);
  // The range lets 0 through; the check below refuses it, so any radius above 0 and up to
  // 20,000,000 metres is accepted.
  const auto radius = parts.size() == 3 ? ParseNumber(parts[2], 0, 20000000) : 500.0;
  if (!lat || !lon || !radius || *radius <= 0) return std::nullopt;
  return NearPlace{*lat, *lon, *radius};
}

// Options are checked in a fixed order and parsing stops at the first problem, so only one usage
// error is reported. Each from/to and min/max order check runs only after both of its bounds are
// parsed.
ChosenTrips ParseChoice(const Invocation& in) {
  ChosenTrips chosen;
  TripFilter& filter = chosen.filter;
  // Records the usage status and returns a copy of chosen, so each error path is a single return.
  auto fail = [&](const std::string& problem) {
    chosen.usage = UsageError(in, problem);
    return chosen;
  };
  // Each pair holds an option name and a pointer into filter, so --from and --to share one parse
  // and one message. The pointer is written before the test, so a bad date leaves an empty
  // optional behind.
  for (auto [name, date] : {std::pair{"from", &filter.from}, std::pair{"to", &filter.to}}) {
    if (auto text = in.Option(name)) {
      *date = ParseLocalDate(*text);
      if (!*date) return fail(std::string("--") + name + ": a date is written YYYY-MM-DD");
    }
  }
  // Equal dates pass: the same day for --from and --to chooses that one day.
  if (filter.from && filter.to && *filter.from > *filter.to) {
    return fail("--from: the first day comes after --to");
  }
  if (auto text = in.Option("near")) {
    filter.near = ParseNear(*text);
    if (!filter.near) {
      return fail(
          "--near: LAT,LON[,RADIUS_M] with the latitude within +-90, the longitude within "
          "+-180 and a radius above 0 metres");
    }
  }
  // Same pattern as the dates: the bound is written through the pointer, and an unparsable value
  // ends the parse with that option named.
  for (auto [name, bound] :
       {std::pair{"min-km", &filter.minKm}, std::pair{"max-km", &filter.maxKm}}) {
    if (auto text = in.Option(name)) {
      *bound = ParseNumber(*text, 0, 1e9);
      if (!*bound) return fail(std::string("--") + name + ": a distance of 0 km or more");
    }
  }
  // Minutes are stored as whole seconds, rounded to nearest: 1.5 minutes becomes 90 seconds, and
  // 0.01 minutes (0.6 s) becomes 1.
  for (auto [name, bound] : {std::pair{"min-minutes", &filter.minSeconds},
                             std::pair{"max-minutes", &filter.maxSeconds}}) {
    if (auto text = in.Option(name)) {
      // Parsed into a local first, because the stored bound is in seconds, not minutes.
      const auto minutes = ParseNumber(*text, 0, 1e8);
      if (!minutes) return fail(std::string("--") + name + ": a duration of 0 minutes or more");
      *bound = std::llround(*minutes * 60);
    }
  }
  if (filter.minKm && filter.maxKm && *filter.minKm > *filter.maxKm) {
    return fail("--min-km: more than --max-km");
  }
  // The comparison is made on the rounded seconds, so 0.004 and 0.001 minutes both become 0 and
  // pass.
  if (filter.minSeconds && filter.maxSeconds && *filter.minSeconds > *filter.maxSeconds) {
    return fail("--min-minutes: more than --max-minutes");
  }
  // Without --unit, miles stays empty and each trip's own unit is used.
  if (auto text = in.Option("unit")) {
    if (*text != "km" && *text != "mile") return fail("--unit: km or mile");
    chosen.miles = *text == "mile";
  }
  return chosen;
}

// Shared by library trips and library totals. totals appends these after its own --by and --csv.
const std::vector<OptionSpec> kFilterOptions = {
    {"from", "DATE", "only trips starting on or after DATE (YYYY-MM-DD), in the trip's own time"},
    {"to", "DATE", "only trips starting on or before DATE"},
    {"near", "LAT,LON[,R]", "only trips that passed within R metres (500) of the point"},
    {"min-km", "KM", "only trips of at least KM kilometres"},
    {"max-km", "KM", "only trips of at most KM kilometres"},
    {"min-minutes", "MIN", "only trips that lasted at least MIN minutes"},
    {"max-minutes", "MIN", "only trips that lasted at most MIN minutes"},
    {"unit", "km|mile", "show distances in km or miles (else as each trip's unit shows them)"},
};

// Opens the library and lists the trips the filters choose.
bool ListChosen(OpenedLibrary& opened, const TripFilter& filter, std::vector<LibraryTrip>* found) {
  // A scratch list of every trip. The && chain stops at the first failing step, and each step
  // leaves its reason in opened.fault. Only the chosen trips reach found.
  std::vector<LibraryTrip> trips;
  return opened.Open(Library::Check::Quick, Library::Access::Read) &&
         ListTrips(opened.library, &trips, &opened.fault) &&
         FilterTrips(opened.library, trips, filter, found, &opened.fault);
}

// Options are parsed before the library is opened, so a usage error never touches the file.
int RunTrips(const Invocation& in) {
  const ChosenTrips chosen = ParseChoice(in);
  if (chosen.usage) return *chosen.usage;
  OpenedLibrary opened;
  std::vector<LibraryTrip> found;
  if (!ListChosen(opened, chosen.filter, &found)) return LibraryFailure(opened.fault);
  for (const LibraryTrip& entry : found) {
    // --unit decides for every line when given; otherwise each trip's own miles flag decides.
    std::cout << FormatTripLine(entry.trip, chosen.miles.value_or(entry.miles)) << "\n";
  }
  return kExitOk;
}

// The filter options are parsed before --by, so a filter error is reported ahead of a bad --by.
int RunTotals(const Invocation& in) {
  const ChosenTrips chosen = ParseChoice(in);
  if (chosen.usage) return *chosen.usage;
  // Month is the default; an explicit "month" passes through the chain and leaves it unchanged.
  TotalsPeriod by = TotalsPeriod::Month;
  if (auto text = in.Option("by")) {
    if (*text == "year") {
      by = TotalsPeriod::Year;
    } else if (*text == "week") {
      by = TotalsPeriod::Week;
    } else if (*text != "month") {
      return UsageError(in, "--by: year, month or week");
    }
  }
  OpenedLibrary opened;
  std::vector<LibraryTrip> found;
  std::vector<TripTrack> tracks;
  // Tracks are read only for the chosen trips, to give each row its highest point.
  if (!ListChosen(opened, chosen.filter, &found) ||
      !ReadTripTracks(opened.library, found, false, &tracks, &opened.fault)) {
    return LibraryFailure(opened.fault);
  }
  // One unit for every row: the one asked for, else the one the first trip's unit shows.
  const bool miles = chosen.miles.value_or(!found.empty() && found.front().miles);
  // Built in the order of tracks and handed to TotalsOf together with found.
  std::vector<double> highest;
  for (const TripTrack& track : tracks) highest.push_back(track.highestMetres);
  const std::vector<PeriodTotals> rows = TotalsOf(found, highest, by, miles);
  const char* distance = miles ? "mi" : "km";
  const char* height = miles ? "ft" : "m";
  // A period with no highest value prints "-", in both the CSV and the table.
  auto highestText = [](const PeriodTotals& row) {
    return row.highest ? std::to_string(*row.highest) : std::string("-");
  };
  // The heading units follow the miles choice: in km they read distance_km, ascent_m, highest_m,
  // longest_km.
  if (in.Has("csv")) {
    std::cout << Format("period,trips,distance_%s,moving_seconds,ascent_%s,highest_%s,longest_%s\n",
                        {distance, height, height, distance});
    for (const PeriodTotals& row : rows) {
      std::cout << row.period << "," << row.trips << "," << HundredthsText(row.distanceHundredths)
                << "," << row.movingSeconds << "," << row.ascent << "," << highestText(row) << ","
                << HundredthsText(row.longestHundredths) << "\n";
    }
    return kExitOk;
  }
  // The period left-aligned, the figures right-aligned under their headings.
  auto line = [](std::string period, const std::vector<std::string>& figures) {
    // The period column is padded to at least 8 characters. A longer period is kept whole and
    // pushes the rest of the row to the right.
    period.resize(std::max<size_t>(period.size(), 8), ' ');
    // One width per figure, in order: trips, distance, moving time, ascent, highest, longest. Each
    // figure follows two spaces and is right-aligned; "12" in width 5 gets three pad spaces. A
    // figure wider than its width is printed whole.
    const int widths[] = {5, 11, 11, 9, 10, 11};
    for (size_t i = 0; i < figures.size(); ++i) {
      period +=
          "  " +
          std::string(std::max<size_t>(widths[i], figures[i].size()) - figures[i].size(), ' ') +
          figures[i];
    }
    return period + "\n";
  };
  // The heading row goes through the same lambda, so each heading lines up with its figures.
  std::cout << line("period", {"trips", std::string("distance ") + distance, "moving time",
                               std::string("ascent ") + height, std::string("highest ") + height,
                               std::string("longest ") + distance});
  for (const PeriodTotals& row : rows) {
    std::cout << line(row.period,
                      {std::to_string(row.trips), HundredthsText(row.distanceHundredths),
                       TripClock(row.movingSeconds), std::to_string(row.ascent), highestText(row),
                       HundredthsText(row.longestHundredths)});
  }
  return kExitOk;
}

// A name made of digits and dashes only ("2", "1-3"): what a trip is written as.
bool ReadsAsTrip(const std::string& text) {
  // At least one digit is required, so "" and "-" do not count. "12" and "1-3" count; "./2" and
  // "2.csv" do not.
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }) &&
         std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) || c == '-'; });
}

// With --output every argument is a trip. Otherwise the last argument is the file, and at least
// one trip must come before it.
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
  // Every trip argument is parsed before the output file or the library is touched.
  std::vector<TripRange> ranges;
  for (const std::string& arg : tripArgs) {
    auto range = ParseTripRange(arg);
    if (!range) return UsageError(in, "TRIP is a trip number N or a range N-M");
    ranges.push_back(*range);
  }
  // The output path is checked before the library is opened.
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
  // Only the upper end is checked against the library size, and numbers count from one. A range
  // 2-4 in a library of 3 trips fails here, and nothing is exported.
  for (const TripRange& range : ranges) {
    if (range.last > trips.size()) {
      return UsageError(in, "the library holds " + std::to_string(trips.size()) + " trips");
    }
    // Overlapping ranges keep the order of first mention: "3 1-4" exports trips 3, 1, 2, 4.
    for (size_t number = range.first; number <= range.last; ++number) {
      if (taken[number - 1]) continue;
      taken[number - 1] = true;
      chosen.push_back(trips[number - 1]);
    }
  }
  TerminalFeedback feedback;
  const bool saved = ExportLibraryTrips(library, chosen, format, SaveTo(path), feedback, &fault);
  // A library fault met during the export is shown through the feedback; Finish then gives the
  // exit status from saved.
  if (fault.kind != LibraryFault::None) feedback.ShowMessage(LibraryFaultText(fault));
  return feedback.Finish(saved);
}

// A packed value of 0 means no date and prints "-". Otherwise the decoded fields are printed as
// UTC, with the year as 2000 plus the stored offset.
std::string DateText(uint32_t packed) {
  if (packed == 0) return "-";
  const DateTimeParts t = DecodeDateTime(packed);
  // 40 bytes hold the 23-character text and its terminator with room to spare.
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", 2000 + t.yearSince2000,
                t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

// A quick check with read access; Stats then gathers the figures.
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
  // A failing stat prints the library path with the system's reason, such as no such file or
  // directory.
  if (::stat(path.c_str(), &info) != 0) {
    std::cerr << FillText(LibraryText(kTextNoLibraryAt), {path}) << "\n"
              << std::strerror(errno) << "\n";
    return kExitFailure;
  }
  OpenedLibrary opened;
  // The open does only a quick check; CheckWhole then reads the whole file.
  if (!opened.Open(Library::Check::Quick, Library::Access::Read) ||
      !opened.library.CheckWhole(&opened.fault)) {
    return LibraryFailure(opened.fault);
  }
  std::cout << LibraryText(kTextLibrarySound) << opened.library.Path() << "\n";
  return kExitOk;
}

// Registers one command per export format. The lambda captures the format id by value, so each
// command keeps its own format after the loop has moved on.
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

// Runs once, through the initializer of kRegistered.
bool RegisterCommands() {
  RegisterCommand({.words = {"sync"},
                   .summary = "add the unit's new logger records to the trip library",
                   .details =
                       "The library is $KVCONFIG_LIBRARY, else the setting 'library', else\n"
                       "$XDG_DATA_HOME/kvconfig/library.sqlite (~/.local/share/kvconfig/...).\n"
                       "Records already there are not added again; the library keeps them after\n"
                       "the unit's logger is erased.",
                   .run = RunSync});
  RegisterCommand({.words = {"library", "trips"},
                   .summary = "list the library's trips, one line each",
                   .options = kFilterOptions,
                   .run = RunTrips,
                   .needsUnit = false});
  // --by and --csv come first; the shared filter options are appended after them.
  std::vector<OptionSpec> totalsOptions = {
      {"by", "year|month|week", "one row per year, month (the default) or ISO week"},
      {"csv", "", "write a table of comma-separated values"}};
  totalsOptions.insert(totalsOptions.end(), kFilterOptions.begin(), kFilterOptions.end());
  RegisterCommand(
      {.words = {"library", "totals"},
       .summary = "totals of the library's trips by year, month or week",
       .details =
           "One row per period that has trips: trips, distance, moving time, ascent, highest\n"
           "point and longest trip, then the total. Each trip counts in the period of its\n"
           "start, in its own local time; a period's figures are the sums of its trips' figures\n"
           "as 'kvctl library trips' shows them with the same options.",
       .options = totalsOptions,
       .run = RunTotals,
       .needsUnit = false});
  // Registers one library export-<key> command for each format ExportFormats returns.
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

// Its initializer registers every library command when this file's statics are initialized; the
// value itself is not read.
const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
