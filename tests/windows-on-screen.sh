#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Every window of the real program has its whole frame on the screen (or, where it is
# larger than the screen, its frame's corner at the screen's), under a real
# window manager (openbox) on an X server of its own: the program is started COUNT
# times at the scale factor given, and each time the game's window, the map (from a
# record that asks for a map far larger than the screen, and every second time for a
# maximised one), the endings book, the help and "Начать заново?" are opened in turn,
# each frame read from the X server once the window has settled, and the game is ended
# with Ctrl+Q.
#   tests/windows-on-screen.sh PROGRAM SCALE WIDTHxHEIGHT [COUNT]
set -euo pipefail

if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
    export KVARBELO_IN_SESSION=1 KVARBELO_X_SCREEN=${3}x24
    exec "$(dirname "$0")/x-server.sh" "$0" "$@"
fi

program=$1
scale=$2
count=${4:-20}

scratch=$(mktemp -d)
manager=
game=
cleanup() {
    for pid in $game $manager; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "windows-on-screen: $*" >&2
    exit 1
}

command -v openbox >/dev/null || fail "no openbox: install it (scripts/deps.sh test)"
# Its own settings are the defaults Debian installs (/etc/xdg/openbox), whatever the user has.
XDG_CONFIG_HOME=$scratch/config openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
manager=$!
# The area windows may take, as the window manager says once it runs: the whole screen,
# as no panel takes any of it.
area=
for _ in $(seq 100); do
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d' ' -f1-4)
    [[ -n $area ]] && break
    sleep 0.1
done
[[ -n $area ]] || fail "openbox did not start: $(cat "$scratch/openbox.log")"
read -r area_x area_y area_w area_h <<<"$area"

# Whatever the game saves goes to a folder of its own.
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_DATA_HOME/kvarbelo" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale DBUS_SESSION_BUS_ADDRESS=disabled:
# The windows are found by their titles' letters, which xdotool reads in the locale's encoding;
# in the C locale (a fresh Debian, a chroot) no search matches: a UTF-8 locale, and no LANGUAGE,
# so that the game starts in Russian whatever the machine's language.
export LC_ALL=C.UTF-8
unset LANGUAGE

# The frame of a window, as "x y width height", once it has stayed the same for a third of a second.
settled_frame() {
    local window=$1 last= same=0 frame
    for _ in $(seq 100); do
        frame=$(
            extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
            [[ -n $extents ]] || exit 0
            read -r left right top bottom <<<"$extents"
            info=$(xwininfo -id "$window" 2>/dev/null) || exit 0
            [[ $info == *IsViewable* ]] || exit 0
            x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
            y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
            w=$(sed -n 's/^ *Width: *//p' <<<"$info")
            h=$(sed -n 's/^ *Height: *//p' <<<"$info")
            echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
        )
        if [[ -n $frame && $frame == "$last" ]]; then
            ((++same >= 3)) && {
                echo "$frame"
                return
            }
        else
            same=0
        fi
        last=$frame
        sleep 0.1
    done
    echo "${last:-none}"
}

# The window that shows up with a title matching the pattern, other than those given.
new_window() {
    local pattern=$1 found
    shift
    for _ in $(seq 100); do
        for found in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            [[ " $* " == *" $found "* ]] || {
                echo "$found"
                return
            }
        done
        sleep 0.1
    done
}

# Says whether the window's frame is inside the work area; counts the windows that are not.
off=0
check() {
    local name=$1 window=$2 frame x y w h
    [[ -n $window ]] || fail "start $start: the $name did not open"
    frame=$(settled_frame "$window")
    read -r x y w h <<<"$frame"
    # Where a frame cannot fit across or down, it starts at that edge of the area: the title bar first.
    if [[ $frame == none ]] || ((x < area_x || y < area_y)) \
        || ((w <= area_w ? x + w > area_x + area_w : x != area_x)) \
        || ((h <= area_h ? y + h > area_y + area_h : y != area_y)); then
        echo "start $start: the $name's frame ${w}x${h}+${x}+${y} is not inside the screen ${area_w}x${area_h}+${area_x}+${area_y}"
        ((++off))
        return 1
    fi
    echo "start $start: the $name's frame ${w}x${h}+${x}+${y}"
}

kept=0
for ((start = 1; start <= count; ++start)); do
    # The map's size asked for is absurd; every second time it was maximised, too.
    maximized=$(((start % 2 == 0)) && echo true || echo false)
    echo "{\"format\": 2, \"mapSize\": [100000, 100000], \"mapMaximized\": $maximized}" \
        >"$XDG_DATA_HOME/kvarbelo/endings.json"
    "$program" --lang ru 2>>"$scratch/game.log" &
    game=$!
    off_before=$off
    window=$(new_window '^Кварбело$')
    check "game window" "$window" || true
    xdotool windowfocus --sync "$window" key ctrl+m
    map=$(new_window '^Карта')
    check map "$map" || true
    if [[ $maximized == true ]] && ! xprop -id "$map" _NET_WM_STATE | grep -q MAXIMIZED_VERT; then
        echo "start $start: the map is not maximised as the record says"
        ((++off))
    fi
    xdotool key Escape
    xdotool windowfocus --sync "$window" key ctrl+h
    check book "$(new_window '^Концовки')" || true
    xdotool key Escape
    xdotool windowfocus --sync "$window" key F1
    check help "$(new_window '^Справка')" || true
    xdotool key Escape
    # Mid-play, so that a new game asks first.
    xdotool windowfocus --sync "$window" key 4 ctrl+n
    check 'question "Начать заново?"' "$(new_window '^Кварбело$' "$window")" || true
    xdotool key Escape
    xdotool windowfocus --sync "$window" key ctrl+q
    status=0
    wait "$game" || status=$?
    game=
    ((status == 0)) || fail "start $start: the game ended with status $status: $(tail -n 5 "$scratch/game.log")"
    ((off == off_before)) && ((++kept))
done
echo "scale $scale on ${area_w}x${area_h}: $kept of $count starts kept every window on the screen"
((kept == count))
