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
# configure options, the modules' versions and options, the mend below and the toolchain
# file, so that any change to them builds anew.
# Of qtbase only what the game and its tests use: Core, Gui, Widgets, Test, Network (for Qt
# Multimedia), the Windows and offscreen platform plugins and the Windows styles (Windows 11's
# and the earlier one, in one plugin), with the features the game has no use for turned off.
# Then, for the game's voice, Qt TextToSpeech (qtspeech) with its Windows engine, SAPI, and what
# it is built on: Qt Multimedia, without any of its players or backends, and the shader library
# that Multimedia's build compiles its video shaders with (qtshadertools; its qsb runs from
# /usr).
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
    # What the game does not use, so that the build is short (Network stays: Qt Multimedia
    # cannot be built without it). Modules:
    -DFEATURE_sql=OFF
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
# The modules built on qtbase, each from its own Debian source package of the same Qt version,
# in this order, with their options. Multimedia: no FFmpeg, GStreamer or Media Foundation
# backend and no spatial audio (the voice needs none of them: SAPI speaks to the sound card
# itself). TextToSpeech: SAPI only (the mock engine of its tests comes along).
modules=(qt6-shadertools qt6-multimedia qt6-speech)
module_options() {
    case "$1" in
        qt6-shadertools) ;;
        qt6-multimedia) printf '%s\n' -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_wmf=OFF \
            -DFEATURE_spatialaudio=OFF -DFEATURE_spatialaudio_quick3d=OFF ;;
        qt6-speech) printf '%s\n' -DFEATURE_flite=OFF -DFEATURE_speechd=OFF ;;
    esac
}
# Qt TextToSpeech 6.8.2's SAPI engine reads each voice's attributes until the list says there are
# no more; where the list fails instead (Wine 10's stub fails every time) it asked again for ever,
# at full speed, on the thread that speaks, which then never ended. Here a failure ends the list.
# The change goes with the packages (qt-changes.patch), as the LGPL asks of a changed library.
mend_qt6_speech() {
    local file=src/plugins/tts/sapi/qtexttospeech_sapi.cpp
    mkdir -p "$work/mended/a/${file%/*}" "$work/mended/b/${file%/*}"
    cp "$work/qt6-speech-src/$file" "$work/mended/a/$file"
    # In the source as Qt has it, the loop goes on to the next attribute after a failure.
    perl -0pi -e 's/(<< "ISpDataKey::EnumValues failed";\n\s*)continue;/${1}break;/ or die "not found\n"' \
        "$work/qt6-speech-src/$file"
    cp "$work/qt6-speech-src/$file" "$work/mended/b/$file"
    diff -u --label "a/$file" --label "b/$file" "$work/mended/a/$file" "$work/mended/b/$file" \
        >"$work/qt-changes.patch" || [[ $? -eq 1 ]]
}
# A source package's version as the archive has it now: the Version of one of its binary
# packages, or the version its Source field names where that was rebuilt on its own.
source_version() {
    apt-cache show --no-all-versions "$1" | awk '
        /^Version: / { version = $2 }
        /^Source: .*\(/ { sub(/.*\(/, ""); sub(/\).*/, ""); source = $0 }
        END { print (source != "" ? source : version) }'
}
declare -A module_version
module_version[qt6-shadertools]=$(source_version qt6-shadertools-dev)
module_version[qt6-multimedia]=$(source_version qt6-multimedia-dev)
module_version[qt6-speech]=$(source_version qt6-speech-dev)
for module in "${modules[@]}"; do
    [[ ${module_version[$module]} == "${qt_version%%[-+]*}"* ]] || {
        echo "$0: the archive's $module is ${module_version[$module]:-missing}, not of Qt $qt_version" >&2
        exit 1
    }
done

options_hash=$({
    printf '%s\n' "${options[@]}"
    for module in "${modules[@]}"; do
        echo "$module ${module_version[$module]}"
        module_options "$module"
    done
    declare -f mend_qt6_speech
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

# The machine's binary sources, as source sources, in lists apt reads in place of its own.
apt_options=(
    -o Dir::Etc::sourcelist="$work/apt/kvarbelo.list"
    -o Dir::Etc::sourceparts=-
    -o Dir::State::Lists="$work/apt/lists"
    -o Dir::Cache="$work/apt/cache"
)
source_lists() {
    if [[ -f $work/apt/kvarbelo.list ]]; then
        [[ -d $work/apt/parts ]] && apt_options[3]=Dir::Etc::sourceparts="$work/apt/parts"
        return
    fi
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -f $list ]] && sed 's/^Types:.*/Types: deb-src/' "$list" && echo
    done >"$work/apt/kvarbelo.sources"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $list ]] && sed -n 's/^deb /deb-src /p' "$list"
    done >"$work/apt/kvarbelo.list"
    if [[ -s $work/apt/kvarbelo.sources ]]; then
        # A list in the deb822 format is read from a folder of its own.
        mkdir -p "$work/apt/parts"
        mv "$work/apt/kvarbelo.sources" "$work/apt/parts/"
    fi
    [[ -d $work/apt/parts ]] && apt_options[3]=Dir::Etc::sourceparts="$work/apt/parts"
    step fetch-index apt-get "${apt_options[@]}" update
}
# Fetches a source package into $work/NAME-src. apt checks the files against the archive's
# signed index; dpkg-source only warns that without Debian's keyring it cannot check the
# .dsc's own signature.
fetch_source() {
    local name=$1 version=$2
    source_lists
    echo "Fetching the source of $name $version" >&2
    rm -rf "$work/$name-fetch" "$work/$name-src"
    mkdir -p "$work/$name-fetch"
    (cd "$work/$name-fetch" && step "fetch-$name" apt-get "${apt_options[@]}" source --download-only "$name=$version")
    step "unpack-$name" dpkg-source -x "$work/$name-fetch"/*.dsc "$work/$name-src"
    rm -rf "$work/$name-fetch"
}

start=$SECONDS
mkdir -p "$work"
# A build cut short (killed, out of memory) goes on where it stopped: qtbase in its build
# folder, the modules after the last one installed.
if [[ ! -f $work/qtbase/build.ninja ]]; then
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    # Qt keeps the toolchain file's path (its qt.toolchain.cmake loads it): a copy that outlives this checkout.
    cp "$toolchain" "$cache/$key.toolchain.cmake"
    fetch_source qt6-base "$qt_version"
    echo "Building Qt $qt_version for Windows into $prefix" >&2
    step configure cmake -S "$work/qt6-base-src" -B "$work/qtbase" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$cache/$key.toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
else
    echo "Building Qt $qt_version for Windows into $prefix, on from the last build" >&2
fi
if [[ ! -f $work/qtbase.installed ]]; then
    step build cmake --build "$work/qtbase" --parallel "$jobs"
    step install cmake --install "$work/qtbase" --strip
    touch "$work/qtbase.installed"
fi

# Each module as Qt builds one against an installed Qt: with the toolchain file that this Qt
# installed, which knows the host's tools and the MinGW toolchain.
for module in "${modules[@]}"; do
    [[ -f $work/$module.installed ]] && continue
    version=${module_version[$module]}
    if [[ ! -f $work/$module/build.ninja ]]; then
        fetch_source "$module" "$version"
        if [[ $module == qt6-speech ]]; then mend_qt6_speech; fi
        echo "Building $module $version for Windows" >&2
        mapfile -t extra < <(module_options "$module")
        step "configure-$module" cmake -S "$work/$module-src" -B "$work/$module" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "${extra[@]}"
    fi
    step "build-$module" cmake --build "$work/$module" --parallel "$jobs"
    step "install-$module" cmake --install "$work/$module" --strip
    touch "$work/$module.installed"
done
echo "Qt built in $((SECONDS - start)) s" >&2

add_translations
# What the packages carry is built from these (the packages' THIRD-PARTY.txt names them).
{
    echo "qt6-base $qt_version"
    echo "qt6-multimedia ${module_version[qt6-multimedia]}"
    echo "qt6-speech ${module_version[qt6-speech]}"
} >"$prefix/debian-sources.txt"
cp "$work/qt-changes.patch" "$prefix/"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
