#!/bin/sh
# Runs a command on a fresh Xvfb display with the openbox window manager, as a user's desktop
# would show the program: `with_window_manager.sh COMMAND ARGS...`. Without openbox the
# program runs on a bare display, which under the project's test command (KV_REQUIRE_TOOLS=1)
# is a failure: it installs openbox. KV_SCREEN gives the screen's size (1280x800 unless given).
if [ "${KV_REQUIRE_TOOLS:-0}" = 1 ] && ! command -v openbox >/dev/null 2>&1; then
  echo "openbox is missing" >&2
  exit 1
fi
exec xvfb-run -a -s "-screen 0 ${KV_SCREEN:-1280x800}x24" sh -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  kill $wm
  exit $status' with-window-manager "$@"
