#!/usr/bin/env bash
# Builds the Debian package kvconfig_VERSION_amd64.deb (cpack -G DEB) into build/package/ (or
# $KV_BUILD_DIR/package/), after building the programs; extra arguments go to CMake. With
# lintian installed, the package is checked and its findings shown.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KV_BUILD_DIR:-build}
./scripts/build.sh "$@"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! (cd "$build_dir" && cpack -G DEB) >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log")
echo "$deb"
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb"
fi
