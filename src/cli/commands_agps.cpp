// kvctl agps: brings the unit's GPS receiver up to date with the EPO file.
#include "agps/agps_update.h"
#include "cli/cli_common.h"

namespace kv::cli {
namespace {

int RunAgps(const Invocation& in) {
  AgpsOptions options;
  // An option that is not given leaves the field empty.
  options.epoBaseUrl = in.Option("epo-url").value_or("");
  options.probeUrl = in.Option("probe-url").value_or("");
  return RunOnUnit(in, [&options](DeviceState& state, Feedback& feedback) {
    // Every result except Failed counts as success for the exit status.
    return DownloadAgps(state, feedback, options).result != AgpsResult::Failed;
  });
}

// Registered during static initialisation; needsUnit keeps its default of true, so --port applies,
// and minArgs and maxArgs are both 0, so no positional argument is accepted.
const bool kRegistered = RegisterCommand(
    {.words = {"agps"},
     .arguments = "",
     .summary = "bring the GPS receiver's assistance data (EPO) up to date",
     .details = "Downloads the EPO file when the receiver's data are incomplete or older than a "
                "day, and feeds it to the receiver. The server and the connectivity probe come "
                "from the settings epo_url and probe_url unless given here.",
     .options = {{"epo-url", "BASEURL",
                  "base URL of the EPO server (the file is "
                  "BASEURL/EPO/MTK14.EPO)"},
                 {"probe-url", "URL", "address tried to check the internet connection"}},
     .run = RunAgps});

}  // namespace
}  // namespace kv::cli
