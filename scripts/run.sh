#!/usr/bin/env bash
# The main job: a simulated KV-70 with its demo data, and the desktop program on it. Without
# a display, the same session through kvctl.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
port=/tmp/kv70sim-demo
build/sim/kv70sim --link "$port" > /tmp/kv70sim-demo.log 2>&1 &
sim=$!
trap 'kill $sim 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "$port" ] && break; sleep 0.1; done
if [ -x build/src/shell/kvconfig ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  KVCONFIG_DRIVER_CHECK=0 build/src/shell/kvconfig --port "$port"
else
  echo "No display: running the session through kvctl on $port"
  build/src/cli/kvctl --port "$port" info
fi
