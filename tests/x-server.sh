#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Runs a command with an X server of its own (Xvfb, 1280 x 1024, or the screen
# KVARBELO_X_SCREEN names, as Xvfb's -screen does: 1920x1080x24), and ends the
# server after it; the command's exit status is the script's.
#   tests/x-server.sh COMMAND [ARGUMENTS...]
# Xvfb picks a free display itself and writes its number once it accepts
# connections, so parallel runs and other X servers never take the same one.
set -euo pipefail

session=$(mktemp -d)
server=
cleanup() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$session"
}
trap cleanup EXIT

# The server reads its cookie whatever display it is filed under; the client's
# entry is filed once the number is known. Without -noreset the server starts
# afresh whenever its last client leaves (a setxkbmap, the accessibility bus's
# launcher): it forgets the keyboard layout just set, and a client connecting
# meanwhile fails, as one run in about forty did here.
cookie=$(mcookie)
touch "$session/server" "$session/client"
xauth -q -f "$session/server" add :0 . "$cookie"
mkfifo "$session/display"
Xvfb -displayfd 3 -auth "$session/server" -noreset -screen 0 "${KVARBELO_X_SCREEN:-1280x1024x24}" 3>"$session/display" 2>"$session/xvfb.log" &
server=$!
display=
read -r -t 30 display <"$session/display" || true
if [[ ! $display =~ ^[0-9]+$ ]]; then
    echo "x-server.sh: Xvfb did not start" >&2
    cat "$session/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$display XAUTHORITY=$session/client
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

status=0
"$@" || status=$?
exit "$status"
