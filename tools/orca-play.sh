#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Plays the game from the keyboard with the Orca screen reader listening, and
# prints what Orca says (from its debug log; no sound is needed). A manual
# check, not part of the test suite. Needs Debian's orca, openbox and xdotool.
#   tools/orca-play.sh [KEY...]    keys as xdotool names; by default the full win
# Example: tools/orca-play.sh Down Down Down space 5 2 2 1 3 1 2 Return
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
    exec tests/atspi-session.sh "$0" "$@"
fi
(($#)) || set -- 4 5 2 2 1 3 1 2 Return

log=$(mktemp)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -f "$log"' EXIT

openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
orca --debug-file="$log" >/dev/null 2>&1 & pids+=($!)
sleep 6
"${KVARBELO_BUILD_DIR:-build}/kvarbelo" >/dev/null 2>&1 & pids+=($!)
sleep 4
for key in "$@"; do
    xdotool key "$key"
    sleep 1.5
done
sleep 2
# An utterance may span lines; each is printed on one, its line breaks as " / ".
perl -0777 -ne "while (/SPEECH OUTPUT: '(.*?)' ?\{/sg) { (my \$u = \$1) =~ s/\n/ \/ /g; print \"\$u\n\" }" "$log"
