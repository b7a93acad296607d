#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Builds the packages twice and checks that the two are the same, byte for byte: each
# build from a copy of the tree in a folder of its own, both fresh, the second on a clock
# three days and fourteen time zones later, with another umask. SOURCE_DATE_EPOCH is the
# last commit's time, as ./kvarbelo.sh takes it; diffoscope names any difference.
#   scripts/reproducible.sh deb       the .deb (./kvarbelo.sh package)
#   scripts/reproducible.sh windows   the Windows zip and installer (./kvarbelo.sh windows)
# Prints the paths of the first build's packages; they stay in build-reproducible/.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
    deb) command=package ;;
    windows) command=windows ;;
    *) echo "usage: $0 deb|windows" >&2; exit 2 ;;
esac

KVARBELO_FRONT="$0 $1" scripts/deps.sh reproducible >&2
# As given (scripts/debian-root.sh gives it to a copy of the tree without git), or the last commit's.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
work=$PWD/build-reproducible/$1
rm -rf "$work"
# The tree as it is now, changes not yet committed included, without the builds.
copy() {
    mkdir -p "$1"
    if [[ -e .git ]]; then
        git ls-files -z | while IFS= read -r -d '' file; do
            [[ -e $file ]] && printf '%s\0' "$file"
        done | tar --null -T - -cf - | tar -C "$1" -xf -
    else
        # A copy that is itself one (scripts/debian-root.sh's): all of it but the builds.
        tar --exclude='./build*' -cf - . | tar -C "$1" -xf -
    fi
}
first=$work/one/kvarbelo
second=$work/the-second-folder/kvarbelo-$1
copy "$first"
copy "$second"

echo "== the first build, in $first" >&2
made=$(env -C "$first" TZ=UTC bash -c "umask 0022 && ./kvarbelo.sh $command")
mapfile -t packages <<<"$made"
echo "== the second build, in $second, on the clock of $(TZ=Pacific/Kiritimati faketime -f +3d date -R)" >&2
# The clock only: the files keep their own times (NO_FAKE_STAT), as on a machine whose clock is later.
made=$(env -C "$second" TZ=Pacific/Kiritimati NO_FAKE_STAT=1 bash -c "umask 0002 && faketime -f +3d ./kvarbelo.sh $command")
mapfile -t again <<<"$made"

status=0
for index in "${!packages[@]}"; do
    one=${packages[index]}
    two=${again[index]:-}
    if [[ -n $two ]] && cmp -s "$one" "$two"; then
        echo "the same: $(basename "$one"), sha256 $(sha256sum "$one" | cut -c1-64)" >&2
    else
        echo "DIFFERENT: $one and ${two:-nothing}" >&2
        [[ -z $two ]] || diffoscope --no-progress "$one" "$two" >&2 || true
        status=1
    fi
done
((${#packages[@]} == ${#again[@]})) || { echo "the builds made different packages" >&2; status=1; }
((status == 0)) && printf '%s\n' "${packages[@]}"
exit $status
