#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Plays the game from the keyboard with the Orca screen reader listening, and prints what
# Orca says, one message a line with the language it was spoken in (no sound is needed:
# tests/orca-session.sh gives Orca a speech-dispatcher of its own that only writes down what
# it is given, on an X server of its own on a free display). A manual check; the suite's is
# tests/orca-road.sh. Needs Debian's orca, speech-dispatcher, openbox and xdotool
# (scripts/deps.sh test).
#   tools/orca-play.sh [--lang ru|en] [KEY...]    keys as xdotool names; by default the full win
# Example: tools/orca-play.sh --lang en Down Down Down space 5 2 2 1 3 1 2 Return
set -euo pipefail
cd "$(dirname "$0")/.."

language=ru
if [[ ${1:-} == --lang ]]; then
    language=${2:?--lang ru|en}
    shift 2
fi
if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
    exec tests/orca-session.sh "$language" "$0" --lang "$language" "$@"
fi
(($#)) || set -- 4 5 2 2 1 3 1 2 Return

"${KVARBELO_BUILD_DIR:-build}/kvarbelo" --lang "$language" >/dev/null 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT
# Waits until Orca has been quiet for a second, at most ten.
settle() {
    local lines before=-1 quiet=0
    for _ in $(seq 100); do
        lines=$(wc -l <"$KVARBELO_SPEECH_LOG")
        if ((lines == before)); then quiet=$((quiet + 1)); else quiet=0; before=$lines; fi
        ((quiet >= 10)) && return
        sleep 0.1
    done
}
sleep 2
settle
for key in "$@"; do
    echo "[$key]" >>"$KVARBELO_SPEECH_LOG"
    xdotool key --clearmodifiers "$key"
    settle
done
sed 's/^\([a-z]*\)\t[^\t]*\t/\1: /' "$KVARBELO_SPEECH_LOG"
