/*
 * Turns a colon-separated fault description into a Fault for the simulator. "epo-nak", "epo-drop"
 * or "epo-vanish" take a packet sequence number and an optional count. "drop", "delay", "corrupt",
 * "wrongid", "vanish" and "ignore" take a request id, an optional occurrence, and then a delay in
 * milliseconds for "delay" or a count for the rest. Fewer than two fields or an unknown action
 * returns false and leaves *fault untouched.
 */
#include <cstdlib>
#include <sstream>
#include <vector>

#include "sim/kv70_sim.h"

namespace kv::sim {

bool ParseFault(const std::string& text, Fault* fault) {
  std::vector<std::string> fields;
  std::stringstream stream(text);
  for (std::string field; std::getline(stream, field, ':');) fields.push_back(field);
  if (fields.size() < 2) return false;
  // A missing field takes the fallback. A present but non-numeric field becomes 0 through atoi, so
  // "drop:x" gives requestId 0, which FaultFor treats as any request.
  auto number = [&](size_t i, int fallback) {
    return i < fields.size() ? std::atoi(fields[i].c_str()) : fallback;
  };
  Fault f;
  const std::string& action = fields[0];
  if (action == "epo-nak" || action == "epo-drop" || action == "epo-vanish") {
    f.epo = true;
    f.action = action == "epo-nak"    ? FaultAction::EpoNak
               : action == "epo-drop" ? FaultAction::Drop
                                      : FaultAction::Vanish;
    f.occurrence = number(1, 0) + 1;  // given as the sequence number
    f.count = number(2, 1);
  } else {
    if (action == "drop") {
      f.action = FaultAction::Drop;
    } else if (action == "delay") {
      f.action = FaultAction::Delay;
    } else if (action == "corrupt") {
      f.action = FaultAction::Corrupt;
    } else if (action == "wrongid") {
      f.action = FaultAction::WrongId;
    } else if (action == "vanish") {
      f.action = FaultAction::Vanish;
    } else if (action == "ignore") {
      f.action = FaultAction::Ignore;
    } else {
      return false;
    }
    f.requestId = static_cast<uint8_t>(number(1, 0));
    f.occurrence = number(2, 1);
    if (f.action == FaultAction::Delay) {
      f.delayMs = number(3, 0);
    } else {
      f.count = number(3, 1);
    }
  }
  *fault = f;
  return true;
}

}  // namespace kv::sim
