// What some tests need from the machine besides the build: outside programs (gpsbabel, node)
// and a locale with a decimal comma. Where one is missing such a test is skipped, except under
// the project's test command (scripts/test.sh), which installs them all and sets
// KV_REQUIRE_TOOLS=1: there a missing one fails the test instead of letting it pass unseen.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kv::test {

inline bool ToolsRequired() {
  const char* value = std::getenv("KV_REQUIRE_TOOLS");
  return value && std::string(value) == "1";
}

// True when the shell command runs and exits with 0; its output is dropped.
inline bool CommandRuns(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace kv::test

// Ends the test (or its SetUp) when `available` is false: skipped, or failed when tools are
// required. `what` names what is missing.
#define KV_REQUIRE_TOOL(available, what)                                        \
  do {                                                                          \
    if (!(available)) {                                                         \
      if (::kv::test::ToolsRequired()) GTEST_FAIL() << (what) << " is missing"; \
      GTEST_SKIP() << (what) << " is missing";                                  \
    }                                                                           \
  } while (0)
