// Waits for a condition that another thread makes true (a reply written, a ring filled), looking
// every millisecond; false when it has not come true within `limit`. A test waits on the event
// it needs this way instead of sleeping for a time it hopes is long enough.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace kv::testing {

inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace kv::testing
