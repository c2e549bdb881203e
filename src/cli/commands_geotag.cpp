// kvctl geotag: positions from the trip library (or a GPX/KML file) written into photos, a
// dry run that lists what would be written, and the undo of a run from its journal. Works
// without the unit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "cli/cli_common.h"
#include "geotag/fix_sources.h"
#include "geotag/geotag_run_texts.h"
#include "geotag/geotag_texts.h"
#include "geotag/geotag_workers.h"
#include "geotag/geotag_write.h"
#include "import/route_import.h"
#include "library/library_sync.h"
#include "link/string_table.h"
#include "protocol/unit_text.h"

namespace kv::cli {
namespace {

// 400 days in seconds, which is 34,560,000, so --offset accepts -34,560,000 to 34,560,000 and
// still fits the int that ParseInt returns.
constexpr int64_t kLargestOffsetS = 400LL * 86400;  // a camera clock a year and more off

// The options that shape the plan; a usage problem in `problem`.
std::optional<GeotagOptions> ReadOptions(const Invocation& in, std::string* problem) {
  // Each option that is left out keeps GeotagOptions' own default.
  GeotagOptions options;
  if (auto zone = in.Option("time-zone")) {
    std::optional<CameraZone> parsed = ParseCameraZone(*zone);
    if (!parsed) {
      *problem = "--time-zone is +HH:MM, -HH:MM, a zone name such as Europe/Berlin, local or track";
      return std::nullopt;
    }
    options.zone = *parsed;
  }
  // The two ways of setting the clock offset exclude each other. --clock-photo itself is read
  // later, in RunGeotag.
  if (in.Has("offset") && in.Has("clock-photo")) {
    *problem = "give --offset or --clock-photo, not both";
    return std::nullopt;
  }
  if (auto offset = in.Option("offset")) {
    std::optional<int> seconds = ParseInt(*offset, -kLargestOffsetS, kLargestOffsetS);
    if (!seconds) {
      *problem = "--offset is a whole number of seconds, such as -3600";
      return std::nullopt;
    }
    // The value is widened to int64_t before multiplying, so the largest offset, 34,560,000 s,
    // becomes 34,560,000,000 ms without int overflow.
    options.clockOffsetMs = int64_t{*seconds} * 1000;
  }
  if (auto gap = in.Option("max-gap")) {
    std::optional<int> seconds = ParseInt(*gap, 1, 86400);
    if (!seconds) {
      *problem = "--max-gap is a number of seconds from 1 to 86400";
      return std::nullopt;
    }
    // For example, --max-gap 300 becomes 300000 ms; the range 1..86400 rules out zero and negative
    // gaps.
    options.maxGapMs = int64_t{*seconds} * 1000;
  }
  options.overwrite = in.Has("overwrite");
  options.sidecarAlways = in.Has("sidecar");
  options.overwriteReadOnly = in.Has("overwrite-read-only");
  return options;
}

// "PHOTO=YYYY-MM-DDTHH:MM:SS": the photo and the time its clock shows.
bool SplitClockPhoto(const std::string& text, std::string* photo, WallTime* shown) {
  // rfind takes the last '=', so "a=b.jpg=TIME" splits into the photo "a=b.jpg" and TIME. An '='
  // at position 0 would leave an empty photo name, so it is refused.
  const size_t equals = text.rfind('=');
  if (equals == std::string::npos || equals == 0) return false;
  std::optional<WallTime> time = ParseIsoWallTime(text.substr(equals + 1));
  if (!time) return false;
  *photo = text.substr(0, equals);
  *shown = *time;
  return true;
}

// The fixes to match against; false after printing why they cannot be had.
bool LoadFixes(const Invocation& in, FixSet* fixes, int* status) {
  // --gpx replaces the library as the source of fixes. A read failure prints its message, and its
  // detail on the next line when there is one.
  if (auto gpx = in.Option("gpx")) {
    ReadFailure failure;
    if (!AddRouteFileFixes(*gpx, fixes, &failure)) {
      const ReadMessage message = DescribeReadFailure(failure, *gpx);
      std::cerr << message.message << "\n";
      if (!message.detail.empty()) std::cerr << message.detail << "\n";
      *status = kExitFailure;
      return false;
    }
    return true;
  }
  // The library is opened for reading with a quick check, after WaitWith is given the terminal
  // feedback.
  TerminalFeedback waiting;
  Library library;
  LibraryFault fault;
  library.WaitWith(waiting);
  if (!library.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Read) ||
      !AddLibraryFixes(library, fixes, &fault)) {
    // Only a fault that has a kind is printed.
    if (fault.kind != LibraryFault::None) std::cerr << LibraryFaultText(fault) << "\n";
    *status = StopSignal() != 0 ? 128 + StopSignal() : kExitFailure;
    return false;
  }
  return true;
}

std::string Number(double value, int decimals) {
  char text[48];
  // "%.*f" takes the precision at run time; coordinates use 7 decimals.
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// One line of the dry run: file, camera time, UTC, the zone the camera time was read in, then
// the trip, the distance to the nearest
// fix, the position and which of two such times it was, or the reason it stays untagged.
// Names are escaped: nothing in them steers the terminal or splits the line.
std::string DryRunLine(const PhotoPlan& plan) {
  // Fields are tab-separated. Each missing value prints as "-", so every line keeps the same
  // columns up to the zone.
  std::string line = EscapedText(plan.path) + "\t";
  line += plan.metadata.taken ? WallTimeText(*plan.metadata.taken) : "-";
  line += "\t" + (plan.utcMs ? UtcText(*plan.utcMs) : std::string("-")) + "\t";
  const std::string zone = ZoneUsedText(plan);
  line += (zone.empty() ? std::string("-") : zone) + "\t";
  // Untagged and failed plans end with their reason after the zone. Only tagged lines go on to the
  // trip, nearest-fix distance, position and altitude columns.
  if (plan.outcome != PhotoPlan::Tag) return line + EscapedText(UntaggedText(plan));
  const Fix& at = plan.match.position;
  line += FillText(LoadText(kTextTripNumber), {plan.match.trip}) + "\t" +
          FillText(LoadText(kTextNearestFix), {DurationText(plan.match.distanceMs)}) + "\t" +
          Number(at.latitude, 7) + "\t" + Number(at.longitude, 7) + "\t" +
          AltitudeText(at.altitude);
  // The pass text becomes a last column only when PassText gives one.
  if (const std::string pass = PassText(plan); !pass.empty()) line += "\t" + pass;
  return line;
}

// Names each line of a run's journal that cannot be read; the rest is used as it is.
void NameUnreadableLines(const std::string& run, const std::vector<size_t>& lines) {
  // Each unreadable line goes to stderr together with the run's entries path, which leaves stdout
  // for the listing itself.
  for (size_t line : lines) {
    std::cerr << FillText(LoadText(kTextUnreadableJournalLine),
                          {JournalEntriesPath(run), std::to_string(line)})
              << "\n";
  }
}

int RunRuns(const Invocation& in) {
  // --runs is a flag, so any PATH argument is refused.
  if (!in.args.empty()) return UsageError(in, "--runs takes no PATH");
  const std::vector<JournalRun> runs = ListJournalRuns();
  const JournalLimits limits = JournalLimitsInForce();
  // total adds up the bytes of every listed run, undone or not, for the closing line that sets the
  // total against the limits.
  uint64_t total = 0;
  for (const JournalRun& run : runs) {
    NameUnreadableLines(run.id, run.unreadableLines);
    // One tab-separated line per run: its id, the replaced and created counts, its size, and an
    // undone marker when it applies.
    std::cout << run.id << "\t"
              << FillText(LoadText(kTextRunCounts),
                          {std::to_string(run.replaced), std::to_string(run.created)})
              << "\t" << MegabytesText(run.bytes)
              << (run.undone ? "\t" + LoadText(kTextRunUndone) : std::string()) << "\n";
    total += run.bytes;
  }
  std::cout << FillText(LoadText(kTextJournalTotal),
                        {MegabytesText(total), std::to_string(runs.size()),
                         std::to_string(limits.runs), WholeMegabytesText(limits.bytes)})
            << "\n";
  return kExitOk;
}

int RunUndo(const Invocation& in) {
  if (in.args.size() > 1) return UsageError(in, "--undo takes one RUN at most");
  // With no RUN argument, an empty name is passed on; the help text documents that case as the
  // last run.
  const std::string asked = in.args.empty() ? "" : in.args[0];
  const UndoOutcome outcome = UndoJournalRun(asked);
  // Unreadable journal lines are named first, whatever the outcome.
  NameUnreadableLines(outcome.run, outcome.unreadableLines);
  // Every status other than Undone prints its message and fails; only Undone reaches the per-file
  // report below.
  switch (outcome.status) {
    case UndoOutcome::Undone:
      break;
    case UndoOutcome::NoRunToUndo:
      std::cerr << LoadText(kTextNoRunToUndo) << "\n";
      return kExitFailure;
    case UndoOutcome::NoSuchRun:
      std::cerr << FillText(LoadText(kTextNoSuchRun), {EscapedText(asked)}) << "\n";
      return kExitFailure;
    case UndoOutcome::AlreadyUndone:
      std::cerr << FillText(LoadText(kTextRunAlreadyUndone), {outcome.run}) << "\n";
      return kExitFailure;
    case UndoOutcome::Busy:
      std::cerr << LoadText(kTextJournalBusy) << "\n";
      return kExitFailure;
    case UndoOutcome::Failed:
      std::cerr << LoadText(kTextNoRunToUndo) << "\n" << outcome.reason << "\n";
      return kExitFailure;
  }
  // Even after an undo, files changed since the run and files that could not be restored are
  // reported, and either one makes the exit status a failure.
  for (const std::string& path : outcome.changed) {
    std::cerr << path << ": " << LoadText(kTextChangedSinceRun) << "\n";
  }
  for (const std::string& failure : outcome.failed) std::cerr << failure << "\n";
  std::cout << FillText(LoadText(kTextUndoneRun), {std::to_string(outcome.restored),
                                                   std::to_string(outcome.removed), outcome.run})
            << "\n";
  return outcome.changed.empty() && outcome.failed.empty() ? kExitOk : kExitFailure;
}

// --runs and --undo stand alone and exclude each other, and only then are photos required. The
// options, the clock photo, the photo list and the fixes are all checked before the journal is
// opened, so a usage error writes nothing.
int RunGeotag(const Invocation& in) {
  if (in.Has("runs") && in.Has("undo")) return UsageError(in, "give --runs or --undo, not both");
  if (in.Has("runs")) return RunRuns(in);
  if (in.Has("undo")) return RunUndo(in);
  if (in.args.empty()) return UsageError(in, "give the photos or folders to tag");
  std::string problem;
  std::optional<GeotagOptions> options = ReadOptions(in, &problem);
  if (!options) return UsageError(in, problem);
  if (auto clock = in.Option("clock-photo")) {
    std::string photo, reason;
    WallTime shown;
    if (!SplitClockPhoto(*clock, &photo, &shown)) {
      return UsageError(in, "--clock-photo is PHOTO=YYYY-MM-DDTHH:MM:SS");
    }
    std::optional<int64_t> offset;
    // The offset is worked out only from a regular file; otherwise reason holds IsRegularFile's
    // explanation for the same error line.
    if (IsRegularFile(photo, &reason)) offset = ClockOffsetFrom(photo, shown, &reason);
    if (!offset) {
      std::cerr << photo << ": " << FillText(LoadText(kTextCannotRead), {reason}) << "\n";
      return kExitFailure;
    }
    // This replaces the default that ReadOptions left, since --offset cannot be given as well.
    options->clockOffsetMs = *offset;
  }
  const PhotoList list = ListPhotos(in.args, in.Has("recursive"));
  // Any refused path stops the whole run with a usage status before the fixes are loaded.
  if (!list.refused.empty()) {
    for (const std::string& refused : list.refused) std::cerr << "kvctl: " << refused << "\n";
    return kExitUsage;
  }
  FixSet fixes;
  int status = kExitOk;
  // status stays kExitOk unless LoadFixes fails, in which case it holds the failure or signal
  // status.
  if (!LoadFixes(in, &fixes, &status)) return status;

  const bool dryRun = in.Has("dry-run");
  GeotagJournal journal;
  if (!dryRun) {
    // One run or undo at a time; and no photo is written without a journal to undo it.
    std::string reason;
    // A dry run never opens the journal, so it takes no lock.
    switch (journal.Open(&reason)) {
      case JournalLock::Outcome::Taken:
        break;
      case JournalLock::Outcome::Busy:
        std::cerr << LoadText(kTextJournalBusy) << "\n";
        return kExitFailure;
      case JournalLock::Outcome::Failed:
        std::cerr << FillText(LoadText(kTextJournalUnusable), {reason}) << "\n";
        return kExitFailure;
    }
  }
  const int workers = GeotagWorkersInForce();
  // The writer is built even for a dry run, but WriteBatch is only called when it is not one.
  GeotagWriter writer(journal, workers);
  TerminalFeedback feedback;
  feedback.ShowProgress(true);
  std::vector<std::string> out, err;
  size_t tagged = 0, untagged = 0, failed = 0;
  const size_t total = list.photos.size();
  // Photos go in batches of kBatchPhotos, and the last batch takes the remaining total - first. A
  // stop signal is checked before each batch, so an interrupted run ends at a batch boundary.
  for (size_t first = 0; first < total && StopSignal() == 0; first += GeotagWriter::kBatchPhotos) {
    const size_t count = std::min(GeotagWriter::kBatchPhotos, total - first);
    feedback.SetProgressText(list.photos[first]);
    std::vector<PhotoPlan> plans(count);
    // Each worker writes only its own plans[i], so filling the vector needs no lock.
    ForEachOnWorkers(count, workers, [&](size_t i, int) {
      plans[i] = PlanPhoto(list.photos[first + i], fixes, *options);
    });
    // toWrite points into plans, which lives until the batch ends, and keeps the tagged plans in
    // plan order.
    std::vector<const PhotoPlan*> toWrite;
    for (const PhotoPlan& plan : plans) {
      if (plan.outcome == PhotoPlan::Tag) toWrite.push_back(&plan);
    }
    // A stop before the batch is written leaves it unreported: nothing of it was touched.
    if (!dryRun && StopSignal() != 0) break;
    const std::vector<PhotoWrite> writes =
        dryRun ? std::vector<PhotoWrite>() : writer.WriteBatch(toWrite);
    // writes holds one result per tagged plan, in the same order, so nextWrite walks it alongside
    // this second pass over plans.
    size_t nextWrite = 0;
    for (const PhotoPlan& plan : plans) {
      // Names are escaped: nothing in them steers the terminal or splits the line.
      const std::string name = EscapedText(plan.path);
      // The dry run collects a line for every plan and still counts the plan below.
      if (dryRun) out.push_back(DryRunLine(plan));
      if (plan.outcome == PhotoPlan::Failed) {
        ++failed;
        if (!dryRun) err.push_back(name + ": " + EscapedText(UntaggedText(plan)));
      } else if (plan.outcome == PhotoPlan::Untagged) {
        ++untagged;
        // Untagged reasons are collected for stdout and failures for stderr; both are printed only
        // after the progress display is turned off.
        if (!dryRun) out.push_back(name + ": " + UntaggedText(plan));
      } else if (dryRun) {
        ++tagged;
      } else if (const PhotoWrite& write = writes[nextWrite++];
                 write.outcome == PhotoWrite::Written) {
        ++tagged;
        // beside is set when the tags went into a sidecar instead of the photo; the line names the
        // sidecar and the tags that could not be kept.
        if (write.beside) {
          out.push_back(
              name + ": " +
              SidecarInsteadText(EscapedText(write.beside->sidecar), write.beside->lostTags));
        }
        // Any pass other than OnlyPass is reported, so the user sees which of two repeated clock
        // times was used.
        if (plan.pass != PhotoPlan::OnlyPass) out.push_back(name + ": " + PassText(plan));
      } else {
        ++failed;
        err.push_back(name + ": " +
                      EscapedText(FillText(LoadText(kTextCannotWrite), {write.reason})));
      }
    }
    // The percentage done; for example, after 100 of 250 photos, 100 * 100 / 250 gives 40.
    feedback.SetProgress(static_cast<int>((first + count) * 100 / total));
  }
  feedback.ShowProgress(false);
  for (const std::string& line : err) std::cerr << line << "\n";
  for (const std::string& line : out) std::cout << line << "\n";
  if (dryRun) {
    // The dry-run summary counts failures together with the untagged photos.
    std::cout << DryRunSummaryText(tagged, untagged + failed) << "\n";
    return feedback.Finish(failed == 0);
  }
  std::cout << GeotagSummaryText(tagged, untagged, failed) << "\n";
  // Old runs are dropped only when this run has a journal id. DropOldRuns receives that id, and
  // each run it returns is reported against the limits.
  if (!journal.Run().empty()) {
    const JournalLimits limits = JournalLimitsInForce();
    for (const JournalRun& dropped : DropOldRuns(limits, journal.Run())) {
      std::cout << FillText(LoadText(kTextRunDropped),
                            {dropped.id, MegabytesText(dropped.bytes), std::to_string(limits.runs),
                             WholeMegabytesText(limits.bytes)})
                << "\n";
    }
  }
  // The undo hint appears only when at least one photo was written.
  if (writer.Written() > 0) std::cout << "undo: kvctl geotag --undo " << journal.Run() << "\n";
  return feedback.Finish(failed == 0);
}

// After --undo, the runs that can be undone, newest first.
std::vector<std::string> UndoableRuns(const std::vector<std::string>& typed) {
  // Offers completions only when the typed words already contain "--undo".
  std::vector<std::string> runs;
  if (std::find(typed.begin(), typed.end(), "--undo") == typed.end()) return runs;
  for (const JournalRun& run : ListJournalRuns()) {
    // Inserting at the front reverses the order that ListJournalRuns gives, and leaves out runs
    // already undone.
    if (!run.undone) runs.insert(runs.begin(), run.id);
  }
  return runs;
}

// The command runs without the unit, accepts up to 100000 paths, and completes RUN names through
// UndoableRuns.
const bool kRegistered = RegisterCommand(
    {.words = {"geotag"},
     .arguments = "PATH...",
     .summary = "write positions from the trip library into photos",
     .details =
         "PATH is a photo or a folder (its photos; -r descends into its folders). A photo's time\n"
         "is its DateTimeOriginal (else CreateDate) in the zone of its OffsetTimeOriginal,\n"
         "else of --time-zone, else the local time of where the unit was: each fix's time in\n"
         "the zone of its own position (--time-zone local: the computer's zone). The dry run\n"
         "names the zone used for each photo. The position is\n"
         "interpolated between the two fixes of one trip around that time when they are at\n"
         "most --max-gap seconds apart, or the nearest fix at a trip's end within 60 s.\n"
         "A time the clocks passed twice (the night they went back) takes the instant a trip\n"
         "holds, and stays untagged when trips hold both; a time the clocks skipped stays\n"
         "untagged. A read-only photo stays untagged (--overwrite-read-only writes it). A photo\n"
         "whose Exif has no room for the position without losing tags gets a sidecar instead.\n"
         "JPEG, TIFF, DNG, PNG, WebP and the RAW formats libexiv2 writes get the tags in the\n"
         "file; others (CR3, RAF, ARW, RW2, HEIC...) in an XMP sidecar (IMG.xmp or IMG.CR3.xmp).\n"
         "A photo keeps its modification time. Each run that writes keeps a journal under\n"
         "$XDG_STATE_HOME/kvconfig/geotag/: 'kvctl geotag --undo [RUN]' puts back every file\n"
         "it changed and removes the sidecars it created; 'kvctl geotag --runs' lists the\n"
         "runs with their sizes. The journal keeps the last 20 runs within the setting\n"
         "geotag_journal_mb (2048 MB), dropping the oldest first. One run or undo at a time.",
     .options = {{"dry-run", "", "list what would be written, one line per photo; write nothing"},
                 {"time-zone", "ZONE",
                  "the camera's zone: +HH:MM, -HH:MM, a name (Europe/Berlin), local (the "
                  "computer's) or track (where the unit was; the default)"},
                 {"offset", "SECONDS", "add SECONDS to the camera's time (its clock was behind)"},
                 {"clock-photo", "PHOTO=TIME",
                  "work the offset out from PHOTO of a clock showing TIME (YYYY-MM-DDTHH:MM:SS)"},
                 {"max-gap", "SECONDS", "largest gap between fixes to interpolate over (300)"},
                 {"overwrite", "", "replace positions photos have already"},
                 {"overwrite-read-only", "", "also write photos and sidecars that are read-only"},
                 {"sidecar", "", "write every photo's tags into an XMP sidecar"},
                 {"gpx", "FILE", "match against the tracks of a GPX or KML file instead"},
                 {"recursive", "", "descend into the folders' folders", 'r'},
                 {"undo", "", "undo the run RUN (the argument), else the last one"},
                 {"runs", "", "list the runs that can be undone"}},
     .minArgs = 0,
     .maxArgs = 100000,
     .run = RunGeotag,
     .needsUnit = false,
     .argumentWords = UndoableRuns});

}  // namespace
}  // namespace kv::cli
