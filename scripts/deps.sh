#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Installs, from Debian's archive, what one purpose needs and is not yet installed.
#   scripts/deps.sh build   compiler, CMake, Qt 6 Widgets, libxcb, Qt's Russian texts and the game's font,
#                           Qt TextToSpeech and its speech-dispatcher engine, for the game's own voice
#                           (with qt6-declarative-dev: Debian 12's qt6-speech-dev needs Qt's QmlIntegration
#                           headers to compile and CMake's config, and does not depend on them)
#   scripts/deps.sh test    the above, for the screen-reader tests an X server, the accessibility bus and
#                           a client of it from outside (gdbus),
#                           xdotool, which types on that server's keyboard for the quit test,
#                           speech-dispatcher, to which the game's voice speaks in its test,
#                           the font that one test offers in place of the game's, Graphviz, which
#                           checks the layout the game's map is drawn from, for the icon's test xprop
#                           and the desktop's icon theme, a window manager (openbox) for the test of
#                           the windows' places, Xlib's headers, with which a test reads the windows'
#                           titles as a window manager does, what the benchmarks build with, and for
#                           the test of what a screen reader says the Orca screen reader,
#                           speech-dispatcher and the locales' sources (tests/orca-session.sh)
#   scripts/deps.sh package         the build, and what CPack needs to make a .deb
#   scripts/deps.sh check-package   the above, lintian, and the validators of the desktop entry and metainfo
#   scripts/deps.sh bench           the build, hyperfine, valgrind, GNU time, and for the start on X11
#                                   Xvfb and the damage extension's client library
#   scripts/deps.sh memcheck        the tests' needs and valgrind
#   scripts/deps.sh format          clang-format and git, which lists the sources
#   scripts/deps.sh licences        reuse, which checks every file's copyright and licence
#   scripts/deps.sh fuzz            the build's packages, clang and its runtime's libFuzzer, for the record's fuzzer
#   scripts/deps.sh map             the build's needs and Graphviz, which draws the story map
#   scripts/deps.sh windows         the Windows build: MinGW-w64 (posix threads), Ninja, apt's source
#                                   unpacker and Perl for building Qt, the host's Qt tools (qsb among
#                                   them, which compiles Qt Multimedia's shaders), Eigen's headers
#                                   (Debian's Qt Multimedia builds with them), NSIS, the font
#   scripts/deps.sh windows-test    the above, Wine, Graphviz, and for the installed game Xvfb, a window
#                                   manager, xdotool, ImageMagick (the screenshot), icoutils (its resources)
#                                   and the locales' sources, for a Russian and an English user under Wine
#   scripts/deps.sh web             the browser edition: emscripten (with Debian's acorn, which its emcc
#                                   needs), CMake, Python, which turns the translations into JSON, the
#                                   font and woff2, which packs it for the page
#   scripts/deps.sh web-test        the above and chromium, which the page's tests drive, and npm where
#                                   the machine's node has none of its own
#   scripts/deps.sh reproducible    libfaketime, for a build on another day, and diffoscope, which names
#                                   what differs between two packages
#   scripts/deps.sh root            debootstrap, which makes the root of another Debian release, and git,
#                                   which lists the tree copied into it
# It says one line a step; apt's own output goes to $KVARBELO_APT_LOG (build/apt.log).
set -euo pipefail
cd "$(dirname "$0")/.."

build=(g++ make cmake qt6-base-dev qt6-l10n-tools libxcb1-dev qt6-qpa-plugins qt6-translations-l10n fonts-terminus
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin)
# The start-up benchmark's X client, built with the tests as every benchmark is.
x11_damage=(pkgconf libxcb-damage0-dev)
test=("${build[@]}" xvfb xauth xdotool dbus-daemon at-spi2-core fonts-dejavu-core graphviz x11-utils
    hicolor-icon-theme openbox libglib2.0-bin libx11-dev "${x11_damage[@]}" orca speech-dispatcher locales)
package=("${build[@]}" dpkg-dev file)
check_package=("${package[@]}" lintian desktop-file-utils appstream)
bench=("${build[@]}" hyperfine valgrind time xvfb "${x11_damage[@]}")
windows=(make cmake ninja-build dpkg-dev perl qt6-base-dev qt6-base-dev-tools qt6-l10n-tools g++-mingw-w64-x86-64-posix nsis fonts-terminus
    qt6-translations-l10n qt6-shadertools-dev libeigen3-dev)
windows_test=("${windows[@]}" wine wine64 fonts-dejavu-core graphviz xvfb xauth openbox xdotool imagemagick icoutils
    locales)
web=(emscripten node-acorn cmake make python3 fonts-terminus woff2)
web_test=("${web[@]}" chromium)

case "${1:-build}" in
    build) wanted=("${build[@]}") ;;
    test) wanted=("${test[@]}") ;;
    package) wanted=("${package[@]}") ;;
    check-package) wanted=("${check_package[@]}") ;;
    bench) wanted=("${bench[@]}") ;;
    memcheck) wanted=("${test[@]}" valgrind) ;;
    format) wanted=(clang-format git) ;;
    licences) wanted=(reuse git) ;;
    fuzz) wanted=("${build[@]}" clang libclang-rt-dev) ;;
    map) wanted=("${build[@]}" graphviz) ;;
    windows) wanted=("${windows[@]}") ;;
    windows-test) wanted=("${windows_test[@]}") ;;
    web) wanted=("${web[@]}") ;;
    web-test)
        wanted=("${web_test[@]}")
        command -v npm >/dev/null || wanted+=(npm)
        ;;
    reproducible) wanted=(faketime diffoscope) ;;
    root) wanted=(debootstrap git) ;;
    *) echo "usage: $0 build|test|package|check-package|bench|memcheck|map|format|licences|windows|windows-test|web|web-test|reproducible|root|fuzz" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# What the player typed, for the lines that say what to run as root (./kvarbelo.sh passes it).
front=${KVARBELO_FRONT:-$0}
log=${KVARBELO_APT_LOG:-${KVARBELO_BUILD_DIR:-build}/apt.log}
# shellcheck source=scripts/step.sh
source scripts/step.sh
mkdir -p "$(dirname "$log")"

# What is installed comes as the dependencies of one small package made here, kvarbelo-build-deps,
# so that apt marks them as installed automatically and one command takes them all away again,
# leaving alone whatever the machine had before. A later purpose's package depends on the earlier
# one's packages too, with a higher version: it replaces it, and the one command still takes all.
meta=kvarbelo-build-deps
removal="apt-get purge --autoremove $meta"
depends=("${missing[@]}")
version=1
if [[ $(dpkg-query -W -f='${Status}' $meta 2>/dev/null || true) == "install ok installed" ]]; then
    version=$(($(dpkg-query -W -f='${Version}' $meta) + 1))
    mapfile -t -O ${#depends[@]} depends < <(dpkg-query -W -f='${Depends}' $meta | tr -d ' ' | tr ',' '\n')
fi
mapfile -t depends < <(printf '%s\n' "${depends[@]}" | sort -u)
package_dir=$(realpath -m "$(dirname "$log")/$meta")
deb=$package_dir.deb
rm -rf "$package_dir"
mkdir -p "$package_dir/DEBIAN"
# dpkg-deb refuses a control folder that the user's umask left closed.
chmod 0755 "$package_dir" "$package_dir/DEBIAN"
cat >"$package_dir/DEBIAN/control" <<CONTROL
Package: $meta
Version: $version
Architecture: all
Maintainer: The Kvarbelo developers <kvarbelo@invalid>
Section: metapackages
Priority: optional
Depends: $(printf '%s, ' "${depends[@]}" | sed 's/, $//')
Description: what ./kvarbelo.sh installed to build Kvarbelo
 Kvarbelo's ./kvarbelo.sh installs the packages it needs as the dependencies
 of this one. To remove them all again, leaving what was installed before:
 $removal
CONTROL
chmod 0644 "$package_dir/DEBIAN/control"
quietly "$log" dpkg-deb --root-owner-group --build "$package_dir" "$deb"
rm -rf "$package_dir"
install=(install --no-install-recommends "$deb")

# Without root, the lines below say what to run as root: the command alone on its line, to be
# copied as it stands; nothing is installed.
needs_root() {
    echo "$front: $1" >&2
    printf 'apt-get update && apt-get%s\n' "$(printf ' %q' "${install[@]}")" >&2
    echo "Become root with su - (it asks for root's password), run the line above, then exit and run $front again." >&2
    exit 1
}
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null ||
        needs_root "installing from Debian (${missing[*]}) needs root, and this machine has no sudo. As root, run:"
    # Asks for the password here, on the terminal, once. sudo's words are read in English, to tell
    # a mistyped password from a refusal; of them only "Sorry, try again." is shown as it comes.
    said=$(mktemp)
    trap 'rm -f "$said"' EXIT
    { LC_ALL=C sudo -v 2>&1 >&3 3>&- || echo "sudo ended with status $?"; } 3>&1 |
        tee "$said" | { grep --line-buffered -x 'Sorry, try again\.' >&2 || true; }
    if grep -q '^sudo ended with status ' "$said"; then
        if grep -q 'incorrect password attempt' "$said"; then
            echo "$front: sudo did not take the password. Run $front again to type it again." >&2
            exit 1
        fi
        reason=$(grep -v -x 'Sorry, try again\.\|sudo ended with status .*' "$said" | tail -n 1 | sed 's/^sudo: //') || true
        needs_root "installing from Debian (${missing[*]}) needs root, and sudo refused${reason:+ (\"$reason\")}. As root, run:"
    fi
    as_root=(sudo)
fi
: >"$log"
# debconf asks nothing; sudo would drop the variable from the environment, env sets it as root.
# Another apt at work (unattended-upgrades on a fresh machine) is waited for.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=600)
step "$log" "reading Debian's package lists" "${apt_get[@]}" update
# apt's own count, with what the packages need, the package made here aside; a simulation needs
# no root. A package installed already in an older version, "Inst NAME [OLD] (NEW ...)", is upgraded.
simulated=$(apt-get -s "${install[@]}" 2>>"$log" | grep '^Inst ' | grep -v "^Inst $meta ") || true
upgraded=$(grep -c '^Inst [^ ]* \[' <<<"$simulated") || true
count=$(($(grep -c . <<<"$simulated") - upgraded)) || true
# The install's line grows as apt goes: "fetching 20% 40% 60% 80%, installing 20% …", from the
# status lines apt writes to its standard error (APT::Status-Fd); the rest of what it says goes
# to the log, as step's does.
apt_progress() {
    local line fields field percent phase shown='' mark=20
    while IFS= read -r line; do
        case $line in
            dlstatus:* | pmstatus:*)
                # dlstatus:ITEM:PERCENT:TEXT, pmstatus:PACKAGE:PERCENT:TEXT
                IFS=: read -r -a fields <<<"$line"
                percent=0
                for field in "${fields[@]:2}"; do
                    [[ $field =~ ^([0-9]+)(\.[0-9]*)?$ ]] && { percent=${BASH_REMATCH[1]}; break; }
                done
                phase=fetching
                [[ $line == pmstatus:* ]] && phase=installing
                if [[ $phase != "$shown" ]]; then
                    printf '%s%s' "${shown:+, }" "$phase" >&2
                    shown=$phase mark=20
                fi
                while ((percent >= mark && mark < 100)); do
                    printf ' %d%%' "$mark" >&2
                    mark=$((mark + 20))
                done
                ;;
            *) printf '%s\n' "$line" >>"$log" ;;
        esac
    done
    [[ -z $shown ]] || printf ', ' >&2
}
printf '%s (log: %s)... ' "installing $count packages from Debian$( ((upgraded == 0)) || echo ", upgrading $upgraded")" "$log" >&2
if { "${apt_get[@]}" -o APT::Status-Fd=2 "${install[@]}" 2>&1 >>"$log" </dev/null; } | apt_progress; then
    echo "done" >&2
else
    echo >&2
    cat "$log" >&2
    echo "failed: ${apt_get[*]} ${install[*]}; the log above is $log" >&2
    exit 1
fi
# Another ./kvarbelo.sh installing at the same moment may have made the same version with other
# packages, which apt takes for this one and installs nothing.
for package in "${missing[@]}"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true) == "install ok installed" ]] ||
        { echo "$front: $package is still not installed (did another run install at the same time?); run $front again" >&2; exit 1; }
done
# What apt fetched and what the packages take, as apt said it.
fetched=$(sed -n 's/^Need to get \([^/]* [kMG]*B\).* of archives\.$/\1/p' "$log" | tail -n 1)
taken=$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' "$log" | tail -n 1)
[[ -z $fetched || -z $taken ]] || echo "apt fetched $fetched; the packages take $taken" >&2
note="to remove what it installed: ${as_root[*]}${as_root[*]:+ }$removal"
# ./kvarbelo.sh says it once it is done, as its last line; run alone, this says it now.
if [[ -n ${KVARBELO_DEPS_NOTE:-} ]]; then
    echo "$note" >"$KVARBELO_DEPS_NOTE"
else
    echo "$note" >&2
fi
