#!/bin/sh
# Installs the KV-70 udev rule so that members of the dialout group can use the unit's port.
# KVconfig starts it with pkexec; it can also be run by hand as root.
set -eu
here=$(dirname "$(readlink -f "$0")")
rule="$here/99-kv70.rules"
target=/etc/udev/rules.d/99-kv70.rules
if [ "$(id -u)" -ne 0 ]; then
  echo "install-udev-rule.sh: run as root (pkexec $0)" >&2
  exit 1
fi
install -m 0644 "$rule" "$target"
if command -v udevadm >/dev/null 2>&1; then
  udevadm control --reload-rules
  udevadm trigger --subsystem-match=tty --attr-match=idVendor=0483 || true
fi
# The user who asked (pkexec sets PKEXEC_UID) joins the group that the rule gives the port to.
if [ -n "${PKEXEC_UID:-}" ]; then
  user=$(id -nu "$PKEXEC_UID")
  if ! id -nG "$user" | tr ' ' '\n' | grep -qx dialout; then
    usermod -a -G dialout "$user"
    echo "$user was added to the dialout group; log out and in again to use the KV-70."
  fi
fi
echo "Installed $target"
