#!/usr/bin/env bash
# Long fuzzing runs with libFuzzer (clang): every target, or those named, for RUNS executions
# each (default 10 million), starting from a copy of its seed corpus. Crash inputs land in
# build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-10000000}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKV_WERROR=ON -DKV_BUILD_GUI=OFF \
  -DKV_BUILD_BENCH=OFF -DKV_BUILD_TESTS=OFF -DKV_BUILD_FUZZ=ON -DKV_SANITIZE=fuzzer >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in fuzz/*_fuzz.cpp; do
    name=${source##*/}
    targets+=("${name%_fuzz.cpp}")
  done
fi
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"
mkdir -p build-fuzz/artifacts
for name in "${targets[@]}"; do
  work=build-fuzz/corpus-$name
  mkdir -p "$work"
  cp -n "fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
  build-fuzz/fuzz/fuzz_$name -runs="$runs" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/artifacts/$name- "$work" 2>&1 | grep -E "stat::number_of_executed_units|Done|ERROR|SUMMARY"
done
