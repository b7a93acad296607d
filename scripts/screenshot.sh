#!/usr/bin/env bash
# Takes docs/screenshot.png: the real window, under Xvfb with a window manager,
# after the right answer to the opening question. With "map", takes docs/map.png
# instead: the map window after a few plays, in a record of its own.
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
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
"${KVARBELO_BUILD_DIR:-build}/kvarbelo" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name 'Кварбело' 2>/dev/null | tail -1) && break
    sleep 0.1
done
sleep 0.5
if [[ $shot == window ]]; then
    # "1961 год н.э.", the fourth answer, at client 8,368.
    xdotool mousemove --window "$window" 340 380 click 1
    xdotool mousemove 0 0
    sleep 0.5
    import -frame -window "$window" docs/screenshot.png
    echo "docs/screenshot.png: $(identify -format '%wx%h' docs/screenshot.png)"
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
