#!/usr/bin/env bash
# Runs a command in a desktop session as a screen reader sees it: its own X
# server, session bus and accessibility bus, with Qt told that an assistive
# technology is listening. Qt's accessibility lives in its desktop platform
# plugins; the offscreen platform has none.
#   tests/atspi-session.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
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

    # Xvfb picks a free display itself and writes its number once it accepts
    # connections, so parallel runs and other X servers never take the same one.
    # The server reads the cookie whatever display it is filed under; the
    # client's entry is filed once the number is known.
    cookie=$(mcookie)
    touch "$session/server" "$session/client"
    xauth -q -f "$session/server" add :0 . "$cookie"
    mkfifo "$session/display"
    Xvfb -displayfd 3 -auth "$session/server" -screen 0 1280x1024x24 3>"$session/display" 2>"$session/xvfb.log" &
    server=$!
    display=
    read -r -t 30 display <"$session/display" || true
    if [[ ! $display =~ ^[0-9]+$ ]]; then
        echo "atspi-session.sh: Xvfb did not start" >&2
        cat "$session/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=:$display XAUTHORITY=$session/client
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

    export KVARBELO_IN_SESSION=1
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    exit "$status"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
