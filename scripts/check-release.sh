#!/usr/bin/env bash
# Runs the README's test command as a new user of a Debian release would: in a clean system of
# that release (trixie or bookworm), on a clean clone of this tree's HEAD, and prints the last
# lines of its output. The system is made once with debootstrap and kept under
# /var/cache/kvconfig-releases/RELEASE/base (with the downloaded packages beside it); every
# run works on a fresh copy of it. Needs root, debootstrap and the Debian archive. The map
# pages' libraries (npm ci) come from the npm cache of the user who runs it where that cache
# holds them, else from the npm registry. Not part of CI: it builds everything from scratch,
# twice (a compiler cache kept beside the system makes later runs shorter).
set -euo pipefail
usage="usage: check-release.sh trixie|bookworm"
release=${1:-}
case "$release" in
  trixie | bookworm) ;;
  *)
    echo "$usage" >&2
    exit 2
    ;;
esac
fail() {
  echo "check-release.sh: $*" >&2
  exit 1
}
[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, mount and chroot)"
command -v debootstrap >/dev/null 2>&1 || fail "needs debootstrap (apt-get install debootstrap)"
source=$(cd "$(dirname "$0")/.." && pwd)
revision=$(git -C "$source" rev-parse HEAD) || fail "$source is not a git tree"
mirror=http://deb.debian.org/debian
cache=/var/cache/kvconfig-releases/$release
base=$cache/base
root=$cache/run
archives=$cache/apt-archives
# Compiled objects kept for the next run of the same release (the clone's paths are the same).
compiler_cache=$cache/ccache
log=$cache/test.log
mkdir -p "$cache" "$archives" "$compiler_cache"

# Mount points below the run's root, deepest first.
mounted() {
  awk -v root="$root/" 'index($2, root) == 1 { print $2 }' /proc/self/mounts | sort -r
}
child=""
cleanup() {
  local status=$?
  # What the test command left running in there (a simulator, a display) holds the mounts.
  set +e
  if [ -n "$child" ]; then
    kill -- "-$child" 2>/dev/null
    tail -n 25 "$log"
    echo "check-release.sh: $release: stopped before the test command ended (log: $log)"
  fi
  local pid
  for pid in /proc/[0-9]*; do
    [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "${pid#/proc/}" 2>/dev/null
  done
  local point
  for point in $(mounted); do
    umount "$point" 2>/dev/null || umount -l "$point" ||
      echo "check-release.sh: could not unmount $point" >&2
  done
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The clean system, made once.
if [ ! -x "$base/bin/bash" ]; then
  echo "Making a clean $release system in $base (debootstrap, once)"
  rm -rf --one-file-system "$base.tmp"
  debootstrap --variant=minbase "$release" "$base.tmp" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log" >&2; fail "debootstrap failed ($cache/debootstrap.log)"; }
  # As an installed system has it: the release with its updates and security fixes.
  cat >"$base.tmp/etc/apt/sources.list" <<EOF
deb $mirror $release main
deb $mirror $release-updates main
deb http://deb.debian.org/debian-security $release-security main
EOF
  mv "$base.tmp" "$base"
fi

# A fresh copy of it for this run (the last run's copy stays for a look until the next).
[ -z "$(mounted)" ] || fail "still mounted below $root: $(mounted | tr '\n' ' ')"
rm -rf --one-file-system "$root"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Outside /root (0700), so that the tests that run kvctl as nobody reach the build.
git clone --quiet --no-checkout "$source" "$root/usr/src/kvconfig"
git -C "$root/usr/src/kvconfig" checkout --quiet --detach "$revision"
home=$(getent passwd "${SUDO_USER:-root}" | cut -d: -f6)
if [ -d "$home/.npm/_cacache" ]; then
  mkdir -p "$root/root/.npm"
  cp -a "$home/.npm/_cacache" "$root/root/.npm/"
fi

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
# What is mounted below it stays in there, where the host's /dev is shared.
mount --make-slave "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
# The browser processes of the map windows share memory through /dev/shm.
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
mount --bind "$archives" "$root/var/cache/apt/archives"
mkdir -p "$root/var/cache/ccache"
mount --bind "$compiler_cache" "$root/var/cache/ccache"

echo "Running ./scripts/test.sh at $revision in a clean $release system (log: $log)"
set +e
setsid env -i HOME=/root LANG=C.UTF-8 TERM=dumb npm_config_prefer_offline=true \
  CCACHE_DIR=/var/cache/ccache \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  chroot "$root" /bin/bash -c 'cd /usr/src/kvconfig && ./scripts/test.sh' >"$log" 2>&1 &
child=$!
wait "$child"
status=$?
child=""
set -e
tail -n 25 "$log"
if [ "$status" -eq 0 ]; then
  echo "check-release.sh: $release: the test command passed"
else
  echo "check-release.sh: $release: the test command failed (status $status, log: $log)"
fi
exit "$status"
