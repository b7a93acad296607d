#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Builds Qt for 64-bit Windows once and prints its prefix; later runs only print it.
#
# The Windows packages carry Qt 6.8 (a long-term release, which draws Windows 11's own style
# where Windows 11 runs): on Debian 13, or on Debian 12 in a Debian 13 root of its own
# (scripts/debian-root.sh trixie windows-qt). The source is Debian's own qt6-base, of the
# same version as the host's Qt tools
# (moc, rcc and uic run from /usr, so the two must match), fetched with apt's source
# command through a source list of our own: the machine's apt configuration is
# neither read for this nor changed. apt checks the download against the signed
# archive index before dpkg-source unpacks it.
#
# The build lives outside the checkout, in ${KVARBELO_CACHE:-${XDG_CACHE_HOME:-~/.cache}/kvarbelo},
# under a key made of the Qt version, the compiler's version and a hash of the
# configure options and the toolchain file, so that any change to them builds anew.
# Only qtbase, and of it only what the game and its tests use: Core, Gui, Widgets,
# Test, the Windows and offscreen platform plugins and the Windows styles (Windows 11's and
# the earlier one, in one plugin), with the features the game has no use for turned off.
set -euo pipefail
cd "$(dirname "$0")/.."

cache=${KVARBELO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kvarbelo}
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc 2>/dev/null || echo 2)

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
if dpkg --compare-versions "$qt_version" lt 6.8; then
    echo "$0: the Windows packages are built on Qt 6.8, and this machine's Qt is $qt_version;" \
        "as root, run scripts/debian-root.sh trixie windows (or windows-test), which builds them in a Debian 13 root" >&2
    exit 1
fi
compiler_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Debian's source leaves out the Wintab headers that tablet input needs.
    -DFEATURE_tabletevent=OFF
    # What the game does not use, so that the build is short. Modules:
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    # HarfBuzz: Cyrillic and Latin need no shaping, and the Wine screenshots are the same
    # without it (OpenGL stays: Qt 6.4 for Windows was not configured without it):
    -DFEATURE_harfbuzz=OFF
    # the second Windows platform (it builds the whole first one again), image formats, documents:
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    # widgets and dialogs (graphics effects, the command-link button and style sheets stay on:
    # Qt 6.8's Windows 11 style is built with them):
    -DFEATURE_mdiarea=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_statusbar=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_gestures=OFF
    -DFEATURE_scroller=OFF
    # The libraries that come with Qt's source, so that what the MinGW sysroot
    # happens to hold does not change the build.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)
options_hash=$({
    printf '%s\n' "${options[@]}"
    cat "$toolchain"
} | sha256sum | cut -c1-12)
key=qt-$qt_version-mingw-gcc-$compiler_version-$options_hash
prefix=$cache/$key

# qtbase has no translations of its own (they are in qttranslations): the game's Russian
# texts of Qt's (the pane's context menu) come from Debian's, built for the same version.
add_translations() {
    mkdir -p "$prefix/translations"
    cp -u /usr/share/qt6/translations/qtbase_ru.qm "$prefix/translations/"
}

if [[ -f $prefix/.complete ]]; then
    add_translations
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
# One build at a time: a second run waits for the first and then finds its result.
exec 9>"$cache/$key.lock"
flock 9
if [[ -f $prefix/.complete ]]; then
    add_translations
    echo "$prefix"
    exit 0
fi

work=$cache/$key.work
rm -rf "$prefix"
# Each step's output goes to a log in the work folder; a failing one shows its end.
step() {
    local log=$work/$1.log
    shift
    "$@" >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "failed; the whole log: $log" >&2
        exit 1
    }
}

start=$SECONDS
# A build cut short (killed, out of memory) goes on where it stopped.
if [[ ! -f $work/build/build.ninja ]]; then
    rm -rf "$work"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
    # Qt keeps the toolchain file's path (its qt.toolchain.cmake loads it): a copy that outlives this checkout.
    cp "$toolchain" "$cache/$key.toolchain.cmake"

    # The machine's binary sources, as source sources, in lists apt reads in place of its own.
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -f $list ]] && sed 's/^Types:.*/Types: deb-src/' "$list" && echo
    done >"$work/apt/kvarbelo.sources"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $list ]] && sed -n 's/^deb /deb-src /p' "$list"
    done >"$work/apt/kvarbelo.list"
    apt_options=(
        -o Dir::Etc::sourcelist="$work/apt/kvarbelo.list"
        -o Dir::Etc::sourceparts=-
        -o Dir::State::Lists="$work/apt/lists"
        -o Dir::Cache="$work/apt/cache"
    )
    if [[ -s $work/apt/kvarbelo.sources ]]; then
        # A list in the deb822 format is read from a folder of its own.
        mkdir "$work/apt/parts"
        mv "$work/apt/kvarbelo.sources" "$work/apt/parts/"
        apt_options[3]=Dir::Etc::sourceparts="$work/apt/parts"
    fi

    echo "Fetching the source of qt6-base $qt_version" >&2
    step fetch-index apt-get "${apt_options[@]}" update
    (cd "$work" && step fetch-source apt-get "${apt_options[@]}" source --download-only "qt6-base=$qt_version")
    # apt has checked the files against the archive's signed index; dpkg-source only
    # warns that without Debian's keyring it cannot check the .dsc's own signature.
    step unpack dpkg-source -x "$work"/qt6-base_*.dsc "$work/src"

    echo "Building Qt $qt_version for Windows into $prefix" >&2
    step configure cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$cache/$key.toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
else
    echo "Building Qt $qt_version for Windows into $prefix, on from the last build" >&2
fi
step build cmake --build "$work/build" --parallel "$jobs"
step install cmake --install "$work/build" --strip
echo "Qt built in $((SECONDS - start)) s" >&2

add_translations
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
