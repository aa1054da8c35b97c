#!/usr/bin/env bash
# clean_root_test.sh CPACK BUILD_DIR SOURCE_DIR SANITIZE
#
# What a fleet does, in a clean Debian root (mmdebstrap, the host's own
# release and mirror): adds the project's signed apt repository with its key,
# installs the packages by name with apt-get, runs the till scripted there,
# upgrades from an earlier version's packages (this build with a lower
# version and the development files still in pkg-mox04526, as releases before
# 6.25.11.0 shipped them) and purges, leaving the root as it was. Then
# piuparts, where it is installed, on each package a till installs.
#
# The root with the packages' dependencies (less the fonts, which the module's
# package must bring) is kept in MOX_CLEAN_ROOT_CACHE (default
# /var/cache/pkg-mox04526-tests), so a later run on the same machine starts
# from it; a fresh machine makes it first. Skipped (77) without root,
# mmdebstrap, reprepro or gpg, on a host that is not Debian, where the mirror
# cannot be reached, and in sanitizer builds (not shipped).
set -euo pipefail
cpack=$1 build=$(realpath "$2") source=$(realpath "$3") sanitize=$4
card=6298970123456784
old_version=6.25.10.0

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

[ "$sanitize" = 1 ] && skip "sanitizer builds are not packaged"
[ "$(id -u)" = 0 ] || skip "a clean root needs root (chroot)"
for tool in mmdebstrap reprepro gpg; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
codename=$(. /etc/os-release && [ "${ID:-}" = debian ] && echo "${VERSION_CODENAME:-}") || true
[ -n "$codename" ] || skip "the host is not Debian: no release to make a root of"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-clean-root.XXXXXX")
root=$tmp/root
cleanup() {
  for m in "$root/srv/pkg-mox04526" "$root/dev" "$root/proc"; do
    [ -n "$root" ] || break
    mountpoint -q "$m" 2>/dev/null && umount -l "$m"
  done
  rm -rf "$tmp"
}
trap cleanup EXIT

step "packages: $old_version (earlier layout) and this build's"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/new" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "cpack"; }
MOX_DEB_VERSION=$old_version MOX_DEB_LAYOUT=combined \
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/old" >"$tmp/cpack-old.log" 2>&1 ||
  { cat "$tmp/cpack-old.log" >&2; fail "cpack of the earlier version"; }
new_version=$(dpkg-deb -f "$tmp"/new/pkg-mox04526_*.deb Version)
# What the fleet's tills get: the module and the till with the stand-ins.
new_debs=("$tmp"/new/pkg-mox04526_*.deb "$tmp"/new/pkg-mox04526-till_*.deb)
old_debs=("$tmp"/old/pkg-mox04526_*.deb "$tmp"/old/pkg-mox04526-till_*.deb)

# The dependencies that are other software's, less the fonts.
mapfile -t deps < <(for deb in "${new_debs[@]}"; do dpkg-deb -f "$deb" Depends; done | tr ',' '\n' |
  awk '{print $1}' | grep -v -e '^pkg-mox04526' -e '^fonts-liberation2$' -e '^$' | sort -u)
# shellcheck source=tests/install/clean_root_base.sh
source "$(dirname "$0")/clean_root_base.sh"
clean_root "$root" "" "${deps[@]}"

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
apt() { in_root apt-get -q -y -o APT::Color=0 "$@" >>"$tmp/apt.log" 2>&1 || { tail -30 "$tmp/apt.log" >&2; fail "apt-get $*"; }; }
version_of() { in_root dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }
# Every path of the root but the package manager's own records, caches and logs.
snapshot() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./srv -o -path ./var/cache \
    -o -path ./var/log -o -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./run \) -prune -o -print | sort)
}
run_till() {  # EXPECTED: a scripted capture in the root prints it, and Qt says nothing
  # A plain root shell has no runtime folder: the till makes its own.
  in_root sh -c 'QT_QPA_PLATFORM=offscreen /opt/pkg_mox04526/bin/till --keys "$0{Enter}"' \
    "$card" >"$tmp/till.out" 2>"$tmp/till.err" || { cat "$tmp/till.out" "$tmp/till.err" >&2; fail "the till did not run"; }
  [ "$(cat "$tmp/till.out")" = "$1" ] || { cat "$tmp/till.out" "$tmp/till.err" >&2; fail "the till printed the wrong result"; }
  [ ! -s "$tmp/till.err" ] || { cat "$tmp/till.err" >&2; fail "the till wrote to stderr"; }
  echo "till: $(cat "$tmp/till.out")"
}

# The base packages stay when the module's dependencies are removed again.
in_root apt-mark manual "${deps[@]}" >/dev/null
[ -d "$root/opt" ] || fail "the clean root has no /opt"
[ -z "$(version_of fonts-liberation2)" ] || fail "the clean root already has fonts-liberation2"
snapshot >"$tmp/before"
installed() { in_root dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' | sort; }
installed >"$tmp/packages-before"

step "the fleet's repository with $old_version, added to the root with its key"
"$source/script/apt-repository" "$tmp/repo" "${old_debs[@]}" >/dev/null
mkdir -p "$root/srv/pkg-mox04526"
mount --bind "$tmp/repo" "$root/srv/pkg-mox04526"
cat >"$root/etc/apt/sources.list.d/pkg-mox04526.sources" <<SOURCES
Types: deb
URIs: file:/srv/pkg-mox04526
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/pkg-mox04526.gpg
SOURCES
# Without its key the repository is refused: the signature is what apt trusts.
if in_root apt-get -q -o APT::Color=0 update >"$tmp/apt-nokey.log" 2>&1 &&
    ! grep -q 'NO_PUBKEY\|not signed' "$tmp/apt-nokey.log"; then
  cat "$tmp/apt-nokey.log" >&2
  fail "apt took the repository without its key"
fi
install -m 644 "$tmp/repo/pkg-mox04526.gpg" "$root/usr/share/keyrings/pkg-mox04526.gpg"
apt update
grep -qi 'NO_PUBKEY\|not signed\|insecure' "$tmp/apt.log" && { cat "$tmp/apt.log" >&2; fail "apt did not trust the repository"; }

step "apt-get install pkg-mox04526 pkg-mox04526-till"
apt install pkg-mox04526
[ "$(version_of pkg-mox04526)" = "$old_version" ] || fail "pkg-mox04526 $old_version was not installed"
[ -n "$(version_of fonts-liberation2)" ] || fail "pkg-mox04526 did not bring fonts-liberation2"
[ -f "$root/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf" ] || fail "no Liberation Sans"
[ -n "$(version_of qt6-wayland)" ] || fail "apt did not install the recommended qt6-wayland"
apt install pkg-mox04526-till
run_till "$card"

step "upgrade to $new_version from the same repository"
"$source/script/apt-repository" "$tmp/repo" "${new_debs[@]}" >/dev/null
apt update
apt upgrade
for p in pkg-mox04526 pkg-mox04526-till; do
  [ "$(version_of "$p")" = "$new_version" ] || fail "$p is $(version_of "$p") after the upgrade"
done
[ ! -e "$root/opt/pkg_mox04526/include/pkg_mox04526/rtl" ] || fail "the upgrade left the development files of $old_version"
run_till "$card"

step "purge"
apt purge --autoremove pkg-mox04526 pkg-mox04526-till
rm "$root/etc/apt/sources.list.d/pkg-mox04526.sources" "$root/usr/share/keyrings/pkg-mox04526.gpg"
# apt keeps a dependency that also satisfies another installed package's
# alternatives (fontconfig-config takes any of several fonts); any other
# package left over is a fault. Those kept are purged for the comparison.
kept=$(comm -13 "$tmp/packages-before" <(installed))
for p in $kept; do
  users=$(in_root apt-cache rdepends --installed "$p" | tail -n +3 | tr -d ' |' | grep -v '^pkg-mox04526' || true)
  [ -n "$users" ] || fail "the purge left $p installed, and nothing else needs it"
  echo "apt keeps $p for $(echo $users); purged here"
done
[ -z "$kept" ] || apt purge $kept
[ -d "$root/opt" ] || fail "the purge removed /opt"
[ -z "$(ls -A "$root/opt")" ] || fail "the purge left $(ls -A "$root/opt") in /opt"
snapshot >"$tmp/after"
if ! diff "$tmp/before" "$tmp/after" >"$tmp/diff"; then
  cat "$tmp/diff" >&2
  fail "the root is not as it was before the packages (< before, > after)"
fi

# Debian's own install and purge tester, on each package a till installs,
# from the same clean root. pkg-mox04526-dev is left out: it brings Qt's whole
# development stack (qt6-base-dev), several hundred megabytes for each run;
# install.deb and install.lintian check its files and fields.
if command -v piuparts >/dev/null; then
  # The repository has the module and the till already; the C interface joins them.
  "$source/script/apt-repository" "$tmp/repo" "$tmp"/new/pkg-mox04526-c_*.deb >/dev/null
  mkdir "$tmp/piuparts-root"
  tar -xpf "$clean_root_tar" -C "$tmp/piuparts-root"
  for deb in "$tmp"/new/pkg-mox04526_*.deb "$tmp"/new/pkg-mox04526-till_*.deb "$tmp"/new/pkg-mox04526-c_*.deb; do
    name=$(dpkg-deb -f "$deb" Package)
    step "piuparts $name"
    piuparts -d "$codename" -e "$tmp/piuparts-root" --no-upgrade-test --bindmount="$tmp/repo" \
      --testdebs-repo="deb [trusted=yes] file://$tmp/repo $codename main" "$deb" >"$tmp/piuparts-$name.log" 2>&1 ||
      { grep -E 'FAIL|ERROR' "$tmp/piuparts-$name.log" | head -20 >&2; fail "piuparts $name"; }
    grep 'PASS: All tests' "$tmp/piuparts-$name.log" | tail -1 | sed 's/^.*INFO: /piuparts: /'
  done
  echo "piuparts: pkg-mox04526-dev left out (its qt6-base-dev is too large to install for each run)"
else
  echo "piuparts is not installed: Debian's own tester left out"
fi
echo "ok: installed, ran, upgraded $old_version -> $new_version and purged in a clean $codename root"
