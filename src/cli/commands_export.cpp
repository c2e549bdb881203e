// kvctl active export-kml/export-gpx, and logger export-<format> in every format of the table.
#include "cli/cli_common.h"
#include "cli/trip_choice.h"
#include "export/export_steps.h"
#include "export/exports.h"

namespace kv::cli {
namespace {

using ExportCommand = bool (*)(DeviceState&, const ChooseSaveFile&, Feedback&);

// Shared by the two active-track exports. The output path is checked by CheckOutputArgument before
// RunOnUnit, so a bad path returns its status without the unit being involved; the chosen export
// then writes through SaveTo(path).
int RunExport(const Invocation& in, ExportCommand command) {
  // args[0] exists because FileExport registers exactly one argument.
  const std::string path = in.args[0];
  if (auto status = CheckOutputArgument(in, path)) return *status;
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    return command(state, SaveTo(path), feedback);
  });
}

// A logger export, of every record or, with --trip, of the chosen trips. The trip numbers are
// checked before connecting, the range once the logger is read, before anything is written:
// a trip the logger does not hold is a usage error.
int RunLoggerExport(const Invocation& in, LoggerFormat format) {
  const std::string path = in.args[0];
  if (auto status = CheckOutputArgument(in, path)) return *status;
  std::optional<TripRange> range;
  if (auto text = in.Option(kTripOption.name)) {
    range = ParseTripRange(*text);
    if (!range) return UsageError(in, "invalid trip '" + *text + "': give N or N-M, from 1");
  }
  // refused carries a missing trip out of the lambda, so the command can end with a usage error
  // instead of RunOnUnit's status.
  std::optional<NoSuchTrip> refused;
  const int status = RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    // Without --trip, the whole logger goes through ExportLogger.
    if (!range) return ExportLogger(format, state, SaveTo(path), feedback);
    const std::optional<std::vector<LoggerRecord>> records = LoadLoggerRecords(state, feedback);
    if (!records) return false;
    // ChooseTrips gives either a NoSuchTrip or a span over the chosen trips' records. The span
    // points into *records, which outlives the export call.
    const TripChoice choice = ChooseTrips(*records, *range, TripOptionsOf(state.settings));
    if (const auto* problem = std::get_if<NoSuchTrip>(&choice)) {
      refused = *problem;
      return false;
    }
    return ExportLoggerRecords(format, std::get<std::span<const LoggerRecord>>(choice),
                               LoggerSourceOf(state), SaveTo(path), feedback);
  });
  // For example, --trip 5 on a logger that does not hold trip 5 sets refused, so the usage error
  // replaces the failure status RunOnUnit returned.
  return refused ? UsageError(in, NoSuchTripText(*refused)) : status;
}

int RunActiveKml(const Invocation& in) { return RunExport(in, ExportActiveTracksKml); }
int RunActiveGpx(const Invocation& in) { return RunExport(in, ExportActiveTracksGpx); }

// Builds a two-word command that takes exactly one FILE argument; callers add any options
// afterwards.
Command FileExport(const std::string& group, const std::string& verb, std::string summary,
                   std::function<int(const Invocation&)> run) {
  return {.words = {group, verb},
          .arguments = "FILE",
          .summary = std::move(summary),
          .minArgs = 1,
          .maxArgs = 1,
          .run = std::move(run)};
}

bool RegisterCommands() {
  RegisterCommand(FileExport("active", "export-kml", "save both recorded tracks as a KML document",
                             RunActiveKml));
  RegisterCommand(FileExport("active", "export-gpx", "save both recorded tracks as a GPX 1.1 file",
                             RunActiveGpx));
  // Registers one logger command per ExportFormats entry, named export-<key>. The lambda captures
  // the id by value, so each command keeps its own format after the loop ends.
  for (const ExportFormat& format : ExportFormats()) {
    Command command =
        FileExport("logger", std::string("export-") + format.key,
                   std::string("save the data logger as ") + format.document,
                   [id = format.id](const Invocation& in) { return RunLoggerExport(in, id); });
    // Only logger exports take --trip; the active exports have no options.
    command.options = {kTripOption};
    RegisterCommand(std::move(command));
  }
  return true;
}

const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
