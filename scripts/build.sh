#!/usr/bin/env bash
# Configures and builds into build/ (or $KV_BUILD_DIR) with the given extra CMake options,
# warnings as errors (-DKV_WERROR=OFF among the options turns that off).
# The map pages' libraries (html/node_modules) are installed first when missing or older
# than html/package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KV_BUILD_DIR:-build}
if [ html/package-lock.json -nt html/node_modules/.package-lock.json ]; then
  (cd html && npm ci --no-audit --no-fund --loglevel=error)
fi
cmake -S . -B "$build_dir" -G Ninja -DKV_WERROR=ON "$@" >/dev/null
cmake --build "$build_dir" -j2
