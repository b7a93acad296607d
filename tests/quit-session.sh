#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Ends the real program with Ctrl+Q, typed on a real X server's keyboard: in the US
# layout, in Russian beside a Latin layout (us,ru with the Russian group switched
# on, and ru,us) and in Russian alone, where the key is Ctrl+Й. Each time the
# program must end at once with status 0.
#   tests/quit-session.sh PROGRAM
set -euo pipefail

if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
    export KVARBELO_IN_SESSION=1
    exec "$(dirname "$0")/x-server.sh" "$0" "$@"
fi

program=$1
# The window is found by its title's letters, which xdotool reads in the locale's encoding,
# and the C locale's has no Cyrillic, so no search would match: a UTF-8 locale, and no
# LANGUAGE, so that the game starts in Russian whatever the machine's language.
export LC_ALL=C.UTF-8
unset LANGUAGE
# Whatever the game saves goes to a folder of its own, never the player's.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
# No session bus: the desktop around the program is not what is tested here.
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
for layout in us us,ru ru,us ru; do
    key=ctrl+Cyrillic_shorti
    if [[ $layout == us,ru ]]; then
        # The group switched as a player does, by a key, here Caps Lock.
        setxkbmap -layout "$layout" -option grp:caps_toggle
        xdotool key ISO_Next_Group
    else
        setxkbmap -layout "$layout" -option ''
        [[ $layout == us ]] && key=ctrl+q
    fi
    "$program" &
    pid=$!
    # Not for ever: a window that never comes fails the test.
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Кварбело$' | head -n 1)
    xdotool windowfocus --sync "$window" key "$key"
    for ((tenths = 0; tenths < 100; ++tenths)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "layout $layout: $key did not end the program" >&2
        kill "$pid"
        exit 1
    fi
    status=0
    wait "$pid" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "layout $layout: $key ended the program with status $status" >&2
        exit 1
    fi
    echo "layout $layout: $key ends the program with status 0"
done
