#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# The game's own voice through the real speech-dispatcher: a private one, whose output module
# writes down each text with its language instead of saying it, and plays nothing (ALSA's null
# device). Starts the real game on the X server of tests/x-server.sh, types a short road on its
# keyboard and checks what reached speech-dispatcher, and in which language.
#   tests/x-server.sh tests/speech-dispatcher.sh GAME
set -euo pipefail

game=$1
work=$(mktemp -d)
spd=
player=
cleanup() {
    local status=$?
    ((status == 0)) || cat "$work/game.err" >&2
    if [[ -n $player ]]; then kill "$player" 2>/dev/null || true; fi
    if [[ -n $spd ]]; then kill "$spd" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/conf/modules" "$work/logs" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
said=$work/said.txt
: >"$said"
cat >"$work/conf/speechd.conf" <<EOF
AddModule "written" "sd_generic" "written.conf"
DefaultModule written
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
# Its language, then the text: the module hands it on a sentence at a time, and a paragraph's
# end goes on to the next line.
cat >"$work/conf/modules/written.conf" <<EOF
GenericExecuteSynth "echo '\$LANGUAGE' '\$DATA' >> $said"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
EOF

export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
unset KVARBELO_SPEECH_ENGINE SPEECHD_ADDRESS
speech-dispatcher -s -t 0 -C "$work/conf" -L "$work/logs" >"$work/logs/daemon.out" 2>&1 &
spd=$!
for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] && break
    sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] || {
    cat "$work/logs/daemon.out" >&2
    echo "speech-dispatcher did not start" >&2
    exit 1
}

"$game" --lang ru 2>"$work/game.err" &
player=$!

# Waits until the module has written a line that holds the text, in the language.
heard() {
    local language=$1 text=$2
    for _ in $(seq 300); do
        grep -aqF -- "$language $text" "$said" && return 0
        sleep 0.1
    done
    echo "not heard in $language: $text" >&2
    echo "--- what speech-dispatcher was given:" >&2
    cat "$said" >&2
    cat "$work/game.err" >&2
    exit 1
}

heard ru "Начнем, пожалуй."
# With no window manager the window gets the keyboard only when given it; then its option is said.
window=$(xdotool search --sync --pid "$player" | head -1)
xdotool windowfocus --sync "$window"
heard ru "1000 год до н.э."
xdotool key --window "$window" Down
heard ru "2000 год любой эры"
xdotool key --window "$window" 4
heard ru "Убежать"
xdotool key --window "$window" ctrl+l
heard en "Run away"
heard en "That very question was put to our hero"
xdotool key --window "$window" ctrl+l 1
heard ru "Новая концовка: 1 из 45"
heard ru "THE END"
# Nothing was said in the other language's voice.
if grep -aqE "^en .*(Убежать|Именно такой вопрос|Новая концовка)" "$said" || grep -aqE "^ru .*(Run away|That very question)" "$said"; then
    echo "a text said in the other language's voice:" >&2
    cat "$said" >&2
    exit 1
fi
# Ctrl+Q ends it, the engine's thread with it, and nothing is left behind (under the sanitizers,
# nothing leaked).
# (The window may be gone before the keys are let go, which xdotool takes for an error.)
xdotool key --window "$window" ctrl+q 2>/dev/null || true
status=0
wait "$player" || status=$?
player=
if ((status != 0)); then
    cat "$work/game.err" >&2
    echo "the game ended with status $status" >&2
    exit 1
fi
echo "heard $(wc -l <"$said") lines, in Russian and English as the game showed them"
