#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# The real Orca against the real game: a short road by the keyboard (the arrows, R, a digit
# with no option, undo with nothing to undo, Ctrl+L there and back, the endings book, the
# map, the context menu), in the game's language with Orca speaking it, and after each key
# what Orca said, in order, in that language, from the speech it sent (tests/orca-session.sh);
# then the help's last line, and the pane, whose text says its language.
#   tests/orca-road.sh GAME ru|en
set -euo pipefail

game=${1:?usage: $0 GAME ru|en}
language=${2:?usage: $0 GAME ru|en}
if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
    exec "$(dirname "$0")/orca-session.sh" "$language" "$0" "$@"
fi

log=$KVARBELO_SPEECH_LOG
failed=0
seen=0

# What Orca has said since the last look, one message a line, without the language and voice.
said() {
    tail -n +"$((seen + 1))" "$log" | cut -f3-
}
# Waits until Orca has said each text given, in that order, and then nothing more for a
# moment; fails naming what it said instead.
expect() {
    local what=$1
    shift
    local deadline=$((SECONDS + 15)) lines before=-1 quiet=0
    while ((SECONDS < deadline)); do
        lines=$(wc -l <"$log")
        if ((lines == before)); then
            quiet=$((quiet + 1))
        else
            quiet=0
            before=$lines
        fi
        if ((quiet >= 8)) && inOrder "$@"; then
            checkLanguage "$what"
            seen=$lines
            return
        fi
        sleep 0.1
    done
    echo "FAIL: $what: Orca was to say, in order: $(printf '«%s» ' "$@")" >&2
    echo "      it said: $(said | sed 's/^/«/; s/$/»/' | tr '\n' ' ')" >&2
    failed=1
    seen=$(wc -l <"$log")
}
inOrder() {
    local text rest
    rest=$(said | tr '\n' '\001')
    for text in "$@"; do
        [[ $rest == *"$text"* ]] || return 1
        rest=${rest#*"$text"}
    done
}
# Orca speaks in its own language, which the test gives it as the game's.
checkLanguage() {
    local other
    other=$(tail -n +"$((seen + 1))" "$log" | cut -f1 | grep -v -x "$language" | sort -u | tr '\n' ' ') || true
    if [[ -n $other ]]; then
        echo "FAIL: $1: spoken in $other, not $language" >&2
        failed=1
    fi
}
# A key typed as the player types it, then what Orca is to say of it. Nothing said
# may be a text from the list of the ones that must not come: "!text".
press() {
    local key=$1 what=$2 text
    shift 2
    local wanted=() unwanted=()
    for text in "$@"; do
        if [[ $text == !* ]]; then unwanted+=("${text#!}"); else wanted+=("$text"); fi
    done
    xdotool key --clearmodifiers "$key"
    expect "$what" "${wanted[@]}"
    for text in "${unwanted[@]}"; do
        if tail -n +"$((before_press + 1))" "$log" | grep -qF "$text"; then
            echo "FAIL: $what: Orca said «$text»" >&2
            failed=1
        fi
    done
    before_press=$seen
}
before_press=0

"$game" --lang "$language" >"$(mktemp)" 2>&1 &
game_pid=$!
trap 'kill "$game_pid" 2>/dev/null || true' EXIT

if [[ $language == ru ]]; then
    expect "the start" "1000 год до н.э." "Начнем, пожалуй."
    before_press=$seen
    press Down "Down" "2000 год любой эры" "!Начнем"
    press Down "Down" "1961 год до н.э." "!Начнем"
    press r "R on the third option" "Начнем, пожалуй." "Думайте быстрее"
    press Up "Up: the second option as it was" "2000 год любой эры" "!Начнем"
    press Up "Up: the first option, with the passage" "1000 год до н.э." "Начнем, пожалуй."
    press 9 "a digit with no option" "Нет такого варианта" "!Начнем"
    press ctrl+z "undo with nothing to undo" "Нечего отменять" "!Начнем"
    press ctrl+l "Ctrl+L to English" "1000 BC" "Let's begin, shall we?"
    press ctrl+l "Ctrl+L back to Russian" "1000 год до н.э." "Начнем, пожалуй."
    press ctrl+h "the endings book" "Найдено концовок: 0 из 45" "1." "???"
    press Escape "the book closed" "1000 год до н.э."
    press ctrl+m "the map" "Карта" "Начнем, пожалуй." "(вы здесь)" "расширено" "уровень 1"
    press Escape "the map closed" "1000 год до н.э."
    press shift+F10 "the menu" "Всегда продолжать при запуске"
    press Down "the menu's next entry" "Концовки"
    press Escape "the menu closed" "1000 год до н.э."
else
    expect "the start" "1000 BC" "Let's begin, shall we?"
    before_press=$seen
    press Down "Down" "The year 2000 of any era" "!Let's begin"
    press Down "Down" "1961 BC" "!Let's begin"
    press r "R on the third option" "Let's begin, shall we?" "Think fast"
    press Up "Up: the second option as it was" "The year 2000 of any era" "!Let's begin"
    press Up "Up: the first option, with the passage" "1000 BC" "Let's begin, shall we?"
    press 9 "a digit with no option" "No such option" "!Let's begin"
    press ctrl+z "undo with nothing to undo" "Nothing to undo" "!Let's begin"
    press ctrl+l "Ctrl+L to Russian" "1000 год до н.э." "Начнем, пожалуй."
    press ctrl+l "Ctrl+L back to English" "1000 BC" "Let's begin, shall we?"
    press ctrl+h "the endings book" "Endings found: 0 of 45" "1." "???"
    press Escape "the book closed" "1000 BC"
    press ctrl+m "the map" "Map" "Let's begin" "(you are here)" "expanded" "level 1"
    press Escape "the map closed" "1000 BC"
    press shift+F10 "the menu" "Always continue at start"
    # Orca 43 says nothing here of the option the focus is back on (in Russian it does).
    press Escape "the menu closed" "escape"
fi
# The help's last line: Ctrl held as a player holds it (xdotool's own ctrl+End lets Ctrl go
# before Orca looks, and Orca then takes it for End alone).
holdingCtrl() {
    xdotool keydown ctrl
    sleep 0.3
    xdotool key "$1"
    sleep 0.5
    xdotool keyup ctrl
    expect "Ctrl+$1 in the help" "$2"
    before_press=$seen
}
if [[ $language == ru ]]; then
    press F1 "the help" "Справка" "Кварбело — шуточный текстовый квест."
    holdingCtrl End "Escape — закрыть карту"
    press Escape "the help closed" "1000 год до н.э."
else
    press F1 "the help" "Help" "Kvarbelo"
    holdingCtrl End "Escape — close the map"
    press Escape "the help closed" "1000 BC"
fi
press shift+Tab "the pane" "$([[ $language == ru ]] && echo Текст || echo Text)"

# The pane's text says its language, which Orca reads with it (its log).
if ! grep -q "language='$language', dialect=" "$KVARBELO_ORCA_LOG"; then
    echo "FAIL: Orca found no language in the game's text; its log says:" >&2
    grep -m 5 "language=\|language:" "$KVARBELO_ORCA_LOG" >&2 || true
    failed=1
fi
exit "$failed"
