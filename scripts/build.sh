#!/usr/bin/env bash
# Configures and builds into build/ (or $KV_BUILD_DIR) with the given extra CMake options,
# warnings as errors (-DKV_WERROR=OFF among the options turns that off).
# The map pages' libraries (html/node_modules) and the zone boundaries
# (tools/zone_table/node_modules) are installed first when missing or older than their
# package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KV_BUILD_DIR:-build}
if [ html/package-lock.json -nt html/node_modules/.package-lock.json ]; then
  (cd html && npm ci --no-audit --no-fund --loglevel=error)
fi
# The zone boundaries the time-zone table is built from, likewise.
if [ tools/zone_table/package-lock.json -nt tools/zone_table/node_modules/.package-lock.json ]; then
  (cd tools/zone_table && npm ci --no-audit --no-fund --loglevel=error)
fi
# ccache, where installed, keeps compiled objects for the next build of any clone of the
# project (paths taken relative to the clone). KV_CCACHE=0 builds without it.
launcher=()
if [ "${KV_CCACHE:-1}" = 1 ] && command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja -DKV_WERROR=ON "${launcher[@]}" "$@" >/dev/null
cmake --build "$build_dir" -j2
