#!/usr/bin/env bash
# Sanitizer runs: AddressSanitizer with UndefinedBehaviorSanitizer over the GUI-free test
# suite and every fuzz target's seed corpus, and ThreadSanitizer over the link and protocol
# tests. Each in its own build folder; KV_SANITIZE_SUFFIX is appended to the folder names so
# that several people on one machine keep their builds apart. Long fuzzing runs use the
# libFuzzer build: scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
suffix=${KV_SANITIZE_SUFFIX:-}
asan=build-asan$suffix tsan=build-tsan$suffix
# -O1 with line tables: what the sanitizers recommend, and quicker to build.
common=(-DKV_WERROR=ON -DKV_BUILD_GUI=OFF -DKV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")

KV_BUILD_DIR=$asan ./scripts/build.sh "${common[@]}" -DKV_SANITIZE=address -DKV_BUILD_FUZZ=ON
# std::regex matches recursively, and the instrumented frames are several times larger: the
# tests that use it need more than the usual 8 MiB of stack.
(ulimit -s 65536 && cd "$asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -j2 --output-on-failure --timeout 300 -L 'link|protocol|export|agps|cli|trips|import|library|backup|tiles|geotag|fuzz')

cmake -S . -B "$tsan" -G Ninja "${common[@]}" -DKV_SANITIZE=thread >/dev/null
cmake --build "$tsan" -j2 --target kvtest_link kvtest_protocol
(cd "$tsan" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest -j2 --output-on-failure --timeout 300 -L 'link|protocol')
