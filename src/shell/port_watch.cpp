/*
 * Works out, without touching any widget, how the port list reacts to a change of the unit ports.
 * FollowPorts compares only the counts before and after, and WatchPorts adds a disconnect when the
 * connection's port failed.
 */
#include "shell/port_watch.h"

#include <algorithm>

namespace kv {

namespace {

PortWatchOutcome FollowPorts(const std::vector<std::string>& before, int selectedBefore,
                             bool linkedBefore, const std::vector<std::string>& now) {
  PortWatchOutcome outcome;
  const int countBefore = static_cast<int>(before.size());
  const int countNow = static_cast<int>(now.size());
  if (countNow == countBefore) return outcome;

  if (countNow > countBefore) {
    if (linkedBefore) return outcome;  // the list stays as it is while connected
    outcome.refillList = true;
    // Finds the new port at the first index whose name differs: before {A,B} and now {A,C,B}
    // select 1, while now {A,B,C} matches throughout and falls through to index 2.
    for (int i = 0; i < countBefore; ++i) {
      if (now[i] != before[i]) {
        outcome.select = i;
        return outcome;
      }
    }
    outcome.select = countNow - 1;
    return outcome;
  }

  // The list always follows the ports that are left, so it never offers a vanished one.
  outcome.refillList = true;
  if (selectedBefore >= 0 && selectedBefore < countBefore) {
    auto it = std::find(now.begin(), now.end(), before[selectedBefore]);
    if (it != now.end()) {
      outcome.select = static_cast<int>(it - now.begin());
      return outcome;
    }
  }
  // With every port gone, countNow - 1 gives -1, which means no selection.
  outcome.select = countNow - 1;
  outcome.disconnect = linkedBefore;
  return outcome;
}

}  // namespace

PortWatchOutcome WatchPorts(const std::vector<std::string>& before, int selectedBefore,
                            bool linkedBefore, const std::vector<std::string>& now, bool linkGone) {
  PortWatchOutcome outcome = FollowPorts(before, selectedBefore, linkedBefore, now);
  // Applies even when the counts match and FollowPorts changed nothing.
  if (linkedBefore && linkGone) outcome.disconnect = true;
  return outcome;
}

}  // namespace kv
