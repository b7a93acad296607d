#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# CTest's emulator for the cross-built Windows tests: runs a Windows program under Wine.
#   tests/wine-run.sh <program.exe> [arguments...]
# KVARBELO_WINEPREFIX names the Wine prefix (made on first use), KVARBELO_WINEPATH
# the folders of the DLLs (Qt's and MinGW's), KVARBELO_WINE_FONTDIR the fonts the
# offscreen platform sees.
#
# Wine hands no environment variable that starts with QT_ to Windows programs
# (they are meant for the host's Qt), so those the tests set (QT_QPA_PLATFORM,
# QT_SCALE_FACTOR) are set again inside Windows, by cmd, before the program starts.
set -euo pipefail

export WINEPREFIX=${KVARBELO_WINEPREFIX:?}
export WINEPATH=${KVARBELO_WINEPATH:?}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: their installers would ask.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    # Several tests may start at once: one of them makes the prefix.
    (
        flock 9
        [[ -f $WINEPREFIX/system.reg ]] || { wineboot --init && wineserver --wait; } >/dev/null 2>&1
    ) 9>"$WINEPREFIX.lock"
fi

# Wine's drive Z: is the root of the file system (what winepath says, without starting Wine).
windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# The settings and the call, as a batch file for cmd: on cmd's own command line,
# `set A=b & ...` would keep the blank before the & in the value.
batch=$(mktemp --suffix=.cmd)
trap 'rm -f "$batch"' EXIT
{
    echo '@echo off'
    # QtTest and qDebug write to stderr only when told; without a console Qt would
    # send them to the debugger. The offscreen platform reads fonts from one folder.
    echo 'set "QT_FORCE_STDERR_LOGGING=1"'
    [[ -n ${KVARBELO_WINE_FONTDIR:-} ]] && echo "set \"QT_QPA_FONTDIR=$(windows_path "$KVARBELO_WINE_FONTDIR")\""
    while IFS= read -r -d '' variable; do
        [[ $variable == QT_* ]] && echo "set \"$variable\""
    done < <(env -0)
    call="\"$(windows_path "$1")\""
    shift
    for argument in "$@"; do
        call+=" \"$argument\""
    done
    echo "$call"
    echo 'exit /b %errorlevel%'
} | sed 's/$/\r/' >"$batch"

status=0
wine cmd /c "$(windows_path "$batch")" || status=$?
exit $status
