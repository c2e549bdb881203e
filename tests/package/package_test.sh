#!/usr/bin/env bash
# The Debian package as a user gets it: built with cpack from this build, unpacked into a
# throwaway root, its files compared with the build's, its scripts and man pages checked, and
# the installed programs run from that root: kvctl against a simulated unit, its bash
# completion, and kvconfig offscreen finding its pages and language modules there.
# Arguments: the build folder, the source folder, the project version, cpack.
set -euo pipefail
build=$1 source=$2 version=$3 cpack=${4:-cpack}
work=$(mktemp -d /tmp/kvtest-package-XXXXXX)
sim="" lint=""
cleanup() {
  [ -n "$sim" ] && kill "$sim" 2>/dev/null
  [ -n "$lint" ] && kill "$lint" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The package, named as Debian names it, with the dependencies of its binaries.
(cd "$build" && "$cpack" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
# Built on Debian N, it is for Debian N and says so: kvconfig_1.0.0~debN_amd64.deb.
release=$( (. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}") 2>/dev/null || true)
suffix=""
[[ $release =~ ^debian:([0-9]+)$ ]] && suffix="~deb${BASH_REMATCH[1]}"
deb=$work/out/kvconfig_${version}${suffix}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"
[ "$(dpkg-deb -f "$deb" Version)" = "$version$suffix" ] ||
  fail "Version: $(dpkg-deb -f "$deb" Version)"
# The libraries under the release's names (Debian 13 renamed some, as libcurl4t64, and carries
# libexiv2-28 where Debian 12 has libexiv2-27).
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libserialport0 'libcurl4(t64)?' libqt6widgets6 libqt6webenginecore6 \
  libqt6webenginecore6-bin 'libexiv2-2[78]'; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The SVG icons' plugin: in libqt6svg6 on Debian 12, a package of its own (which brings
# libqt6svg6) from Debian 13 on.
svg_plugin=libqt6svg6
if [[ $suffix =~ ^~deb([0-9]+)$ ]] && ((BASH_REMATCH[1] >= 13)); then
  svg_plugin=qt6-svg-plugins
fi
grep -qE "(^|, )$svg_plugin( |,|$)" <<<"$depends" || fail "Depends lacks $svg_plugin: $depends"
# The Chinese and Japanese windows need a CJK font.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qE "(^|, )fonts-noto-cjk( |,|$)" <<<"$recommends" ||
  fail "Recommends lacks fonts-noto-cjk: $recommends"

# lintian finds no error (it takes a while: it runs beside the checks below). It is needed
# under the project's test command (KV_REQUIRE_TOOLS=1), which installs it.
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 &
  lint=$!
elif [ "${KV_REQUIRE_TOOLS:-0}" = 1 ]; then
  fail "lintian is missing"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
data=$root/usr/share/kvconfig
for file in usr/bin/kvconfig usr/bin/kvctl usr/share/kvconfig/driver/install-udev-rule.sh; do
  [ -x "$root/$file" ] || fail "not an executable: /$file"
done
for file in usr/lib/udev/rules.d/99-kv70.rules usr/share/applications/kvconfig.desktop \
  usr/share/icons/hicolor/scalable/apps/kvconfig.svg usr/share/man/man1/kvctl.1.gz \
  usr/share/man/man1/kvconfig.1.gz usr/share/bash-completion/completions/kvctl \
  usr/share/doc/kvconfig/copyright usr/share/doc/kvconfig/changelog.gz; do
  [ -f "$root/$file" ] || fail "missing: /$file"
done
cmp -s "$source/driver/99-kv70.rules" "$root/usr/lib/udev/rules.d/99-kv70.rules" ||
  fail "the udev rule differs from driver/99-kv70.rules"
# The pages and language modules are those of the build, every one. The build's pages are the
# .html files at the top of its html folder and everything in js/, css/ and lib/; the folder
# also holds the files of whichever CMake generator made the build (a Makefile, *.cmake).
(cd "$build/html" && find -L . -maxdepth 1 -type f -name '*.html' &&
  find -L ./js ./css ./lib -type f) | sort >"$work/pages.build"
(cd "$data/html" && find . -type f | sort) >"$work/pages.package"
diff -u "$work/pages.build" "$work/pages.package" || fail "the pages differ from the build's"
for module in "$build"/src/shell/kvconfig.???; do
  cmp -s "$module" "$data/$(basename "$module")" || fail "module $(basename "$module")"
done

# The maintainer scripts run without udev (a chroot, a container) and with it.
dpkg-deb -e "$deb" "$work/control"
for script in postinst postrm; do
  sh -n "$work/control/$script" || fail "$script does not parse"
done
PATH=/nonexistent /bin/sh "$work/control/postinst" configure || fail "postinst without udev"
/bin/sh "$work/control/postinst" configure || fail "postinst with udevadm"
/bin/sh "$work/control/postrm" remove || fail "postrm"

# Man pages render without a warning.
for page in kvctl kvconfig; do
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 \
    >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

# The man page names every command kvctl knows.
manual=$(LC_ALL=C MANWIDTH=200 man -l "$root/usr/share/man/man1/kvctl.1.gz" 2>/dev/null)
for group in $("$root/usr/bin/kvctl" --complete | grep -v -e '^-'); do
  verbs=$("$root/usr/bin/kvctl" --complete "$group" | grep -v -e '^-' || true)
  for command in $verbs; do
    grep -q "^ *$group $command\b" <<<"$manual" || fail "man kvctl lacks '$group $command'"
  done
  [ -n "$verbs" ] || grep -q "^ *$group\b" <<<"$manual" || fail "man kvctl lacks '$group'"
done

# kvctl, installed, against the simulated unit.
kvctl=$root/usr/bin/kvctl
[ "$("$kvctl" --version | head -1)" = "kvctl $version" ] ||
  grep -qx "kvctl $version (git .*)" <<<"$("$kvctl" --version | head -1)" || fail "kvctl --version"
grep -q "^Licence: GPL-3.0-or-later" <<<"$("$kvctl" --version)" || fail "kvctl --version licence"
"$build/sim/kv70sim" --link "$work/kv70" >"$work/sim.log" 2>&1 &
sim=$!
for _ in $(seq 100); do [ -e "$work/kv70" ] && break; sleep 0.05; done
info=$("$kvctl" --port "$work/kv70" info) || fail "kvctl info: $info"
grep -q "^serial: " <<<"$info" || fail "kvctl info printed: $info"

# Its bash completion asks the installed kvctl what follows.
complete_line() {
  PATH=$root/usr/bin:$PATH bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    COMP_LINE=$2
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$COMP_LINE"
    [ "${COMP_LINE: -1}" = " " ] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _kvctl
    printf "%s\n" "${COMPREPLY[@]}"' _ "$root/usr/share/bash-completion/completions/kvctl" "$1"
}
expect_completion() {
  local got
  got=$(complete_line "$1")
  grep -qx -- "$2" <<<"$got" || fail "completing '$1' gave: $got"
}
expect_completion "kvctl in" info
expect_completion "kvctl poi " delete
expect_completion "kvctl logger export-kml --" --port
expect_completion "kvctl --v" --version
expect_completion "kvctl lib" library

# kvconfig, installed, finds its modules and pages in the data folder of that root.
export HOME=$work/home KVCONFIG_CONFIG=$work/kvconfig.ini QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
kvconfig=$root/usr/bin/kvconfig
grep -q "^kvconfig $version" <<<"$("$kvconfig" --version)" || fail "kvconfig --version"
check=$("$kvconfig" --check-install 2>&1) || fail "kvconfig --check-install: $check"
grep -qx "data folder: $data" <<<"$check" || fail "kvconfig looked elsewhere: $check"
if [ -n "$lint" ]; then
  wait "$lint" || { cat "$work/lintian.log" >&2; fail "lintian"; }
  lint=""
fi
echo "package test passed: $(basename "$deb")"
