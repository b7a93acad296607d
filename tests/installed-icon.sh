#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# The installed game's window carries its icon, as a task bar reads it from the X server.
#   tests/installed-icon.sh BUILD_DIR
# Installs the build into a temporary prefix, starts the program from there under an
# X server of its own (tests/x-server.sh), with the prefix as the only place for
# shared data (and the desktop's standard icon theme index copied into it), and
# waits for the window's _NET_WM_ICON to hold the 48 px icon.
set -euo pipefail

if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
    export KVARBELO_IN_SESSION=1
    exec "$(dirname "$0")/x-server.sh" "$0" "$@"
fi

build=$1

scratch=$(mktemp -d)
game=
cleanup() {
    if [[ -n $game ]]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "installed-icon: $*" >&2
    exit 1
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$(find "$prefix" -type f -name kvarbelo -perm -u+x | head -n 1)
[[ -n $program ]] || fail "no program kvarbelo installed under $prefix"
# The theme the icons are installed into is the desktop's, not the game's: its index
# tells which of its folders hold which sizes.
index=/usr/share/icons/hicolor/index.theme
[[ -f $index ]] || fail "no $index: install hicolor-icon-theme (scripts/deps.sh test)"
cp "$index" "$prefix/share/icons/hicolor/"

mkdir -m 700 "$scratch/runtime"
HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_DATA_DIRS=$prefix/share XDG_RUNTIME_DIR=$scratch/runtime \
    QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$program" 2>"$scratch/game.log" &
game=$!

icon=
for _ in $(seq 200); do
    kill -0 "$game" 2>/dev/null || { cat "$scratch/game.log" >&2; fail "the game ended"; }
    # The game's top-level window: its class, and the size of its client area.
    window=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*("kvarbelo" "kvarbelo") *689x425+.*/\1/p')
    if [[ -n $window ]]; then
        icon=$(xprop -id "$window" _NET_WM_ICON)
        [[ $icon == *"Icon (48 x 48)"* ]] && break
    fi
    sleep 0.1
done
[[ $icon == *"Icon (48 x 48)"* ]] || fail "the window ${window:-(not found)} has no 48 px icon: ${icon:-nothing}"
echo "installed-icon: the window $window shows its 48 px icon"
