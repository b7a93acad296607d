#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Runs a command with KVARBELO_SMALL_DISK naming an empty 64 KiB tmpfs of its own, mounted in
# a mount namespace of its own (as root, or as a user through a user namespace), so that a
# test can fill a disk for real. Where no namespace can be made, the test is skipped (77).
#   tests/small-disk.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if [[ -z ${KVARBELO_SMALL_DISK:-} ]]; then
    as=(--mount)
    [[ $(id -u) -eq 0 ]] || as=(--user --map-root-user --mount)
    if ! unshare "${as[@]}" true 2>/dev/null; then
        echo "$0: no mount namespace can be made here; skipped" >&2
        exit 77
    fi
    KVARBELO_SMALL_DISK=$(mktemp -d)
    export KVARBELO_SMALL_DISK
    trap 'rmdir "$KVARBELO_SMALL_DISK"' EXIT
    status=0
    unshare "${as[@]}" "$0" "$@" || status=$?
    exit $status
fi

mount -t tmpfs -o size=64k kvarbelo-small-disk "$KVARBELO_SMALL_DISK"
"$@"
