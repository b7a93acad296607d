#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Builds the .deb, installs it with apt, checks the installed game as a desktop
# would see it, starts it, asks it to close, and removes the package again.
# Runs as root or with sudo; it installs and then removes the package kvarbelo.
#   scripts/check-package.sh [the .deb]   a .deb already built (scripts/reproducible.sh's) is not built again
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "check-package: $*" >&2
    exit 1
}

scripts/deps.sh check-package
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || fail "run as root or install sudo"
    sudo=(sudo)
fi
# sudo drops DEBIAN_FRONTEND from the environment; env sets it as root.
apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)

deb=${1:-$(./kvarbelo.sh package)}
[[ -f $deb ]] || fail "no package built"
echo "== $deb"

# The package's own fields.
section=$(dpkg-deb -f "$deb" Section)
depends=$(dpkg-deb -f "$deb" Depends)
[[ $section == games ]] || fail "Section is '$section'"
[[ -n $(dpkg-deb -f "$deb" Maintainer) && -n $(dpkg-deb -f "$deb" Description) ]] || fail "no Maintainer or Description"
[[ $depends == *fonts-terminus* ]] || fail "Depends lacks the font: $depends"
[[ $depends == *qt6-translations-l10n* ]] || fail "Depends lacks Qt's translations: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "Depends lacks the libraries found by dpkg-shlibdeps: $depends"
version=$(dpkg-deb -f "$deb" Version)
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/kvarbelo/changelog.gz | gzip -dc)
[[ $(dpkg-parsechangelog -l- -S Version <<<"$changelog") == "$version" ]] || fail "the changelog is not of version $version"
# A maintainer without an address (the project has none) comes with lintian's override saying why.
overrides=()
[[ $(dpkg-deb -f "$deb" Maintainer) == *@*'>' ]] || overrides=(/usr/share/lintian/overrides/kvarbelo)

# Debian's own check of the package: any error or warning fails. Its check of the metainfo
# (Debian 13's lintian has one, 12's none) is appstreamcli's, which is run below on the
# installed file, where one warning can be told apart.
echo "== lintian --pedantic"
suppressed=()
if grep -qx appstream-metadata-validation-failed <(lintian-explain-tags --list-tags); then
    suppressed=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian --pedantic --fail-on error,warning "${suppressed[@]}" "$deb" || fail "lintian found errors or warnings"

# AppStream 1.0 (Debian 13) warns of a missing homepage, and the project has none (and invents
# none): that warning passes, any other error or warning fails.
validate_metainfo() {
    local report problems
    report=$(appstreamcli validate --no-color --no-net "$1") && return 0
    echo "$report"
    problems=$(grep -E '^ *[EW]: ' <<<"$report") || return 1
    ! grep -qvE '^ *W: .*: url-homepage-missing$' <<<"$problems"
}

installed=false
cleanup() {
    if $installed; then
        "${apt_get[@]}" remove -y -qq kvarbelo >/dev/null || true
    fi
}
trap cleanup EXIT

"${apt_get[@]}" update -qq
(cd "$(dirname "$deb")" && "${apt_get[@]}" install -y -qq "./$(basename "$deb")")
installed=true

# Everything is read from what was installed: the desktop entry names the id,
# and the metainfo, the icons and the binary must agree with it.
mapfile -t files < <(dpkg -L kvarbelo | while read -r path; do [[ -f $path ]] && echo "$path"; done | sort)
printf '   %s\n' "${files[@]}"
mapfile -t entries < <(printf '%s\n' "${files[@]}" | grep '^/usr/share/applications/.*\.desktop$')
[[ ${#entries[@]} -eq 1 ]] || fail "expected one desktop entry, found ${#entries[@]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
metainfo=/usr/share/metainfo/$id.metainfo.xml
game=/usr/games/kvarbelo
expected=(
    "$game"
    "$entry"
    "$metainfo"
    "/usr/share/icons/hicolor/48x48/apps/$id.png"
    "/usr/share/icons/hicolor/scalable/apps/$id.svg"
    /usr/share/doc/kvarbelo/copyright
    /usr/share/doc/kvarbelo/changelog.gz
    /usr/share/man/man6/kvarbelo.6.gz
    /usr/share/man/ru/man6/kvarbelo.6.gz
    "${overrides[@]}"
)
[[ $(printf '%s\n' "${files[@]}") == "$(printf '%s\n' "${expected[@]}" | sort)" ]] ||
    fail "installed files differ from: ${expected[*]}"

desktop-file-validate "$entry" || fail "desktop-file-validate found errors"
validate_metainfo "$metainfo" || fail "appstreamcli validate found errors or warnings"

key() { sed -n "s/^$1=//p" "$entry"; }
[[ $(key Icon) == "$id" ]] || fail "Icon=$(key Icon), not the id $id"
exec_line=$(key Exec)
[[ ${exec_line%% *} == "$game" ]] || fail "Exec=$exec_line does not start $game"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
[[ /usr/games/$binary == "$game" ]] || fail "the metainfo provides '$binary', not $game"
[[ $(file -b "/usr/share/icons/hicolor/48x48/apps/$id.png") == "PNG image data, 48 x 48,"* ]] || fail "the PNG icon is not 48x48"
# setDesktopFileName's argument is a narrow literal, so the id shows in the binary.
grep -qaF "$id" "$game" || fail "the program does not name its desktop entry $id"

# Start the installed game the way its entry does, let it run, ask it to close; with
# a data folder of its own, away from the endings of whoever runs this, and its voice silent:
# it would start a speech-dispatcher, which outlives the game (and, where no audio device can
# be opened, does not even end when asked to).
log=$(mktemp)
data=$(mktemp -d)
XDG_DATA_HOME=$data QT_QPA_PLATFORM=offscreen KVARBELO_SPEECH_ENGINE=none "${exec_line%% *}" 2>"$log" &
pid=$!
# Ready once it catches SIGTERM (signal 15, bit 14 of the caught-signal mask); before that, SIGTERM would kill it.
for _ in $(seq 100); do
    mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$pid/status" 2>/dev/null || true)
    [[ -n $mask ]] && ((0x$mask & (1 << 14))) && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; fail "the game did not keep running"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { cat "$log" >&2; fail "the game exited with status $status after SIGTERM"; }
rm -rf "$log" "$data"
echo "   started, ran, closed on SIGTERM with status 0"

"${apt_get[@]}" remove -y -qq kvarbelo >/dev/null
installed=false
[[ $(dpkg-query -W -f='${Status}' kvarbelo 2>/dev/null || true) != "install ok installed" ]] || fail "kvarbelo is still installed"
for path in "${expected[@]}"; do
    [[ ! -e $path ]] || fail "$path is left after removal"
done
echo "check-package: all good"
