#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# What a new player's first run costs, and that it can be taken back, on a fresh Debian:
#   scripts/debian-root.sh bookworm scripts/first-run.sh    (or trixie)
# Runs as root in a root that debian-root.sh has just made, never on a machine in use: it
# adds users and installs and removes packages. In it:
#   - alice, on a machine without sudo, runs ./kvarbelo.sh run: the lines for root come;
#   - with sudo installed, bob (in the sudo group) mistypes his password three times, and
#     carol (not in sudoers) types hers: each is told why;
#   - root runs the line that alice was given, as it stands; alice's run then builds the game;
#   - bob, with his password, runs ./kvarbelo.sh test, which installs the rest through sudo;
#   - root runs the removal command the runs named: the machine's packages are what they were, but
#     for what apt keeps because a package still installed recommends or suggests it, or because
#     it is protected (the init system).
# It prints the packages, the download and the disk each step took, the size of build/, and
# whatever the test run left in bob's home outside the tree.
# shellcheck disable=SC2016 # the users' commands are expanded in their own shells
set -euo pipefail
[[ $(id -u) -eq 0 && -f /kvarbelo/kvarbelo.sh ]] || { echo "usage: as root in scripts/debian-root.sh's root" >&2; exit 2; }

packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }
# The system's files in MB: the trees, the caches mounted from outside and the homes aside.
disk() {
    du -sxm --exclude=/proc --exclude=/sys --exclude=/dev --exclude=/home --exclude=/kvarbelo \
        --exclude=/var/cache/apt/archives --exclude=/var/lib/apt/lists / | cut -f1
}
# The archives apt fetched for the last install, from its log (all of them, fetched now or cached).
downloaded() { sed -n 's|^Need to get [^/]*/\(.*\) of archives\.$|\1|p; s|^Need to get \([^/]*\) of archives\.$|\1|p' "$1" | tail -n 1; }
say() { printf '\n== %s\n' "$*"; }
# A user's command on a terminal of its own (sudo reads the password there), with what they
# type fed in after a pause each, once the prompt is up.
as_user() {
    local user=$1 command=$2
    shift 2
    {
        local line
        for line in "$@"; do
            sleep 4
            printf '%s\n' "$line"
        done
    } | su - "$user" -c "script -qec 'cd ~/kvarbelo && $command' /dev/null" 2>&1 | tr -d '\r' || true # the command may end before what is typed for it
}

base_packages=$(mktemp)
packages >"$base_packages"
for user in alice bob carol; do
    useradd --create-home --shell /bin/bash "$user"
    cp -a /kvarbelo "/home/$user/kvarbelo"
    chown -R "$user:" "/home/$user/kvarbelo"
done

say "alice, on a machine without sudo: ./kvarbelo.sh run"
output=$(as_user alice './kvarbelo.sh run; echo "status $?"')
echo "$output"
root_line=$(grep '^apt-get update && ' <<<"$output")

say "root installs sudo (for bob and carol; not counted below)"
apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends sudo >/dev/null
packages >"$base_packages"
usermod -aG sudo bob
printf 'bob:bob-password\ncarol:carol-password\n' | chpasswd

say "bob mistypes his password three times: ./kvarbelo.sh run"
as_user bob './kvarbelo.sh run; echo "status $?"' wrong wrong wrong
say "carol, whom sudo does not know, types hers: ./kvarbelo.sh run"
as_user carol './kvarbelo.sh run; echo "status $?"' carol-password

say "root runs alice's line as it stands: $root_line"
before_disk=$(disk)
before_count=$(packages | wc -l)
(cd /root && DEBIAN_FRONTEND=noninteractive bash -c "$root_line" < <(yes)) >/tmp/root-line.log 2>&1 || { cat /tmp/root-line.log; exit 1; }
echo "status 0; $(($(packages | wc -l) - before_count)) packages installed, $(downloaded /tmp/root-line.log) downloaded," \
    "$(($(disk) - before_disk)) MB more on disk"

say "alice: ./kvarbelo.sh run (no display here: the game says so and ends)"
start=$SECONDS
as_user alice './kvarbelo.sh run; echo "status $?"'
echo "in $((SECONDS - start)) s; build/ takes $(du -sm /home/alice/kvarbelo/build | cut -f1) MB"

say "bob, with his password: ./kvarbelo.sh test"
before_disk=$(disk)
before_count=$(packages | wc -l)
touch /tmp/before-test
start=$SECONDS
as_user bob './kvarbelo.sh test 2>&1 | grep -v "^ *Start \|Test *#\|^$"; echo "status ${PIPESTATUS[0]}"' bob-password
echo "in $((SECONDS - start)) s; $(($(packages | wc -l) - before_count)) packages installed," \
    "$(downloaded /home/bob/kvarbelo/build/apt.log) downloaded, $(($(disk) - before_disk)) MB more on disk;" \
    "build/ takes $(du -sm /home/bob/kvarbelo/build | cut -f1) MB"
echo "left in bob's home outside the tree:"
find /home/bob -path /home/bob/kvarbelo -prune -o -newer /tmp/before-test -print | sed 's/^/  /'

say "what kvarbelo-build-deps depends on"
dpkg-query -W -f='${Version}: ${Depends}\n' kvarbelo-build-deps

say "root: apt-get purge --autoremove kvarbelo-build-deps"
DEBIAN_FRONTEND=noninteractive apt-get purge --autoremove -y -q kvarbelo-build-deps >/tmp/removal.log 2>&1 ||
    { cat /tmp/removal.log; exit 1; }
grep '^[0-9]* upgraded' /tmp/removal.log
left=$(comm -23 <(packages) "$base_packages")
if [[ -z $left ]]; then
    echo "the machine's packages are what they were before the first run"
else
    # apt keeps an automatically installed package that one still installed recommends or suggests,
    # and a protected one (Debian 13's systemd-sysv, the init system) with what it needs: in a
    # minimal root, what a usual Debian has installed already. Nothing else may be left.
    kept=$(apt-get -s -o APT::AutoRemove::RecommendsImportant=false -o APT::AutoRemove::SuggestsImportant=false \
        autoremove | sed -n 's/^Remv \([^ ]*\) .*/\1/p')
    protected=$(xargs dpkg-query -W -f='${Package} ${Protected}\n' <<<"$left" | awk '$2 == "yes" { print $1 }')
    if [[ -n $protected ]]; then
        # shellcheck disable=SC2086 # one name a word
        kept+=$'\n'$(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances $protected | grep -v '^ ')
    fi
    # apt also keeps every installed alternative of a dependency: a package the system had before
    # depends on it so (Debian 13's apt on adduser, "base-passwd | adduser", adduser brought in
    # for dbus).
    alternatives=
    for package in $(comm -23 <(echo "$left") <(sort -u <<<"$kept")); do
        if apt-cache rdepends --installed --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
            --no-enhances "$package" | tail -n +3 | tr -d ' |' | sort -u | comm -23 - <(echo "$left") | grep -q .; then
            alternatives+="${alternatives:+ }$package"
            kept+=$'\n'$package
        fi
    done
    size=$(xargs dpkg-query -W -f='${Installed-Size}\n' <<<"$left" | awk '{ kib += $1 } END { printf "%.0f", kib / 1024 }')
    echo "left, as apt keeps what an installed package recommends or suggests${protected:+, and the protected $(paste -sd ' ' <<<"$protected") with what it needs}${alternatives:+, and $alternatives, on which a package the system had depends as an alternative}" \
        "($(wc -l <<<"$left") packages, $size MB):"
    echo "$left" | paste -sd ' ' | fold -s -w 100 | sed 's/^/  /'
    other=$(comm -23 <(echo "$left") <(sort -u <<<"$kept"))
    if [[ -n $other ]]; then
        echo "left for another reason: $(paste -sd ' ' <<<"$other")" >&2
        exit 1
    fi
fi
