#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the package and the demo need, when
# missing, and a locale with a decimal comma for the tests that check exports ignore it.
# apt's output is kept aside and shown only when something fails.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libserialport-dev libcurl4-openssl-dev libexpat1-dev libsqlite3-dev
  libarchive-dev nlohmann-json3-dev libssl-dev zlib1g-dev libexiv2-dev libhowardhinnant-date-dev
  qt6-base-dev qt6-webengine-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
  libqt6svg6-dev libgl1-mesa-dev
  clang libclang-rt-14-dev
  libexpat1-dev gpsbabel libimage-exiftool-perl xvfb xauth openbox x11-apps socat python3 chromium
  pngquant
  qt6-translations-l10n
  fonts-noto-cjk
  locales dpkg-dev man-db lintian bash-completion
)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Runs a command with its output in the log; on failure prints the log and stops.
quietly() {
  if ! "$@" >"$log" 2>&1; then
    echo "install-deps.sh: failed: $*" >&2
    cat "$log" >&2
    exit 1
  fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js and npm for the map pages' libraries and page tests (any recent version will do).
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  quietly $sudo apt-get update
  quietly $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi

# A locale that writes numbers with a decimal comma.
if ! locale -a 2>/dev/null | grep -qx 'de_DE\.utf8'; then
  echo "Generating the de_DE.UTF-8 locale"
  quietly $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  quietly $sudo locale-gen
fi
