#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# The Windows installer as a player meets it, under Wine, once for a Russian user and once
# for an English one: installs silently into a Wine prefix of the user's own (the installer
# takes that user's language), checks the files and the Start-menu entry in that language,
# starts the installed game with Windows' own platform under Xvfb, finds its window by the
# title in that language, answers the first question, keeps a screenshot and compares its
# passage with the Linux one of the same edition, closes the window (the program must end
# with status 0, its voice having found what Wine's speech offers), starts it again and types Ctrl+Q in the question the endings book asks (it
# must end so too), uninstalls silently and checks that nothing is left.
#   scripts/windows-smoke.sh <kvarbelo-...-win64-setup.exe> [screenshot.png]
# The screenshot is the Russian one; the English one is kept beside it as ...-en.png.
set -euo pipefail
cd "$(dirname "$0")/.."

installer=$(realpath "$1")
shot=${2:-$(dirname "$installer")/kvarbelo-wine.png}

fail() {
    echo "windows-smoke: $*" >&2
    exit 1
}

if [[ ${KVARBELO_SMOKE_INSIDE:-} != 1 ]]; then
    scripts/deps.sh windows-test
    KVARBELO_SMOKE_INSIDE=1 exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$installer" "$shot"
fi

work=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# Under set -e a command that fails here would end the script with status 1 after all went
# well: wineserver --kill fails where play() has already stopped the server.
cleanup() {
    for prefix in "$work"/wine-*; do
        if [[ -d $prefix ]]; then WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true; fi
    done
    if [[ -n ${openbox:-} ]]; then kill "$openbox" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
# Wine reads no QT_ variable, but say so: the game runs on the Windows platform.
unset QT_QPA_PLATFORM
# Wine takes the user's language from the Unix locale, which it can only read where the C
# library has it: the two locales are made here, from the locales package's sources, and
# found through LOCPATH (the machine's own locales are left alone).
export LOCPATH=$work/locales
mkdir -p "$LOCPATH"
for locale in ru_RU en_US; do
    localedef -i $locale -f UTF-8 "$LOCPATH/$locale.UTF-8" || fail "localedef could not make $locale.UTF-8"
done
unset LANGUAGE

openbox >/dev/null 2>&1 &
openbox=$!

# The id of the visible window whose name matches NAME, once there is one; none if the game
# ends first or a minute goes by.
#   find_window NAME GAME-PID
find_window() {
    local window=
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && break
        kill -0 "$2" 2>/dev/null || break
        sleep 0.1
    done
    echo "$window"
}

# Waits for the game to end, half a minute at most; fails, with its log, unless it ends with status 0.
#   ends_with_0 GAME-PID LOG WHAT
ends_with_0() {
    local status=0
    for _ in $(seq 300); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "the game did not end when $3"
    wait "$1" || status=$?
    [[ $status -eq 0 ]] || { cat "$2" >&2; fail "the game ended with status $status when $3"; }
}

# play LOCALE TITLE BOOK-TITLE LINUX-SCREENSHOT SCREENSHOT: one user, from installing to uninstalling.
play() {
    local locale=$1 title=$2 book_title=$3 linux_shot=$4 shot=$5
    # The user's locale for Wine, and a UTF-8 one for xdotool, which matches the title in it.
    export WINEPREFIX=$work/wine-$locale LC_ALL=$locale LANG=$locale
    echo "== $installer, for a user in $locale"
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    local language
    language=$(wine reg query 'HKCU\Control Panel\International' /v LocaleName 2>/dev/null | tr -d '\r' | awk '/LocaleName/ {print $3}')
    local tag=${locale%%.*}
    [[ $language == "${tag/_/-}" ]] || fail "Wine's user is in '$language', not ${tag/_/-}"

    wine "$installer" /S >/dev/null 2>&1 || fail "the installer failed"
    wineserver --wait
    local drive=$WINEPREFIX/drive_c
    local home=$drive/Program\ Files/Kvarbelo
    local menu=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/$title
    local expected=(kvarbelo.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll Qt6Multimedia.dll
        Qt6TextToSpeech.dll platforms/qwindows.dll styles/qmodernwindowsstyle.dll texttospeech/qtexttospeech_sapi.dll
        libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll Uninstall.exe)
    for file in "${expected[@]}"; do
        [[ -f $home/$file ]] || fail "not installed: $home/$file"
    done
    # The Start-menu folder and entry are named in the user's language.
    [[ -f $menu/$title.lnk ]] || fail "no Start-menu entry $menu/$title.lnk: $(cd "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" && find . -name '*.lnk' | tr '\n' ' ')"
    # What Windows shows of the program: no console (the GUI subsystem), and its icon,
    # version information and manifest (resource types 14, 16 and 24).
    local exe=$home/kvarbelo.exe headers resources type
    headers=$(x86_64-w64-mingw32-objdump -p "$exe")
    grep -q '^Subsystem.*Windows GUI' <<<"$headers" || fail "kvarbelo.exe is not a GUI program"
    resources=$(wrestool --list "$exe")
    for type in 14 16 24; do
        grep -q -- "--type=$type " <<<"$resources" || fail "kvarbelo.exe has no resource of type $type: $resources"
    done
    local uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvarbelo'
    wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "no uninstall entry $uninstall_key"
    echo "   installed: $(cd "$home" && find . -type f | wc -l) files, $(du -sh "$home" | cut -f1), Start-menu entry \"$title\", uninstaller"

    local log=$work/game-$locale.log window game
    # What the game asks of Windows' speech (SAPI) is in the log.
    WINEDEBUG=-all,trace+sapi,fixme+sapi wine "C:\\Program Files\\Kvarbelo\\kvarbelo.exe" >"$log" 2>&1 &
    game=$!
    window=$(find_window "^$title\$" "$game")
    [[ -n $window ]] || { cat "$log" >&2; fail "no window named $title"; }
    sleep 1
    # The fourth answer to the first question, at client 8,368, as in the Linux screenshot.
    xdotool mousemove --window "$window" 340 380 click 1
    xdotool mousemove 0 0
    sleep 1
    import -frame -window "$window" "$shot"
    echo "   window \"$title\" shown; screenshot $shot ($(identify -format '%wx%h' "$shot"))"
    # The passage as on Linux: the pane's inside against the README's Linux screenshot of the
    # same scene. The letters are the same bitmaps, antialiased a little differently (0.5 % of
    # the pixels); one word moved to the next line makes 1.6 %, another font 10 %.
    local pane=648x210+16+34 differ
    convert "$linux_shot" -crop $pane +repage "$work/linux-pane.png"
    convert "$shot" -crop $pane +repage "$work/wine-pane.png"
    differ=$(compare -fuzz 40% -metric AE "$work/linux-pane.png" "$work/wine-pane.png" null: 2>&1) || true
    [[ $differ =~ ^[0-9]+$ ]] || fail "could not compare the pane with $linux_shot: $differ"
    ((differ * 100 <= 648 * 210)) || fail "the passage differs from Linux's ($linux_shot) in $differ pixels"
    echo "   the passage as on Linux: $differ of $((648 * 210)) pixels differ from $linux_shot"

    # Closed as the title bar's close button does: the window manager asks the window.
    xdotool windowactivate --sync "$window" key alt+F4
    ends_with_0 "$game" "$log" "its window was closed"
    echo "   closed; the game ended with status 0"
    # The game's voice, on for want of a screen reader, went to Windows' speech for the opening
    # passage and the focused option. Wine 10 as Debian builds it has a voice, "Wine Default
    # Voice", without an engine behind it (no espeak-ng): Wine takes each text and says nothing.
    # It answers the voice's attributes with a stub that always fails, on which Qt TextToSpeech
    # asked again for ever until scripts/build-qt-windows.sh mended it: a few asks, not thousands.
    local speaks asks
    speaks=$(grep -c 'trace:sapi:spvoice_Speak ' "$log") || true
    asks=$(grep -c 'fixme:sapi:data_key_EnumValues' "$log") || true
    ((speaks >= 2)) || { grep sapi "$log" | tail -n 20 >&2; fail "the game's voice asked Windows' speech to speak $speaks times, not for the passage and the option"; }
    ((asks < 100)) || fail "Qt TextToSpeech asked Wine for a voice's attributes $asks times"
    echo "   the game's voice: $speaks asks to Windows' speech to speak (Wine's has no engine: nothing heard)"

    # Ctrl+Q from a dialog's own question, two event loops deep: the book (Ctrl+H) lists the
    # ending just reached, Tab goes to its button that forgets them, and Space asks first.
    wine "C:\\Program Files\\Kvarbelo\\kvarbelo.exe" >"$log" 2>&1 &
    game=$!
    window=$(find_window "^$title\$" "$game")
    [[ -n $window ]] || { cat "$log" >&2; fail "no window named $title, started again"; }
    xdotool windowactivate --sync "$window" key ctrl+h
    local book="^$book_title - $title\$" book_window question=
    book_window=$(find_window "$book" "$game")
    [[ -n $book_window ]] || fail "Ctrl+H showed no window named ${book_title} - $title"
    # Each new window is activated before it is typed in, as a player's click does: Wine 10
    # hands a window that has just come up the keyboard only then.
    xdotool windowactivate --sync "$book_window" key Tab
    sleep 0.5
    xdotool windowactivate --sync "$book_window" key space
    for _ in $(seq 100); do
        question=$(xdotool search --onlyvisible --name "$book" 2>/dev/null | grep -vx "$book_window" | tail -n 1) && break
        sleep 0.1
    done
    [[ -n $question ]] || fail "the book asked no question"
    xdotool windowactivate --sync "$question" key ctrl+q
    ends_with_0 "$game" "$log" "Ctrl+Q was typed in the book's question"
    echo "   Ctrl+Q in the book's question: the game ended with status 0"

    wine "C:\\Program Files\\Kvarbelo\\Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
    # The uninstaller runs on from a copy of itself: wait for it.
    wineserver --wait
    [[ ! -e $home ]] || fail "left after uninstalling: $(cd "$home" && find . | tr '\n' ' ')"
    [[ ! -e $menu ]] || fail "the Start-menu folder is left: $menu"
    if wine reg query "$uninstall_key" >/dev/null 2>&1; then
        fail "the uninstall entry is left"
    fi
    echo "   uninstalled: nothing left"
    wineserver --kill
}

play ru_RU.UTF-8 Кварбело Концовки docs/screenshot.png "$shot"
play en_US.UTF-8 Kvarbelo Endings docs/screenshot-en.png "${shot%.png}-en.png"
echo "windows-smoke: all good"
