#!/usr/bin/env bash
# usage: cmake/debian/unown_dirs.sh DEB DIR...
#
# Rewrites DEB's data archive without the entries
# DIR (tar names such as ./opt/), everything else as it was: same order,
# modes and times, owned by root. dpkg then neither lists nor removes DIR.
. "$(dirname "$0")/../../script/usage.sh"
set -euo pipefail
deb=$(realpath "$1"); shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ar x "$deb"
members=$(ar t "$deb")
data=$(printf '%s\n' $members | grep '^data\.tar')
mkdir root
tar -xpf "$data" -C root
tar -tf "$data" >all
drop=()
for d in "$@"; do drop+=(-e "$d"); done
grep -vxF "${drop[@]}" all >kept || true
case $data in
data.tar.gz) compress=(gzip -9n) ;;
data.tar.xz) compress=(xz -6) ;;
data.tar.zst) compress=(zstd -q -19) ;;
data.tar) compress=(cat) ;;
*) echo "unown_dirs: unknown data member $data" >&2; exit 1 ;;
esac
tar -C root -c --no-recursion --owner=0 --group=0 --numeric-owner --format=gnu -T kept | "${compress[@]}" >"$data.new"
mv "$data.new" "$data"
rm -f "$deb"
# shellcheck disable=SC2086
ar rc "$deb" $members
