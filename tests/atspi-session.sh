#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Runs a command in a desktop session as a screen reader sees it: its own X
# server, session bus and accessibility bus, with Qt told that an assistive
# technology is listening. Qt's accessibility lives in its desktop platform
# plugins; the offscreen platform has none.
#   tests/atspi-session.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
    export KVARBELO_IN_SESSION=1
    exec "$(dirname "$0")/x-server.sh" dbus-run-session -- "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
# Whatever the game saves goes to a scratch folder, never the player's own.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'kill "$launcher" 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
