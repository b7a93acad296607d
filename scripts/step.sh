# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Sourced by kvarbelo.sh and scripts/deps.sh: what apt or the compiler says goes to a log,
# which is printed whole when the command fails, and the script ends there.
#   quietly LOG COMMAND...     says nothing unless COMMAND fails
#   step LOG WHAT COMMAND...   one line, "building (log: build/build.log)... done"
quietly() {
    local log=$1
    shift
    mkdir -p "$(dirname "$log")"
    "$@" >>"$log" 2>&1 </dev/null && return 0
    echo >&2
    cat "$log" >&2
    echo "failed: $*; the log above is $log" >&2
    exit 1
}

step() {
    local log=$1 what=$2
    shift 2
    printf '%s (log: %s)... ' "$what" "$log" >&2
    quietly "$log" "$@"
    echo done >&2
}
