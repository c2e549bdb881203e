// Choosing the unit's port, and running one command on a connected unit.
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "cli/cli_common.h"
#include "link/app_settings.h"
#include "link/export_file.h"
#include "link/port_discovery.h"
#include "link/regular_file.h"
#include "link/string_table.h"
#include "protocol/connection.h"

namespace kv::cli {

// An explicit --port takes precedence over the KVCONFIG_PORT environment variable, and an empty
// value in either place counts as not given.
std::optional<std::string> GivenPort(const Invocation& in) {
  if (auto port = in.Option("port"); port && !port->empty()) return port;
  if (const char* env = std::getenv("KVCONFIG_PORT"); env && *env) return std::string(env);
  return std::nullopt;
}

// With no port given, the first enumerated unit port is used; if none is found, the result is
// nullopt and DeviceState is left without a port.
std::optional<std::string> ChoosePort(const Invocation& in) {
  if (auto port = GivenPort(in)) return port;
  std::vector<std::string> units = EnumerateUnitPorts();
  if (units.empty()) return std::nullopt;
  return units.front();
}

// Turns an errno from opening the port into a line for the user; the common failures get a hint,
// and any other error falls back to the system's text.
std::string PortProblemText(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return path + ": not found";
    case EACCES:
    case EPERM:
      return path +
             ": permission denied (join the dialout group, or install the udev rule with "
             "driver/install-udev-rule.sh, then log in again)";
    case EBUSY:
      return path + ": busy (held by another program)";
    default:
      return SystemErrorText(path, error);
  }
}

// Returns nullopt when FILE may be written, otherwise the exit status the command should end with.
std::optional<int> CheckOutputArgument(const Invocation& in, const std::string& path) {
  if (path.empty()) return UsageError(in, "FILE must not be empty");
  const FileResult writable = CheckOutputPath(path);
  if (writable) return std::nullopt;
  std::cerr << LoadText(kTextFailedSave) << "\n" << writable.reason << "\n";
  return kExitFailure;
}

// The settings are checked before any port is touched, and the work runs only after a successful
// connect. Finish prints every collected message and turns the outcome into the exit status.
int RunOnUnit(const Invocation& in, const UnitWork& work) {
  if (const std::string problem = AppSettingsProblem(); !problem.empty()) {
    std::cerr << "kvctl: the settings file cannot be read\n" << problem << "\n";
    return kExitFailure;
  }
  TerminalFeedback feedback;
  DeviceState state;
  if (auto port = ChoosePort(in)) {
    state.portNames = {*port};
    state.selectedPort = 0;
  }
  // Without a port, Connect shows "No KV-70 is connected." and touches nothing.
  bool ok = Connect(state, feedback);
  // When a connect fails because the port could not be opened, the reason for the open failure is
  // added as a detail.
  if (!ok && state.Comm() && state.Comm()->OpenError() != 0) {
    feedback.ShowDetail(PortProblemText(state.portNames[0], state.Comm()->OpenError()));
  }
  if (ok) {
    // A cancel that arrived during Connect skips the work entirely.
    ok = !feedback.Cancelled() && work(state, feedback);
    // A port that hung up or failed on the way: the unit is gone, whatever the work said.
    if (state.Comm()->HungUp()) {
      feedback.ShowMessage(LoadText(kTextUnitDisconnected));
      ok = false;
    }
    Disconnect(state);
  }
  return feedback.Finish(ok);
}

}  // namespace kv::cli
