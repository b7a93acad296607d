#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Extracts every text the game shows from its sources into the translation files:
#   translations/kvarbelo_en.ts   the English edition
#   translations/kvarbelo_ru.ts   only the Russian plural forms (Russian is the source language)
# With --check, writes into copies and fails, naming the file, where a committed one is stale.
#   scripts/lupdate.sh [--check] [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi
lupdate=${1:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
sources=(app story companion)
# No line numbers: a file changes only when a text does.
options=(-silent -no-obsolete -locations none -extensions cpp,h -source-language ru)

out=translations
if $check; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    cp translations/*.ts "$out/"
fi
"$lupdate" "${options[@]}" -target-language en "${sources[@]}" -ts "$out/kvarbelo_en.ts"
"$lupdate" "${options[@]}" -target-language ru -pluralonly "${sources[@]}" -ts "$out/kvarbelo_ru.ts"

if $check; then
    stale=0
    for ts in kvarbelo_en.ts kvarbelo_ru.ts; do
        if ! diff -u "translations/$ts" "$out/$ts"; then
            echo "translations/$ts is stale against the sources: run scripts/lupdate.sh" >&2
            stale=1
        fi
    done
    exit $stale
fi
