// kvctl active export-kml/export-gpx, logger export-kml/export-nmea/export-csv/export-gpx.
#include "cli/cli_common.h"
#include "cli/trip_choice.h"
#include "export/exports.h"

namespace kv::cli {
namespace {

using ExportCommand = bool (*)(DeviceState&, const ChooseSaveFile&, Feedback&);

int RunExport(const Invocation& in, ExportCommand command) {
  const std::string path = in.args[0];
  if (auto status = CheckOutputArgument(in, path)) return *status;
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    return command(state, SaveTo(path), feedback);
  });
}

// A logger export, of every record or, with --trip, of the chosen trips. The trip numbers are
// checked before connecting, the range once the logger is read, before anything is written.
int RunLoggerExport(const Invocation& in, LoggerFormat format) {
  const std::string path = in.args[0];
  if (auto status = CheckOutputArgument(in, path)) return *status;
  std::optional<TripRange> range;
  if (auto text = in.Option(kTripOption.name)) {
    range = ParseTripRange(*text);
    if (!range) return UsageError(in, "invalid trip '" + *text + "': give N or N-M, from 1");
  }
  std::string outOfRange;
  const int status = RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    LoggerRecordSelector select;
    if (range) select = SelectTrips(*range, state.settings, &outOfRange);
    return ExportLogger(format, state, SaveTo(path), feedback, select);
  });
  return outOfRange.empty() ? status : UsageError(in, outOfRange);
}

int RunActiveKml(const Invocation& in) { return RunExport(in, ExportActiveTracksKml); }
int RunActiveGpx(const Invocation& in) { return RunExport(in, ExportActiveTracksGpx); }
int RunLoggerKml(const Invocation& in) { return RunLoggerExport(in, LoggerFormat::Kml); }
int RunLoggerNmea(const Invocation& in) { return RunLoggerExport(in, LoggerFormat::Nmea); }
int RunLoggerCsv(const Invocation& in) { return RunLoggerExport(in, LoggerFormat::Csv); }
int RunLoggerGpx(const Invocation& in) { return RunLoggerExport(in, LoggerFormat::Gpx); }

void RegisterExport(const char* group, const char* verb, const char* summary,
                    int (*run)(const Invocation&)) {
  Command command{.words = {group, verb},
                  .arguments = "FILE",
                  .summary = summary,
                  .minArgs = 1,
                  .maxArgs = 1,
                  .run = run};
  if (std::string(group) == "logger") command.options = {kTripOption};
  RegisterCommand(std::move(command));
}

bool RegisterCommands() {
  RegisterExport("active", "export-kml", "save both recorded tracks as a KML document",
                 RunActiveKml);
  RegisterExport("active", "export-gpx", "save both recorded tracks as a GPX 1.1 file",
                 RunActiveGpx);
  RegisterExport("logger", "export-kml", "save the data logger as a KML document", RunLoggerKml);
  RegisterExport("logger", "export-nmea", "save the data logger as NMEA GGA and RMC sentences",
                 RunLoggerNmea);
  RegisterExport("logger", "export-csv", "save the data logger as a CSV table", RunLoggerCsv);
  RegisterExport("logger", "export-gpx", "save the data logger as a GPX 1.1 file", RunLoggerGpx);
  return true;
}

const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
