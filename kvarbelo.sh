#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# The front door. Needs only bash and apt; installs the rest on first use.
# Every command is one row of the table below (which --help prints) and one branch of the case at the end.
set -euo pipefail
cd "$(dirname "$0")"

commands=(
    "run           build the game and start it"
    "test          build everything and run the whole test suite"
    "package       build the Debian package; prints its path (the build's output goes to its log)"
    "bench         measure the game beside bare Qt in a Release build, one table (KVARBELO_BENCH_QUICK=1: quickly)"
    "sanitize      the whole suite again, built with AddressSanitizer and UBSan"
    "soak          a long random walk of real input (100 000 steps), a new one each time"
    "memcheck      the tests under valgrind"
    "map           redraw the story maps (docs/storymap.dot, .svg, .json; .en. for English) and the transcripts docs/story.txt, story.en.txt"
    "format        reformat every C++ source with clang-format"
    "format-check  only report unformatted sources; fails if there is any"
    "licences      check that every file says its copyright and licence, the REUSE way (reuse lint)"
    "fuzz          the record's reader under libFuzzer, a million inputs (KVARBELO_FUZZ_RUNS sets how many)"
    "web           build the browser edition into build-web/, a folder for any static web host (--serve: and serve it on 127.0.0.1)"
    "web-test      build the browser edition and run its tests in headless chromium"
    "web-bench     measure the browser edition: the folder's size, the first passage's paint beside plain HTML, a press"
    "windows       cross-build for Windows on Qt 6.8 (Debian 13; on Debian 12: scripts/debian-root.sh trixie windows): the zip and the installer; prints their paths"
    "windows-test  the suite cross-built and run under Wine, then the installer and the installed game under Wine"
    "help          print this list (also -h, --help)"
)

usage() {
    echo "usage: $0 COMMAND"
    printf '  %s\n' "${commands[@]}"
}

command=${1:-}
case "$command" in
    help | -h | --help)
        usage
        exit 0
        ;;
esac
# A command that is not in the table does not exist, even if a branch below has it.
if [[ -z $command || ! " ${commands[*]%% *} " == *" $command "* ]]; then
    [[ -n $command ]] && echo "$0: unknown command '$command'" >&2
    usage >&2
    exit 2
fi

# What is built carries the last commit's time, not the build's, so that the same source
# makes the same packages (reproducible builds; scripts/reproducible.sh checks it).
if [[ -z ${SOURCE_DATE_EPOCH:-} ]] && SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null); then
    export SOURCE_DATE_EPOCH
fi

build_dir=${KVARBELO_BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)
# shellcheck source=scripts/step.sh
source scripts/step.sh

# Installs what the purpose needs from Debian, one line a step; apt's output goes to build/apt.log.
# Where it installed something, the command that removes it again is the last line this script
# says (say_removal), before the game starts or once the command is done.
deps_note=
deps() {
    [[ -n $deps_note ]] || deps_note=$(mktemp)
    KVARBELO_FRONT="$0 $command" KVARBELO_APT_LOG="${KVARBELO_BUILD_DIR:-build}/apt.log" KVARBELO_DEPS_NOTE=$deps_note \
        scripts/deps.sh "$@"
}
say_removal() {
    [[ -n $deps_note ]] || return 0
    [[ ! -s $deps_note ]] || cat "$deps_note" >&2
    rm -f "$deps_note"
    deps_note=
}
trap say_removal EXIT

# The tests' caches, settings and runtime folders (dconf's, the accessibility bus's, openbox's)
# in a scratch folder, never the player's home; it goes when the script ends.
scratch_home() {
    local scratch
    scratch=$(mktemp -d)
    trap 'say_removal; rm -rf "'"$scratch"'"' EXIT
    mkdir -m 0700 "$scratch"/{cache,config,data,state,runtime}
    export XDG_CACHE_HOME=$scratch/cache XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
        XDG_STATE_HOME=$scratch/state XDG_RUNTIME_DIR=$scratch/runtime
}

# ctest, and whenever it has been silent for 15 s, one line naming the tests still running. A
# line that ctest has begun (a test's name, run alone, before its result) is shown as it comes.
ctest_saying() {
    local line begun='' status
    local -A running=()
    set +e
    ctest "$@" | while true; do
        if IFS= read -r -t 15 line; then
            printf '%s\n' "$line"
            line=$begun$line
            begun=
            if [[ $line =~ ^\ *Start\ +([0-9]+):\ (.*)$ ]]; then
                running[${BASH_REMATCH[1]}]="${BASH_REMATCH[2]} $SECONDS"
            elif [[ $line =~ Test\ +\#([0-9]+):\  ]]; then
                unset "running[${BASH_REMATCH[1]}]"
            fi
        elif (($? > 128)); then
            if [[ -n $line ]]; then
                printf '%s' "$line"
                begun+=$line
            elif [[ -z $begun && ${#running[@]} -gt 0 ]]; then
                printf '  ... still running: %s\n' "$(for test in "${running[@]}"; do
                    printf '%s (%d s), ' "${test% *}" $((SECONDS - ${test##* }))
                done | sed 's/, $//')"
            fi
        else
            [[ -z $line ]] || printf '%s\n' "$line" # a last line without its newline
            break
        fi
    done
    status=${PIPESTATUS[0]}
    set -e
    return "$status"
}

# Configures with the tests and benchmarks; a later -D in the arguments wins. CMake's
# output starts the build's log, $build_dir/build.log.
configure() {
    local werror=OFF
    [[ ${CI:-} == true ]] && werror=ON
    mkdir -p "$build_dir"
    : >"$build_dir/build.log"
    quietly "$build_dir/build.log" cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVARBELO_WERROR=$werror \
        -DBUILD_TESTING=ON -DKVARBELO_BENCH=ON "$@"
}

# Builds the given targets, or all of them, in one line; the compiler's output goes to the log.
build() {
    (($# == 0)) || set -- --target "$@"
    step "$build_dir/build.log" building cmake --build "$build_dir" --parallel "$jobs" "$@"
    local warnings
    warnings=$(grep -c 'warning: ' "$build_dir/build.log") || true
    ((warnings == 0)) || echo "the compiler warned $warnings times; see $build_dir/build.log" >&2
}

# The Windows build: MinGW-w64 against a Qt built once from Debian's own source,
# with moc, rcc and uic from the host's Qt (of the same version, 6.8 or later: on Debian 12,
# in a Debian 13 root, scripts/debian-root.sh trixie windows); the program carries Debian's TrueType
# Terminus (fonts-terminus, which scripts/deps.sh installs).
windows_font=/usr/share/fonts/truetype/terminus/TerminusTTF-4.46.0.ttf
cross_configure() {
    local qt
    qt=$(scripts/build-qt-windows.sh)
    # A build made against another Qt (its options changed) would keep that one's paths.
    if [[ -f $build_dir/CMakeCache.txt ]] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build_dir/CMakeCache.txt"; then
        rm -rf "$build_dir/CMakeCache.txt" "$build_dir/CMakeFiles"
    fi
    configure -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DKVARBELO_BUNDLED_FONT="$windows_font" \
        -DKVARBELO_QT_SOURCE="Debian's source packages $(paste -s -d, "$qt/debian-sources.txt" | sed 's/,/, /g')" "$@"
}

# The browser edition: the story compiled by Debian's emscripten, the page's folder in
# build-web/, the CMake tree beside it. Debian's emcc needs Debian's acorn, which another
# node (nodesource's) finds only through NODE_PATH. Debian's emscripten comes with its system
# libraries built (a frozen cache in /usr/share/emscripten/cache), so nothing is compiled or
# cached for them here.
web_dir=${KVARBELO_WEB_DIR:-build-web}
web_build() {
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    local cmake_dir=$build_dir-emscripten werror=OFF
    [[ ${CI:-} == true ]] && werror=ON
    mkdir -p "$cmake_dir" "$web_dir"
    : >"$cmake_dir/build.log"
    quietly "$cmake_dir/build.log" emcmake cmake -S web -B "$cmake_dir" -DCMAKE_BUILD_TYPE=Release \
        -DKVARBELO_WERROR=$werror -DKVARBELO_WEB_DIR="$PWD/$web_dir" -DKVARBELO_WEB_FONT="$windows_font" "$@"
    step "$cmake_dir/build.log" "building the browser edition" cmake --build "$cmake_dir" --parallel "$jobs"
    web_cmake_dir=$cmake_dir
}

case "$command" in
    run)
        deps build
        # Without the tests, which need more than the build does (Graphviz, fonts).
        configure -DBUILD_TESTING=OFF -DKVARBELO_BENCH=OFF
        build kvarbelo
        say_removal
        exec "$build_dir/kvarbelo"
        ;;
    test)
        deps test
        configure
        build
        # The story once more as a project of its own, which looks for no Qt: it builds, and its
        # tests pass, with standard C++ alone.
        story_dir=$build_dir/story-alone
        mkdir -p "$story_dir"
        : >"$story_dir/build.log"
        quietly "$story_dir/build.log" cmake -S story -B "$story_dir" -DKVARBELO_WERROR="$([[ ${CI:-} == true ]] && echo ON || echo OFF)"
        step "$story_dir/build.log" "building the story alone, with no Qt" cmake --build "$story_dir" --parallel "$jobs"
        scratch_home
        ctest_saying --test-dir "$story_dir" --output-on-failure
        ctest_saying --test-dir "$build_dir" --output-on-failure --parallel "$jobs"
        ;;
    package)
        deps package
        # A build of its own: optimised, without the tests, not disturbing the one for run and test.
        build_dir=$build_dir-package
        configure -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKVARBELO_BENCH=OFF
        build
        rm -f "$build_dir"/*.deb
        # The modes in the package are not the builder's: CPack takes them from the files it makes.
        umask 0022 # as dpkg-buildpackage does
        step "$build_dir/build.log" "making the package" env -C "$build_dir" cpack -G DEB
        realpath "$build_dir"/*.deb
        ;;
    bench)
        deps bench
        if [[ ${KVARBELO_BENCH_QUICK:-0} == 0 ]]; then
            # A Release build of its own, to measure; the later -DCMAKE_BUILD_TYPE wins over configure's.
            build_dir=$build_dir-release
            configure -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKVARBELO_BENCH=ON
            build
        else
            # Measuring nothing, it runs from the suite's build, which has the benchmarks too.
            deps test
            configure
            build kvarbelo_bench
        fi
        say_removal
        exec "$build_dir/bench/kvarbelo_bench"
        ;;
    sanitize)
        # Any report fails its test: errors abort, leaks fail the exit.
        deps test
        build_dir=${KVARBELO_SANITIZE_BUILD_DIR:-build-sanitize}
        # The suite's own targets: the benchmarks are not run under the sanitizers. Without the
        # precompiled header: each file compiled with only what it includes (CMakeLists.txt).
        configure -DKVARBELO_SANITIZE=ON -DKVARBELO_BENCH=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
        build
        scratch_home
        UBSAN_OPTIONS=print_stacktrace=1 ctest_saying --test-dir "$build_dir" --output-on-failure --parallel "$jobs"
        ;;
    soak)
        # A new walk each time (the suite's is the same every run); KVARBELO_SOAK_SEED replays
        # one, KVARBELO_SOAK_STEPS changes its length. The walk takes some four minutes here,
        # so QtTest's five-minute limit on a test function is raised to half an hour: a slower
        # machine must not fail it.
        deps test
        configure
        build tst_soak
        scratch_home
        KVARBELO_SOAK_SEED=${KVARBELO_SOAK_SEED:-random} KVARBELO_SOAK_STEPS=${KVARBELO_SOAK_STEPS:-100000} \
            QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-1800000} QT_QPA_PLATFORM=offscreen "$build_dir/tests/tst_soak"
        ;;
    memcheck)
        # The soak kept short: valgrind runs everything some fifty times slower. For the same
        # reason QtTest's watchdog, which aborts a test function after five minutes, waits an hour.
        deps memcheck
        configure
        build
        scratch_home
        KVARBELO_SOAK_STEPS=${KVARBELO_SOAK_STEPS:-300} QTEST_FUNCTION_TIMEOUT=3600000 \
            ctest_saying --test-dir "$build_dir" -T memcheck -R '^tst_' -E '_atspi$' --output-on-failure --parallel "$jobs"
        ;;
    map)
        deps map
        configure
        build storymap
        # The layout names the Graphviz that made it, for its test (tools/storymap/layout.cmake).
        graphviz=$(dot -V 2>&1 | sed -n 's/.*version \([0-9][0-9.]*\).*/\1/p')
        for lang in ru en; do
            suffix=; [[ $lang == ru ]] || suffix=.$lang
            "$build_dir/tools/storymap/storymap" --lang $lang >docs/storymap$suffix.dot
            dot -Tsvg docs/storymap$suffix.dot -o docs/storymap$suffix.svg
            "$build_dir/tools/storymap/storymap" --lang $lang --transcript >docs/story$suffix.txt
            dot -Tjson0 -Ggraphviz_version="$graphviz" docs/storymap$suffix.dot -o docs/storymap$suffix.json
        done
        ;;
    web)
        deps web
        web_build
        if [[ ${2:-} == --serve ]]; then
            port=${KVARBELO_WEB_PORT:-8027}
            echo "the browser edition: http://127.0.0.1:$port/ (Ctrl+C stops the server)" >&2
            say_removal
            exec python3 -m http.server --bind 127.0.0.1 --directory "$web_dir" "$port"
        fi
        realpath "$web_dir"
        ;;
    web-test)
        deps web-test
        web_build -DBUILD_TESTING=ON
        step "$web_cmake_dir/build.log" "installing the page tests' npm packages" npm ci --prefix web/test --no-audit --no-fund
        ctest --test-dir "$web_cmake_dir" --output-on-failure --parallel "$jobs"
        ;;
    web-bench)
        deps web-test
        web_build
        step "$build_dir-emscripten/build.log" "installing the benchmark's npm packages" npm ci --prefix web/test --no-audit --no-fund
        say_removal
        KVARBELO_WEB_DIR="$PWD/$web_dir" exec node web/test/bench.js
        ;;
    windows)
        deps windows
        build_dir=${KVARBELO_WINDOWS_BUILD_DIR:-build-windows}
        cross_configure -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKVARBELO_BENCH=OFF
        build
        rm -f "$build_dir"/kvarbelo-*-win64*
        umask 0022 # as for the .deb
        export TZ=UTC # a zip's times are the local time of the one who packs it
        step "$build_dir/build.log" "making the zip" env -C "$build_dir" cpack -G ZIP
        step "$build_dir/build.log" "making the installer" env -C "$build_dir" cpack -G NSIS
        realpath "$build_dir"/kvarbelo-*-win64.zip "$build_dir"/kvarbelo-*-win64-setup.exe
        ;;
    windows-test)
        deps windows-test
        qt=$(scripts/build-qt-windows.sh)
        build_dir=${KVARBELO_WINDOWS_TEST_BUILD_DIR:-build-windows-test}
        # Release: no debugger reads the tests' debug information under Wine.
        cross_configure -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/wine-run.sh"
        build
        # Under Wine, in a prefix of the build's own; the DLLs from Qt and MinGW where they
        # are, as Wine's drive Z:, the root of the file system, sees them.
        dlls=()
        for dir in "$qt/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")" \
            "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"; do
            dir=$(realpath "$dir")
            dlls+=("Z:${dir//\//\\}")
        done
        KVARBELO_WINEPREFIX=$PWD/$build_dir/wineprefix \
            KVARBELO_WINEPATH="$(IFS=';' && echo "${dlls[*]}")" \
            KVARBELO_WINE_FONTDIR=/usr/share/fonts/truetype/dejavu \
            ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 600
        # The installer and the installed game, as a player gets them: made by `windows` from this
        # build, whose game it only configures anew, without the tests; nothing is compiled again.
        scripts/windows-smoke.sh "$(KVARBELO_WINDOWS_BUILD_DIR=$build_dir ./kvarbelo.sh windows | tail -n 1)"
        ;;
    fuzz)
        # A build of its own with clang, the fuzzer's target alone; its corpus grows in build-fuzz/corpus,
        # from the seeds in tests/fuzz/seeds. An input that crashes, hangs or loses an ending is left as
        # build-fuzz/crash-*, timeout-* or leak-*, and the run fails.
        deps fuzz
        build_dir=${KVARBELO_FUZZ_BUILD_DIR:-build-fuzz}
        configure -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DKVARBELO_BENCH=OFF -DKVARBELO_FUZZ=ON
        build fuzz_record
        mkdir -p "$build_dir/corpus"
        runs=${KVARBELO_FUZZ_RUNS:-1000000}
        # Spread over the processors, each with its share of the runs and the same corpus.
        workers=$jobs
        ((runs / workers >= 1)) || workers=1
        pids=()
        for ((i = 1; i <= workers; i++)); do
            "$build_dir/tests/fuzz/fuzz_record" -runs=$((runs / workers)) -timeout=10 -max_len=4096 \
                -artifact_prefix="$build_dir/" "$build_dir/corpus" tests/fuzz/seeds >"$build_dir/fuzz-$i.log" 2>&1 &
            pids+=($!)
        done
        status=0
        for pid in "${pids[@]}"; do wait "$pid" || status=1; done
        if ((status != 0)); then
            grep -h -A20 '^==[0-9]*==ERROR\|deadly signal\|ALARM' "$build_dir"/fuzz-*.log >&2 || true
            ls "$build_dir"/crash-* "$build_dir"/timeout-* "$build_dir"/leak-* 2>/dev/null >&2 || true
            echo "fuzz: an input failed; see $build_dir/fuzz-*.log" >&2
            exit 1
        fi
        grep -h '^Done ' "$build_dir"/fuzz-*.log | awk '{ runs += $2 } END { printf "fuzz: %d inputs, nothing found\n", runs }'
        ;;
    licences)
        deps licences
        reuse lint
        ;;
    format | format-check)
        deps format
        mapfile -t sources < <(git ls-files '*.cpp' '*.h')
        if [[ $1 == format ]]; then
            clang-format -i "${sources[@]}"
        else
            clang-format --dry-run -Werror "${sources[@]}"
        fi
        ;;
esac
