#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the package and the demo need, when
# missing, and a locale with a decimal comma for the tests that check exports ignore it.
# Debian 12 and 13 are known by name (/etc/os-release); elsewhere it names what is missing.
# apt's output is kept aside and shown only when something fails.
set -euo pipefail
# The same on Debian 12 and 13.
packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libserialport-dev libcurl4-openssl-dev libexpat1-dev libsqlite3-dev
  libarchive-dev nlohmann-json3-dev libssl-dev zlib1g-dev libexiv2-dev libhowardhinnant-date-dev
  qt6-base-dev qt6-webengine-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
  qt6-svg-dev libgl1-mesa-dev
  clang
  gpsbabel libimage-exiftool-perl xvfb xauth openbox x11-apps socat python3 chromium
  pngquant ccache
  qt6-translations-l10n
  fonts-noto-cjk
  locales dpkg-dev man-db lintian bash-completion ca-certificates
)
# Named by release: the sanitizers' runtime of the release's clang, and on Debian 13 the SVG
# image plugin, which left libqt6svg6 for a package of its own.
release_packages() {
  case "$1" in
    debian:12) echo libclang-rt-14-dev ;;
    debian:13) echo libclang-rt-19-dev qt6-svg-plugins ;;
    *) return 1 ;;
  esac
}
release=unknown name="this system"
if [ -r /etc/os-release ]; then
  release=$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}")
  name=$(. /etc/os-release && echo "${PRETTY_NAME:-$release}")
fi
known=1
if names=$(release_packages "$release"); then
  read -ra extra <<<"$names"
  packages+=("${extra[@]}")
else
  known=0
fi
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
if ((!known)); then
  # Elsewhere the names may differ: say which are missing instead of guessing.
  if ((${#missing[@]})); then
    echo "install-deps.sh: knows the package names of Debian 12 and 13, not of $name." >&2
    echo "Missing, under their Debian names: ${missing[*]}" >&2
    echo "and the sanitizers' runtime of the installed clang (Debian: libclang-rt-N-dev)." >&2
    exit 1
  fi
  echo "install-deps.sh: $name: the packages are installed (the clang runtime is not checked)"
elif ((${#missing[@]})); then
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
