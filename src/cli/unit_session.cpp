// Choosing the unit's port, and running one command on a connected unit.
#include <cstdlib>

#include "cli/cli_common.h"
#include "link/port_discovery.h"
#include "link/string_table.h"
#include "protocol/connection.h"

namespace kv::cli {

std::optional<std::string> GivenPort(const Invocation& in) {
  if (auto port = in.Option("port"); port && !port->empty()) return port;
  if (const char* env = std::getenv("KVCONFIG_PORT"); env && *env) return std::string(env);
  return std::nullopt;
}

std::optional<std::string> ChoosePort(const Invocation& in) {
  if (auto port = GivenPort(in)) return port;
  std::vector<std::string> units = EnumerateUnitPorts();
  if (units.empty()) return std::nullopt;
  return units.front();
}

int RunOnUnit(const Invocation& in, const UnitWork& work) {
  TerminalFeedback feedback;
  DeviceState state;
  if (auto port = ChoosePort(in)) {
    state.portNames = {*port};
    state.selectedPort = 0;
  }
  // Without a port, Connect shows "No KV-70 is connected." and touches nothing.
  bool ok = Connect(state, feedback);
  if (ok) {
    ok = work(state, feedback);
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
