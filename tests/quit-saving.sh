#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Quitting right after an ending keeps it, on a slow disk: every sync the real program makes
# waits half a second (bench/slowsync.cpp, preloaded), so that each save takes a second. For
# each way the game is ended (Ctrl+Q typed on an X server's keyboard, SIGTERM, and SIGHUP, as
# when its terminal is closed): an ending, saved; THE END and a second ending, whose save has
# begun (the lock is there) when the game is asked to end. Then, in this order, the window
# leaves the screen before that save is done, the program ends with status 0, and the record
# holds both endings.
#   tests/quit-saving.sh PROGRAM SLOW_SYNC_LIBRARY
set -euo pipefail

if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
    export KVARBELO_IN_SESSION=1
    exec "$(dirname "$0")/x-server.sh" "$0" "$@"
fi

program=$1
library=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
# xdotool reads the title's letters in the locale's encoding, and in the C locale (a fresh
# Debian, a chroot) no search matches: a UTF-8 locale, and no LANGUAGE, so that the game starts
# in Russian whatever the machine's language.
export LC_ALL=C.UTF-8
unset LANGUAGE
setxkbmap -layout us

fail() {
    echo "$way: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

# Waits, a minute at most, until the command succeeds.
until_() {
    for ((tries = 0; tries < 3000; ++tries)); do
        "$@" && return 0
        sleep 0.02
    done
    return 1
}

shown() { xdotool search --onlyvisible --name '^Кварбело$' >/dev/null; }
saved() { grep -q "\"$1\"" "$record" 2>/dev/null; }
saving() { [[ -e $record.lock ]]; }
running() { kill -0 "$pid" 2>/dev/null; }

for way in ctrl+q TERM HUP; do
    export XDG_DATA_HOME=$scratch/$way
    record=$XDG_DATA_HOME/kvarbelo/endings.json
    KVARBELO_SLOW_SYNC_MS=500 LD_PRELOAD=$library "$program" &
    pid=$!
    # Not for ever: a window that never comes fails the test.
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Кварбело$' | head -n 1) || true
    [[ -n $window ]] || fail "the window never came"
    # The first answer, a wrong one: an ending.
    xdotool windowfocus --sync "$window" key 1
    until_ saved Button0Var1Click || fail "the first ending was never saved"
    until_ eval '! saving' || fail "the first save never ended"
    # THE END, then the second answer, another ending, whose save begins.
    xdotool key Return 2
    until_ saving || fail "the second ending's save never began"
    if [[ $way == ctrl+q ]]; then
        xdotool key ctrl+q
    else
        kill -s "$way" "$pid"
    fi
    until_ eval '! shown || ! running' || fail "the window stayed on the screen"
    running || fail "the program ended before its window left the screen"
    saved Button0Var2Click && fail "the window stayed on the screen until the save was done"
    status=0
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "the program ended with status $status"
    saved Button0Var2Click || fail "the second ending was lost"
    echo "$way: the window went at once, the program ended with status 0, both endings are kept"
done
