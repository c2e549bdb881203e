#!/usr/bin/env bash
# Every test, from a fresh Debian 12 machine: installs what is missing, builds, runs ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Line tables are enough for a failing test's backtrace and build much faster than full
# debugging information.
./scripts/build.sh -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QTWEBENGINE_DISABLE_SANDBOX=1
# The outside tools were installed above: a test that finds one missing fails, not skips.
export KV_REQUIRE_TOOLS=1
(cd build && ctest -j2 --output-on-failure --timeout 300)
# KV_SKIP_SANITIZERS=1 skips the sanitizer and fuzz-corpus runs (they rebuild everything).
if [ "${KV_SKIP_SANITIZERS:-0}" != 1 ]; then
  ./scripts/sanitize.sh
fi
