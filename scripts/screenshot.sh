#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Takes docs/screenshot.png: the real window, under Xvfb with a window manager,
# after the right answer to the opening question. With "map", takes docs/map.png
# instead: the map window after a few plays, in a record of its own; with
# "endings", docs/endings.png: the endings book of a player who has found some; with
# "english", docs/screenshot-en.png: the window of the English edition, as "window" takes it.
# scripts/windows-smoke.sh compares the Windows game's passage with docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."

shot=${1:-window}
if [[ ${2:-} != --inside ]]; then
    tools=(xvfb xauth openbox xdotool imagemagick)
    missing=()
    for package in "${tools[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
    done
    if [[ ${#missing[@]} -gt 0 ]]; then
        sudo=()
        [[ $(id -u) -eq 0 ]] || sudo=(sudo)
        "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    exec xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$shot" --inside
fi

openbox >/dev/null 2>&1 &
sleep 1
# What the game saves goes to a scratch folder, never the player's own.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

if [[ $shot == endings ]]; then
    # A player who has played a few evenings.
    found() { printf '"%s": {"times": %d, "first": "%s", "last": "%s"}' "$@"; }
    mkdir -p "$XDG_DATA_HOME/kvarbelo"
    {
        echo '{"format": 1, "endings": {'
        found Button0Var3Click 3 2026-12-01T18:02:11Z 2026-12-03T20:15:40Z; echo ,
        found Button1Lev1Var1Click 2 2026-12-01T18:06:30Z 2026-12-02T19:41:03Z; echo ,
        found Button1Lev1Var2Click 1 2026-12-01T18:04:52Z 2026-12-01T18:04:52Z; echo ,
        found Button2Lev0SitClick 1 2026-12-01T18:11:17Z 2026-12-01T18:11:17Z; echo ,
        found Button2Lev2Var2Click 1 2026-12-02T19:30:45Z 2026-12-02T19:30:45Z; echo ,
        found Button3Var4Click 4 2026-12-02T19:35:02Z 2026-12-05T21:00:12Z; echo ,
        found Button41Lev3Var2Click 1 2026-12-03T20:20:33Z 2026-12-03T20:20:33Z; echo ,
        found Button41Lev5Var6Click 1 2026-12-05T21:12:49Z 2026-12-05T21:12:49Z; echo ,
        found Button5Var2Click:bread 1 2026-12-05T21:30:06Z 2026-12-05T21:30:06Z
        echo '}}'
    } >"$XDG_DATA_HOME/kvarbelo/endings.json"
fi

# Waits for a window with the given title; it is then $window.
await() {
    for _ in $(seq 50); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) && break
        sleep 0.1
    done
    sleep 0.5
}

language=ru title='Кварбело' picture=docs/screenshot.png
[[ $shot == english ]] && language=en title='Kvarbelo' picture=docs/screenshot-en.png
"${KVARBELO_BUILD_DIR:-build}/kvarbelo" --lang $language &
game=$!
await "$title"
if [[ $shot == window || $shot == english ]]; then
    # "1961 год н.э." ("1961 AD"), the fourth answer, at client 8,368.
    xdotool mousemove --window "$window" 340 380 click 1
    xdotool mousemove 0 0
    sleep 0.5
    import -frame -window "$window" $picture
    echo "$picture: $(identify -format '%wx%h' $picture)"
    exit
fi
if [[ $shot == endings ]]; then
    xdotool key --window "$window" ctrl+h
    await 'Концовки'
    import -frame -window "$window" docs/endings.png
    echo "docs/endings.png: $(identify -format '%wx%h' docs/endings.png)"
    exit
fi

# Five plays, by the digit keys (the n-th option in reading order): the full win and
# THE END; a wrong answer and THE END; the monster's ending and THE END; into the
# darkness without the bread, to the monster, and THE END by way of the monster's
# ending; and at last into the hall of devils, where the map then opens.
for play in 452213121 11 45241 4431221 45221; do
    xdotool key --delay 150 $(echo "$play" | sed 's/./& /g')
done
xdotool key ctrl+m
for _ in $(seq 50); do
    map=$(xdotool search --onlyvisible --name 'Карта' 2>/dev/null | tail -1) && break
    sleep 0.1
done
xdotool windowsize "$map" 1100 640
sleep 0.5
import -frame -window "$map" docs/map.png
echo "docs/map.png: $(identify -format '%wx%h' docs/map.png)"
