#!/usr/bin/env bash
# The README's pictures, taken anew from the demo session: the simulated unit with its demo data
# at a real unit's speed (as scripts/run.sh starts it), the desktop program on an X server with
# a window manager (Xvfb with openbox) at 1600x1000, each window shot by kvscreenshots
# (tests/screenshots/), then reduced to 256 colours by pngquant so that each stays small.
# The network is closed: the maps show a map of the demo's area that kvscreenshots draws,
# served on 127.0.0.1 and added as an offline map with `kvctl tiles import`.
#
#   scripts/screenshots.sh                                  installs, builds, rewrites doc/images/
#   scripts/screenshots.sh --built BUILD_DIR --output DIR   with a finished build, into DIR
#
# Either way it fails unless every picture is made and under 300 KB.
set -euo pipefail
cd "$(dirname "$0")/.."
pictures=(main-window.png library.png logger-viewer.png geotag-photos.png offline-map.png
  main-window-ja.png)
limit=$((300 * 1024))

build=build
output=doc/images
built=0
while (($#)); do
  case "$1" in
    --built) build=$2; built=1; shift 2 ;;
    --output) output=$2; shift 2 ;;
    *) echo "usage: $0 [--built BUILD_DIR] [--output DIR]" >&2; exit 2 ;;
  esac
done
if ((!built)); then
  ./scripts/install-deps.sh
  ./scripts/build.sh
fi

# The tools of the X session and of the pictures' size. Missing, they fail the project's test
# command (which installed them) and skip a plain ctest run (exit 77).
for tool in xvfb-run openbox pngquant; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "screenshots.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2
    if [ "${KV_REQUIRE_TOOLS:-0}" = 1 ] || ((!built)); then exit 1; fi
    exit 77
  fi
done
for program in sim/kv70sim src/cli/kvctl tests/screenshots/kvscreenshots src/shell/kvconfig.JPN; do
  if [ ! -e "$build/$program" ]; then
    echo "screenshots.sh: $build/$program is missing: build first" >&2
    exit 1
  fi
done
build=$(cd "$build" && pwd)
mkdir -p "$output"
output=$(cd "$output" && pwd)

work=$(mktemp -d /tmp/kvconfig-screenshots.XXXXXX)
sim=""
cleanup() {
  [ -n "$sim" ] && kill "$sim" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The program's own files in the work folder: no user settings, library or tiles are touched.
export KVCONFIG_CONFIG=$work/kvconfig.ini
export KVCONFIG_LIBRARY=$work/library.sqlite
export KVCONFIG_TILE_STORE=$work/tiles.sqlite
export KVCONFIG_DRIVER_CHECK=0
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/data HOME=$work/home
mkdir -p "$HOME"
# Chromium's sandbox refuses to run as root; the map windows need it off there.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_SCALE_FACTOR

port=$work/kv70sim
"$build/sim/kv70sim" --link "$port" --link-rate 64000 --reply-latency 5 >"$work/kv70sim.log" 2>&1 &
sim=$!
for _ in $(seq 50); do [ -e "$port" ] && break; sleep 0.1; done

QT_QPA_PLATFORM=offscreen "$build/tests/screenshots/kvscreenshots" draw-map "$work/taipei.mbtiles"
"$build/src/cli/kvctl" tiles import "$work/taipei.mbtiles" >/dev/null

mkdir -p "$work/shots"
# A display number of its own to start from: another X test starting at the same moment would
# otherwise race for the same free number.
xvfb-run -a -n $((200 + $$ % 400)) -s "-screen 0 1600x1000x24" sh -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  kill $wm
  exit $status' screenshots \
  "$build/tests/screenshots/kvscreenshots" shoot --port "$port" \
  --program "$build/src/shell/kvconfig" --work "$work" --output "$work/shots" >/dev/null

failed=0
for name in "${pictures[@]}"; do
  if [ ! -s "$work/shots/$name" ]; then
    echo "screenshots.sh: $name was not made" >&2
    failed=1
    continue
  fi
  pngquant --force --skip-if-larger --speed 1 --strip --output "$work/shots/small-$name" \
    -- "$work/shots/$name" || cp "$work/shots/$name" "$work/shots/small-$name"
  size=$(stat -c %s "$work/shots/small-$name")
  if ((size > limit)); then
    echo "screenshots.sh: $name is $size bytes, above $limit" >&2
    failed=1
    continue
  fi
  mv "$work/shots/small-$name" "$output/$name.new"
  mv "$output/$name.new" "$output/$name"
  echo "$output/$name ($size bytes)"
done
exit $failed
