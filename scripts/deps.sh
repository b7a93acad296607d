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
#                           the windows' places, and what the benchmarks build with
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
#                                   unpacker and Perl for building Qt, the host's Qt tools, NSIS, the font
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
    hicolor-icon-theme openbox libglib2.0-bin speech-dispatcher "${x11_damage[@]}")
package=("${build[@]}" dpkg-dev file)
check_package=("${package[@]}" lintian desktop-file-utils appstream)
bench=("${build[@]}" hyperfine valgrind time xvfb "${x11_damage[@]}")
windows=(make cmake ninja-build dpkg-dev perl qt6-base-dev qt6-base-dev-tools qt6-l10n-tools g++-mingw-w64-x86-64-posix nsis fonts-terminus
    qt6-translations-l10n)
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

# What the player typed, for the line that says what to run as root (./kvarbelo.sh passes it).
front=${KVARBELO_FRONT:-$0}
log=${KVARBELO_APT_LOG:-${KVARBELO_BUILD_DIR:-build}/apt.log}
# shellcheck source=scripts/step.sh
source scripts/step.sh

# Without root, and where sudo is missing or refuses, one line names the command for root;
# nothing is written.
needs_root() {
    echo "$front: installing from Debian needs root; as root, run" \
        "apt-get update && apt-get install --no-install-recommends ${missing[*]}" \
        "and then $front again" >&2
    exit 1
}
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || needs_root
    # Asks for the password here, on the terminal, once; what sudo says when it refuses is dropped.
    sudo -v 2>/dev/null || needs_root
    as_root=(sudo)
fi
mkdir -p "$(dirname "$log")"
: >"$log"
# debconf asks nothing; sudo would drop the variable from the environment, env sets it as root.
# Another apt at work (unattended-upgrades on a fresh machine) is waited for.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=600)
step "$log" "reading Debian's package lists" "${apt_get[@]}" update
# apt's own count, with what the packages need; a simulation needs no root.
count=$(apt-get -s install --no-install-recommends "${missing[@]}" 2>>"$log" | grep -c '^Inst ') || true
step "$log" "installing $count packages from Debian" "${apt_get[@]}" install --no-install-recommends "${missing[@]}"
