#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# What scripts/deps.sh says to a user who is not root, and the package it installs through:
# with no sudo, with a mistyped password, with a refusal, and with sudo that lets it install.
# id, sudo, dpkg-query and apt-get are stand-ins on PATH; nothing is installed.
#   tests/deps-lines.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The tools deps.sh uses, and no sudo among them unless a case puts its own.
mkdir -p "$scratch/tools"
for tool in bash env cat cp chmod date dirname grep head mkdir mktemp paste printf readlink realpath rm \
    sed sort tail tee touch tr dpkg-deb tar xz gzip zstd find; do
    found=$(command -v "$tool") || continue
    ln -s "$found" "$scratch/tools/$tool"
done

# A user, uid 1000; a Debian where g++ alone is installed until apt-get installs the rest, and
# kvarbelo-build-deps as FAKE_META says ("VERSION|DEPENDS", or nothing).
mkdir -p "$scratch/fake"
cat >"$scratch/fake/id" <<'EOF'
#!/bin/bash
echo 1000
EOF
cat >"$scratch/fake/dpkg-query" <<'EOF'
#!/bin/bash
format=${2#-f=}
package=$3
if [[ $package == kvarbelo-build-deps && -n ${FAKE_META:-} ]]; then
    case $format in
        '${Status}') printf 'install ok installed' ;;
        '${Version}') printf '%s' "${FAKE_META%%|*}" ;;
        '${Depends}') printf '%s' "${FAKE_META#*|}" ;;
    esac
elif [[ $package == g++ || -e $FAKE_APT_CALLS.installed ]]; then
    printf 'install ok installed'
else
    exit 1
fi
EOF
# apt-get notes how it was called; the simulation installs two packages and the one made here,
# and upgrades one.
cat >"$scratch/fake/apt-get" <<'EOF'
#!/bin/bash
echo "$*" >>"$FAKE_APT_CALLS"
if [[ " $* " == *" -s "* ]]; then
    printf 'Inst cmake (3.25)\nInst make (4.3)\nInst libc6 [2.36-9] (2.36-9+deb12u4)\nInst kvarbelo-build-deps (1 local)\n'
elif [[ " $* " == *" install "* ]]; then
    printf 'Need to get 0 B/186 MB of archives.\nAfter this operation, 803 MB of additional disk space will be used.\n'
    # Its status lines, as apt writes them where APT::Status-Fd says: here its standard error.
    if [[ " $* " == *" APT::Status-Fd=2 "* ]]; then
        printf 'dlstatus:1:0.0000:Retrieving file 1 of 2\ndlstatus:2:55.1:Retrieving file 2 of 2\n' >&2
        printf 'dlstatus:2:100.0000:Retrieving file 2 of 2\npmstatus:dpkg-exec:0.0000:Running dpkg\n' >&2
        printf 'pmstatus:make:40.0000:Installing make (amd64)\nW: a warning of apt'"'"'s\n' >&2
    fi
    [[ -n ${FAKE_INSTALLS_NOTHING:-} ]] || touch "$FAKE_APT_CALLS.installed"
fi
EOF
chmod +x "$scratch/fake"/*

# sudo as each case has it: -v behaves as SUDO_V says, a command after it runs as it is.
sudo_saying() {
    mkdir -p "$scratch/$1"
    cat >"$scratch/$1/sudo" <<EOF
#!/bin/bash
if [[ \$1 == -v ]]; then
    $2
fi
exec "\$@"
EOF
    chmod +x "$scratch/$1/sudo"
}
sudo_saying mistyped 'printf "Sorry, try again.\nSorry, try again.\nsudo: 3 incorrect password attempts\n" >&2; exit 1'
sudo_saying refused 'echo "alice is not in the sudoers file." >&2; exit 1'
sudo_saying lets 'exit 0'

# Runs deps.sh build with sudo from the named folder (none: no sudo); says its status and what it said.
run() {
    local sudo_dir=$1
    rm -rf "$scratch/build" "$scratch/apt-calls" "$scratch/apt-calls.installed"
    touch "$scratch/apt-calls"
    status=0
    said=$(env -i PATH="$scratch/fake${sudo_dir:+:$scratch/$sudo_dir}:$scratch/tools" HOME="$scratch" \
        FAKE_META="${FAKE_META:-}" FAKE_INSTALLS_NOTHING="${FAKE_INSTALLS_NOTHING:-}" FAKE_APT_CALLS="$scratch/apt-calls" KVARBELO_FRONT="./kvarbelo.sh run" \
        KVARBELO_APT_LOG="$scratch/build/apt.log" bash "$source_dir/scripts/deps.sh" build 2>&1) || status=$?
}
deb=$scratch/build/kvarbelo-build-deps.deb
expect_root_lines() {
    local case=$1 reason=$2
    [[ $status == 1 ]] || fail "$case: status $status, not 1"
    [[ $(wc -l <<<"$said") == 3 ]] || fail "$case: not three lines: $said"
    [[ $(sed -n 1p <<<"$said") == "./kvarbelo.sh run: installing from Debian ("*") needs root, and $reason. As root, run:" ]] ||
        fail "$case: the first line: $said"
    # The command alone on its line, as it can be copied into root's shell.
    [[ $(sed -n 2p <<<"$said") == "apt-get update && apt-get install --no-install-recommends $deb" ]] ||
        fail "$case: the command's line: $said"
    [[ $(sed -n 3p <<<"$said") == "Become root with su - "*"then exit and run ./kvarbelo.sh run again." ]] ||
        fail "$case: the line on su: $said"
    [[ ! -s $scratch/apt-calls ]] || fail "$case: apt-get was run: $(cat "$scratch/apt-calls")"
    [[ -s $deb ]] || fail "$case: the package for root's command is not there"
}

run ""
expect_root_lines "no sudo" "this machine has no sudo"

run refused
expect_root_lines "sudo refuses" 'sudo refused ("alice is not in the sudoers file.")'

run mistyped
[[ $status == 1 ]] || fail "mistyped: status $status, not 1"
[[ $said == $'Sorry, try again.\nSorry, try again.\n./kvarbelo.sh run: sudo did not take the password. Run ./kvarbelo.sh run again to type it again.' ]] ||
    fail "mistyped: it said: $said"
[[ ! -s $scratch/apt-calls ]] || fail "mistyped: apt-get was run"

# Installing: through sudo, the one package made here, whose dependencies are what was
# missing and what an earlier run's package had; the removal command comes last.
FAKE_META="2|cmake, graphviz, xvfb" run lets
[[ $status == 0 ]] || fail "installing: status $status: $said"
grep -qx "update" <(sed 's/.* \(update\)$/\1/' "$scratch/apt-calls") || fail "installing: no apt-get update"
grep -q -- "-y -o DPkg::Lock::Timeout=600 -o APT::Status-Fd=2 install --no-install-recommends $deb\$" "$scratch/apt-calls" ||
    fail "installing: apt-get was not asked for the package: $(cat "$scratch/apt-calls")"
[[ $said == *"installing 2 packages from Debian, upgrading 1 (log: $scratch/build/apt.log)... fetching 20% 40% 60% 80%, installing 20% 40%, done"* ]] ||
    fail "installing: the count and the progress: $said"
grep -qx "W: a warning of apt's" "$scratch/build/apt.log" || fail "installing: apt's warning is not in the log"
[[ $said == *"apt fetched 0 B; the packages take 803 MB"* ]] || fail "installing: the sizes: $said"
[[ $(tail -n 1 <<<"$said") == "to remove what it installed: sudo apt-get purge --autoremove kvarbelo-build-deps" ]] ||
    fail "installing: the last line: $said"
control=$(dpkg-deb --field "$deb" Package Version Depends)
expected=$'Package: kvarbelo-build-deps\nVersion: 3\nDepends: cmake, fonts-terminus, graphviz, libxcb1-dev, make, qt6-base-dev, qt6-declarative-dev, qt6-l10n-tools, qt6-qpa-plugins, qt6-speech-dev, qt6-speech-speechd-plugin, qt6-translations-l10n, xvfb'
[[ $control == "$expected" ]] || fail "installing: the package's fields: $control"

# Two runs at once made the same version with other packages, and apt took the other's: the
# packages still missing are told, not left for the build to fail on.
FAKE_INSTALLS_NOTHING=1 run lets
[[ $status == 1 && $(tail -n 1 <<<"$said") == "./kvarbelo.sh run: make is still not installed"* ]] ||
    fail "installing nothing: status $status: $said"

((failures == 0)) || exit 1
echo "deps-lines: every case says what it should"
