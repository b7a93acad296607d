#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Runs the project on another Debian release than this machine's: in a fresh root of it that
# debootstrap makes (minbase) from the Debian archive this machine's apt uses, with a copy of
# the tree as it is (changes not yet committed included). Runs as root; the machine's own apt
# and its configuration are left alone.
#   scripts/debian-root.sh [SUITE [WHAT]]   SUITE: trixie (Debian 13) unless named; bookworm is Debian 12
# WHAT:
#   (none)        the suite and the .deb as a user, then the .deb's check
#   COMMAND       a line for bash, run in the copy of the tree as root in place of the suite
#                 (scripts/first-run.sh: what a new player's first run costs and how it is taken back)
#   windows-qt    Qt for Windows built from SUITE's own Qt source with its MinGW-w64
#                 (scripts/build-qt-windows.sh), into this machine's cache, where the others find it
#   windows-test  ./kvarbelo.sh windows-test: the suite cross-built and run under Wine, the
#                 installers and the installed game
#   windows       ./kvarbelo.sh windows: the zip and the installer, copied out into
#                 build-windows/; prints their paths
#   windows-reproducible   scripts/reproducible.sh windows: the zip and the installer built twice
#                 and compared
# The root is build-root/SUITE for the suite and build-root/SUITE-windows for the Windows
# builds (so that the two can run at once), made again each run. debootstrap's packages and
# those that apt fetches in the root are kept in ~/.cache/kvarbelo/debian-SUITE for the next
# run; the Windows builds see this machine's ~/.cache/kvarbelo as the root's, Qt's builds in it.
set -euo pipefail
cd "$(dirname "$0")/.."

suite=${1:-trixie}
what=${2:-}
[[ $suite =~ ^[a-z]+$ ]] || { echo "usage: $0 [SUITE [windows-qt|windows-test|windows|windows-reproducible|COMMAND]]" >&2; exit 2; }
case "$what" in
    windows-qt | windows-test | windows | windows-reproducible)
        root=build-root/$suite-windows
        # apt holds a lock on the folder while it fetches: one of its own, as the two roots may be at work at once.
        archives="archives-windows"
        ;;
    *)
        root=build-root/$suite
        archives=archives
        ;;
esac
[[ $(id -u) -eq 0 ]] || { echo "$0: making a root and entering it needs root" >&2; exit 1; }
KVARBELO_FRONT="$0" KVARBELO_APT_LOG=build-root/apt.log scripts/deps.sh root
# shellcheck source=scripts/step.sh
source scripts/step.sh

name=$root
log=$root.log
root=$(realpath -m "$root")
kvarbelo_cache=${XDG_CACHE_HOME:-$HOME/.cache}/kvarbelo
cache=$kvarbelo_cache/debian-$suite
arch=$(dpkg --print-architecture)
tarball=$cache/debootstrap-$arch.tar.gz

# The archive as apt has it configured here (deb.debian.org), its security updates beside it.
repository() {
    # shellcheck disable=SC2016 # apt's fields, not the shell's
    apt-get indextargets --format '$(LABEL) $(REPO_URI)' 'Created-By: Packages' | sed -n "s|^$1 ||p" | head -n 1
}
mirror=$(repository Debian)
security=$(repository Debian-Security)
[[ -n $mirror ]] || { echo "$0: this machine's apt has no Debian archive" >&2; exit 1; }

# Whatever is mounted in the root, deepest first. Nothing below is removed while something
# is mounted there: rm would go on into the machine's /dev.
mounted() {
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r
}
leave() {
    local status=$?
    # A test's server left running in the root would keep its mounts busy.
    local proc
    for proc in /proc/[0-9]*; do
        if [[ $(readlink "$proc/root" 2>/dev/null) == "$root" ]]; then
            kill -KILL "${proc#/proc/}" 2>/dev/null || true
        fi
    done
    local point
    while read -r point; do
        [[ -n $point ]] && { umount "$point" || umount --lazy "$point"; }
    done < <(mounted)
    exit $status
}
trap leave EXIT
# Stopped (CI ends its background build so), the mounts are still undone.
trap 'exit 143' TERM INT HUP

[[ -z $(mounted) ]] || { echo "$0: still mounted in $root: $(mounted | tr '\n' ' ')" >&2; exit 1; }
rm -rf --one-file-system "$root"
mkdir -p "$root" "$cache/$archives"
: >"$log"

# debootstrap's packages are fetched once a week, the rest of the time unpacked from the cache;
# by one root at a time, the other waiting for it.
exec 8>"$tarball.lock"
flock 8
if [[ ! -s $tarball || -n $(find "$tarball" -mtime +6) ]]; then
    rm -rf "$cache/tarball-work"
    step "$log" "fetching Debian $suite's minimal system (debootstrap)" \
        debootstrap --variant=minbase --make-tarball="$tarball.new" "$suite" "$cache/tarball-work" "$mirror"
    mv "$tarball.new" "$tarball"
    rm -rf "$cache/tarball-work"
fi
flock -u 8
step "$log" "making a Debian $suite root in $name (debootstrap)" \
    debootstrap --variant=minbase --unpack-tarball="$tarball" "$suite" "$root" "$mirror"

# The root's apt reads the same archive, with the release's updates and security fixes, as an
# installed system's does; what it fetches stays in the cache (mounted below).
{
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$mirror" "$suite" "$suite"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    [[ -z $security ]] || printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: %s\n' \
        "$security" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg
} >"$root/etc/apt/sources.list.d/debian.sources"
rm -f "$root/etc/apt/sources.list"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
# The machine's /dev/shm is a file system of its own, which the bind of /dev leaves out: the root's
# would be devtmpfs's bare folder, writable by root alone, where a user's sem_open() fails
# (speech-dispatcher 0.12's generic module then crashes). The machine's own, as for /dev/pts: a
# tmpfs of the root's own would, where /dev's mounts propagate, cover the machine's.
mount --bind /dev/shm "$root/dev/shm"
mount --bind "$cache/$archives" "$root/var/cache/apt/archives"
if [[ $root == *-windows ]]; then
    mkdir -p "$root/root/.cache/kvarbelo"
    mount --bind "$kvarbelo_cache" "$root/root/.cache/kvarbelo"
fi

# The tree as it is now, without the builds, as scripts/reproducible.sh copies it; the time
# the packages carry is the last commit's, which the copy (without git) cannot tell.
mkdir -p "$root/kvarbelo"
git ls-files -z | while IFS= read -r -d '' file; do
    [[ -e $file ]] && printf '%s\0' "$file"
done | tar --null -T - -cf - | tar -C "$root/kvarbelo" -xf -
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

# shellcheck disable=SC2016 # expanded in the root
case "$what" in
    # The suite and the .deb as a player builds them, as a user: root installs what they need
    # first (the user has no sudo); the .deb's check installs it, as root. Run as root, the suite
    # missed what only a user meets (a /dev/shm that only root could write).
    '') commands='scripts/deps.sh test && scripts/deps.sh package && useradd --create-home player &&
            chown -R player: /kvarbelo && as_player() { runuser -u player -- env HOME=/home/player "$@"; } &&
            as_player ./kvarbelo.sh test && deb=$(as_player ./kvarbelo.sh package) &&
            scripts/check-package.sh "$deb"' ;;
    windows-qt) commands='scripts/deps.sh windows && scripts/build-qt-windows.sh' ;;
    windows-test) commands='./kvarbelo.sh windows-test' ;;
    windows) commands='./kvarbelo.sh windows' ;;
    windows-reproducible) commands='scripts/reproducible.sh windows >/dev/null' ;;
    *) commands=$what ;;
esac
# Said on one line.
said=$(printf '%s' "$commands" | tr -s ' \n' '  ')
echo "== in Debian $(cat "$root/etc/debian_version") ($suite): $said" >&2
# A fresh login's environment: no language set (the C locale), root's home.
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        TERM="${TERM:-dumb}" CI="${CI:-}" SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" \
        bash -c "cd /kvarbelo && $commands"
}
if [[ $what == windows ]]; then
    # The packages, out of the root that the next run removes.
    made=$(in_root)
    mkdir -p build-windows
    while read -r package; do
        cp "$root$package" build-windows/
        realpath "build-windows/$(basename "$package")"
    done <<<"$made"
else
    in_root
fi
echo "debian-root: $said: done on Debian $suite" >&2
