#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Runs a command with the Orca screen reader listening, in a desktop of its own
# (tests/atspi-session.sh: an X server on a free display, a private session bus and
# accessibility bus), a window manager, and a speech-dispatcher of its own whose
# one voice makes no sound: it writes each message it is given, with the language
# and voice it was set to, one line "LANGUAGE<tab>VOICE<tab>TEXT" in
# $KVARBELO_SPEECH_LOG. Orca's debug log is $KVARBELO_ORCA_LOG. Nothing is read from
# or written to the player's own settings: the home, configuration and runtime
# folders are scratch ones, removed afterwards.
#   tests/orca-session.sh LANGUAGE COMMAND [ARGUMENTS...]
# LANGUAGE (ru or en) is the desktop's, which Orca speaks in. The command starts once
# Orca is listening; its exit status is the script's.
set -euo pipefail

if [[ -z ${KVARBELO_IN_SESSION:-} ]]; then
    exec "$(dirname "$0")/atspi-session.sh" "$0" "$@"
fi
language=${1:?usage: $0 ru|en COMMAND...}
shift
case "$language" in
    ru) locale=ru_RU.UTF-8 ;;
    en) locale=en_US.UTF-8 ;;
    *) echo "$0: language ru or en, not '$language'" >&2; exit 2 ;;
esac
for program in orca speech-dispatcher openbox; do
    command -v "$program" >/dev/null || { echo "$0: needs $program (scripts/deps.sh test)" >&2; exit 1; }
done

# Orca starts only where no other Orca of this user runs (the player's own, another test's).
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "$0: skipped: another Orca of this user is running" >&2
    exit 77
fi

scratch=$(mktemp -d)
pids=()
cleanup() {
    local pid running
    kill "${pids[@]}" 2>/dev/null || true
    # Orca 48 may not end on the signal: what still runs after five seconds is killed.
    for _ in $(seq 50); do
        running=0
        for pid in "${pids[@]}"; do
            [[ $(ps -o stat= -p "$pid" 2>/dev/null) == [^Z]* ]] && running=1
        done
        ((running)) || break
        sleep 0.1
    done
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/home" "$scratch/run" "$scratch/speech/modules" "$scratch/speech-logs"
chmod 700 "$scratch/run"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/home/.config \
    XDG_CACHE_HOME=$scratch/home/.cache
export KVARBELO_SPEECH_LOG=${KVARBELO_SPEECH_LOG:-$scratch/speech.log}
export KVARBELO_ORCA_LOG=${KVARBELO_ORCA_LOG:-$scratch/orca.log}
: >"$KVARBELO_SPEECH_LOG"

# speech-dispatcher opens the sound device for every module, even one that plays
# nothing itself; ALSA's null device is there on any machine with libasound, which
# speech-dispatcher needs anyway (a fresh machine has no sound server to open).
cat >"$scratch/speech/speechd.conf" <<EOF
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
LanguageDefaultModule "ru" "log"
LanguageDefaultModule "en" "log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
# The generic module runs this for every message, with the text quoted for the shell;
# one message is one line, however long, its line breaks as spaces.
cat >"$scratch/speech/modules/log.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\t%s\\\\t%s' \\'\$LANGUAGE\\' \\'\$VOICE\\' \\'\$DATA\\' | tr '\\\\n' ' ' >>'$KVARBELO_SPEECH_LOG'; echo >>'$KVARBELO_SPEECH_LOG'"
GenericMaxChunkLength 1000000
GenericDelimiters ""
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ru" "MALE1" "ru"
EOF
# Orca takes its speech's language from its locale, which must exist: where the system
# has not generated it, it is made here, from Debian's locales package.
if ! locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf8}"; then
    mkdir -p "$scratch/locales"
    localedef -i "${locale%.UTF-8}" -f UTF-8 "$scratch/locales/$locale"
    export LOCPATH=$scratch/locales
fi

socket=$scratch/run/speechd.sock
export SPEECHD_ADDRESS=unix_socket:$socket
speech-dispatcher -s -C "$scratch/speech" -c unix_socket -S "$socket" -t 0 -L "$scratch/speech-logs" \
    >"$scratch/speech-dispatcher.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [[ -S $socket ]] && break
    sleep 0.1
done
[[ -S $socket ]] || { echo "$0: speech-dispatcher did not start" >&2; cat "$scratch/speech-dispatcher.log" >&2; exit 1; }

openbox >/dev/null 2>&1 &
pids+=($!)
# Never --replace: it kills every Orca of this user, the player's own and another test's.
LANG=$locale LANGUAGE=$language orca --debug-file="$KVARBELO_ORCA_LOG" >"$scratch/orca.out" 2>&1 &
pids+=($!)
# Orca is listening once it has said that the screen reader is on (on a loaded machine, a
# minute may go by).
for _ in $(seq 900); do
    [[ -s $KVARBELO_SPEECH_LOG ]] && break
    sleep 0.1
done
[[ -s $KVARBELO_SPEECH_LOG ]] || { echo "$0: Orca did not start" >&2; cat "$scratch/orca.out" >&2; exit 1; }

status=0
LANG=$locale LANGUAGE=$language "$@" || status=$?
exit "$status"
