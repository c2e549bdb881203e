#!/usr/bin/env bash
# Sanitizer runs: AddressSanitizer with UndefinedBehaviorSanitizer over the GUI-free test
# suite, ThreadSanitizer over the link and protocol tests, and every fuzz target over its seed
# corpus. Each in its own build folder; KV_SANITIZE_SUFFIX is appended to the folder names so
# that several people on one machine keep their builds apart.
set -euo pipefail
cd "$(dirname "$0")/.."
suffix=${KV_SANITIZE_SUFFIX:-}
asan=build-asan$suffix tsan=build-tsan$suffix fuzz=build-fuzz$suffix
common=(-DKV_BUILD_GUI=OFF -DKV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)

KV_BUILD_DIR=$asan ./scripts/build.sh "${common[@]}" -DKV_SANITIZE=address
# std::regex matches recursively, and the instrumented frames are several times larger: the
# tests that use it need more than the usual 8 MiB of stack.
(ulimit -s 65536 && cd "$asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -j2 --output-on-failure --timeout 300 -L 'link|protocol|export|agps|cli')

cmake -S . -B "$tsan" -G Ninja "${common[@]}" -DKV_SANITIZE=thread >/dev/null
tsan_targets=()
for t in kvtest_link kvtest_protocol; do
  cmake --build "$tsan" --target help | grep -q "^$t:" && tsan_targets+=("$t")
done
cmake --build "$tsan" -j2 --target "${tsan_targets[@]}"
(cd "$tsan" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest -j2 --output-on-failure --timeout 300 -L 'link|protocol')

CC=clang CXX=clang++ cmake -S . -B "$fuzz" -G Ninja "${common[@]}" -DKV_BUILD_TESTS=OFF \
  -DKV_BUILD_FUZZ=ON -DKV_SANITIZE=fuzzer >/dev/null
fuzz_targets=($(cmake --build "$fuzz" --target help | sed -n 's/^\(fuzz_[a-z_]*\):.*/\1/p'))
cmake --build "$fuzz" -j2 --target "${fuzz_targets[@]}"
for target in "$fuzz"/fuzz/fuzz_*; do
  name=${target##*/fuzz_}
  "$target" -runs=0 "fuzz/corpus/$name" 2>&1 | tail -n 1
done
