#!/usr/bin/env bash
# The main job: a simulated KV-70 with its demo data, and the desktop program on it, ready to
# connect. Without a usable display, the same session through kvctl.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
port=/tmp/kv70sim-demo
# At a real unit's speed (see README: the simulator's link), so that the demo feels its link.
build/sim/kv70sim --link "$port" --link-rate 64000 --reply-latency 5 > /tmp/kv70sim-demo.log 2>&1 &
sim=$!
trap 'kill $sim 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "$port" ] && break; sleep 0.1; done

# A display the program can show itself on: X11 or Wayland, and no platform that draws
# nowhere (offscreen and minimal are for the tests).
has_display() {
  [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || return 1
  case "${QT_QPA_PLATFORM:-}" in
    offscreen* | minimal* | vnc*) return 1 ;;
  esac
}

if [ -x build/src/shell/kvconfig ] && has_display; then
  # Chromium's sandbox refuses to run as root; the map windows need it off there.
  [ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
  if KVCONFIG_DRIVER_CHECK=0 build/src/shell/kvconfig --port "$port"; then
    exit 0
  fi
  echo "kvconfig could not run on this display; running the session through kvctl"
else
  echo "No display: running the session through kvctl on $port"
fi
build/src/cli/kvctl --port "$port" info
