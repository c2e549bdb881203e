// What the port watch does when the unit ports change, as a pure function of the port list
// before and after, the selection and whether a unit was connected.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kv {

struct PortWatchOutcome {
  bool refillList = false;    // rebuild the COM list from the new ports
  std::optional<int> select;  // new selectedPort (and list index); -1 for none
  bool disconnect = false;    // the connected unit has gone: disconnect and tell the user
};

// `before`/`selectedBefore`/`linkedBefore`: the copy taken before enumerating; `now`: the
// ports present now. Nothing happens to the list while the count stays the same. A unit
// plugged in while connected leaves the list alone; otherwise its port is selected (the first
// index where the list differs from before, else the last entry). When a port goes, the
// selected port keeps its selection if it is still there; otherwise the last entry is selected
// and a connection is closed. `linkGone`: the connection's port hung up or failed; the
// connection is closed even when a unit came back under the same name.
PortWatchOutcome WatchPorts(const std::vector<std::string>& before, int selectedBefore,
                            bool linkedBefore, const std::vector<std::string>& now,
                            bool linkGone = false);

}  // namespace kv
