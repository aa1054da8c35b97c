#!/usr/bin/env bash
# install_test.sh prefix|deb CMAKE CPACK BUILD_DIR HOST_SOURCE SANITIZE CXX
#
# prefix: cmake --install each component into a temporary prefix.
# deb:    cpack -G DEB, check the four packages' control data, unpack with dpkg -x.
# Then, on the installed tree alone: the layout, relative run paths, a till
# project configured with find_package (CMAKE_PREFIX_PATH only) that loads the
# installed package and runs captures, the same host built from pkg-config,
# and the installed demo till with a scripted capture.
set -euo pipefail
mode=$1 cmake=$2 cpack=$3 build=$(realpath "$4") host_source=$5 sanitize=$6 cxx=$7
source=$(realpath "$host_source/../../..")
card=6298970123456784

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
# shellcheck source=tests/install/elf_checks.sh
source "$(dirname "$0")/elf_checks.sh"

# A host that never ends its capture is stopped here, with the reason, well
# before ctest's own timeout.
host_time_limit=${MOX_HOST_TIME_LIMIT:-60}
limited() {  # PROGRAM ARGS...
  local status=0
  timeout --kill-after=5 "$host_time_limit" "$@" || status=$?
  if [ $status = 124 ] || [ $status = 137 ]; then
    echo "FAIL: $1 did not end within $host_time_limit s (a capture that never ends?)" >&2
  fi
  return $status
}

if [ "$mode" = deb ] && [ "$sanitize" = 1 ]; then
  echo "SKIPPED: sanitizer builds are not packaged"
  exit 77
fi

# Outside the build tree, so a path into it is easy to spot.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-install-$mode.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# The till is built with the module's compiler: one C++ library in the process.
host_flags=(-DCMAKE_CXX_COMPILER="$cxx")
if [ "$sanitize" = 1 ]; then
  san="-fsanitize=address,undefined -fno-omit-frame-pointer"
  host_flags+=(-DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san")
fi

expect_files() {  # ROOT FILE...
  local root=$1; shift
  for f in "$@"; do [ -e "$root/$f" ] || fail "missing: $f"; done
}
expect_no_files() {  # ROOT FILE...
  local root=$1; shift
  for f in "$@"; do [ ! -e "$root/$f" ] || fail "should not be installed here: $f"; done
}

module_files=(
  lib/libmox_rtl.so.6 lib/libmox_dfm.so.6 lib/libmox_vcl.so.6
  lib/pkg_mox04526/plugins/Pkg_Mox04526.so
  share/doc/pkg_mox04526/TILL-MAKERS.md share/doc/pkg_mox04526/RELEASES.md
)
development_files=(
  lib/libmox_rtl.so lib/libmox_dfm.so lib/libmox_vcl.so
  include/pkg_mox04526/rtl/AnsiString.h include/pkg_mox04526/rtl/Variant.h
  include/pkg_mox04526/vcl/TForm.h
  include/pkg_mox04526/host/Pkg_Sul00071.h include/pkg_mox04526/host/Pkg_Sul00072.h
  include/pkg_mox04526/host/TProcedureVariable.h include/pkg_mox04526/capture/Cli_Mox04526.h
  lib/cmake/Pkg_Mox04526/Pkg_Mox04526Config.cmake lib/cmake/Pkg_Mox04526/Pkg_Mox04526ConfigVersion.cmake
  lib/pkgconfig/pkg_mox04526.pc
)
# The package is dlopened, never linked; the entry point's internals stay in the tree.
never_files=(lib/Pkg_Mox04526.so include/pkg_mox04526/capture/PinpadCapture.h bin/dfmconv
  include/pkg_mox04526/dfm lib/libdfm_tools.a)
standin_files=(lib/lib_cmn.so lib/libPkg_Sul00071.so lib/libPkg_Sul00072.so
  include/pkg_mox04526/_cmn/MensagemPresenter.h lib/cmake/Pkg_Mox04526/Pkg_Mox04526StandinsTargets.cmake
  lib/pkgconfig/pkg_mox04526-standins.pc)
till_files=(bin/till)

depends_on() {  # DEB PACKAGE: the Depends field names PACKAGE, whatever its version
  dpkg-deb -f "$1" Depends | tr ',' '\n' | awk '{print $1}' | matches -xF "$2"
}

check_no_build_paths() {  # ROOT: no host-facing file names the build or source tree
  local root=$1 hits
  hits=$(grep -rlF -e "$build" -e "$source" "$root/lib/cmake" "$root/lib/pkgconfig" || true)
  [ -z "$hits" ] || fail "names the build tree: $hits"
}

# Runs a program and checks, from the loader's trace, that the platform layer,
# the host libraries and the package came from ROOT.
run_from() {  # ROOT OUT PROGRAM ARGS...
  local root=$1 out=$2; shift 2
  local trace=$out.ld
  if ! LD_DEBUG=files LD_DEBUG_OUTPUT=$trace limited "$@" >"$out" 2>"$out.err"; then
    cat "$out" "$out.err" >&2
    fail "$* failed"
  fi
  local loaded
  loaded=$(cat "$trace".* | sed -n 's/.*calling init: \(.*\(libmox_\|lib_cmn\|libPkg_Sul\|Pkg_Mox04526\)[^ ]*\).*/\1/p' | sort -u)
  [ -n "$loaded" ] || fail "no trace of the module's libraries being loaded"
  for f in $loaded; do
    case $(realpath "$f") in "$(realpath "$root")"/*) ;; *) fail "$1 loaded $f from outside the installed tree" ;; esac
  done
  echo "$loaded" | matches 'plugins/Pkg_Mox04526.so' || fail "$1 did not load the installed package"
}

check_host_cmake() {  # ROOT
  local root=$1 hb=$tmp/host-cmake
  step "till project with find_package(Pkg_Mox04526) against $root"
  "$cmake" -S "$host_source" -B "$hb" -G Ninja -DCMAKE_BUILD_TYPE=Release "${host_flags[@]}" \
    -DCMAKE_PREFIX_PATH="$root" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >"$tmp/host-configure.log" 2>&1 ||
    { cat "$tmp/host-configure.log" >&2; fail "configuring the till project"; }
  local dir
  dir=$(sed -n 's/^Pkg_Mox04526_DIR:[A-Z]*=//p' "$hb/CMakeCache.txt")
  [ "$(realpath "$dir")" = "$(realpath "$root/lib/cmake/Pkg_Mox04526")" ] || fail "found the package at $dir"
  "$cmake" --build "$hb" >"$tmp/host-build.log" 2>&1 || { cat "$tmp/host-build.log" >&2; fail "building the till project"; }
  ! grep -qF "$build" "$hb/build.ninja" || fail "the till project's build names the build tree"
  run_from "$root" "$tmp/host.out" "$hb/install_host"
  cat "$tmp/host.out"
  grep -qx "host: all captures as expected" "$tmp/host.out" || fail "the till project's captures"
}

check_host_pkg_config() {  # ROOT
  local root=$1 exe=$tmp/host-pc
  step "the same till built with pkg-config"
  export PKG_CONFIG_PATH=$root/lib/pkgconfig
  # The files name the prefix they are installed under; those of an unpacked
  # package name /opt/pkg_mox04526 and are read here with the prefix moved.
  if [ "$mode" = deb ]; then
    mkdir -p "$tmp/pkgconfig"
    for f in "$root"/lib/pkgconfig/*.pc; do
      [ "$(sed -n 's/^prefix=//p' "$f")" = /opt/pkg_mox04526 ] || fail "$(basename "$f"): prefix is not /opt/pkg_mox04526"
      sed "s|^prefix=.*|prefix=$root|" "$f" >"$tmp/pkgconfig/$(basename "$f")"
    done
    PKG_CONFIG_PATH=$tmp/pkgconfig
  fi
  local plugin flags
  plugin=$(pkg-config --variable=plugin pkg_mox04526)
  flags="$(pkg-config --cflags --libs pkg_mox04526-standins pkg_mox04526) $(pkg-config --variable=libdir pkg_mox04526) $plugin"
  case " $flags " in */../*|*/./*|*//*) fail "pkg-config's paths are not clean: $flags" ;; esac
  echo "pkg-config: $flags"
  [ "$(realpath "$plugin")" = "$(realpath "$root/lib/pkg_mox04526/plugins/Pkg_Mox04526.so")" ] ||
    fail "pkg-config plugin= is $plugin"
  [ "$(pkg-config --modversion pkg_mox04526)" = 6.25.11.0 ] || fail "pkg-config version"
  # shellcheck disable=SC2046
  "$cxx" -std=c++20 -fPIC ${san:-} -o "$exe" "$host_source/main.cpp" -DMOX_PLUGIN="\"$plugin\"" \
    $(pkg-config --cflags --libs pkg_mox04526-standins pkg_mox04526) -ldl \
    -Wl,-rpath,"$(pkg-config --variable=libdir pkg_mox04526)" 2>"$tmp/pc-build.log" ||
    { cat "$tmp/pc-build.log" >&2; fail "building with pkg-config"; }
  run_from "$root" "$tmp/host-pc.out" "$exe"
  grep -qx "host: all captures as expected" "$tmp/host-pc.out" || { cat "$tmp/host-pc.out"; fail "the pkg-config till's captures"; }
}

check_till() {  # ROOT
  local root=$1
  step "the installed demo till"
  run_from "$root" "$tmp/till.out" "$root/bin/till" --keys "$card{Enter}"
  [ "$(cat "$tmp/till.out")" = "$card" ] || { cat "$tmp/till.out" "$tmp/till.out.err"; fail "till printed the wrong result"; }
  echo "till: $(cat "$tmp/till.out")"
}

check_tree() {  # ROOT
  local root=$1
  expect_files "$root" "${module_files[@]}" "${development_files[@]}" "${standin_files[@]}" "${till_files[@]}"
  expect_no_files "$root" "${never_files[@]}"
  # A private header (name_p.h) is the library's own, never a host's.
  private=$(find "$root/include" -name '*_p.h')
  [ -z "$private" ] || fail "private headers installed: $private"
  step "run paths and hardening of every ELF file"
  check_run_paths "$root" --required || fail "run paths"
  # Sanitizer builds are not shipped, nor hardened.
  [ "$sanitize" = 1 ] || check_hardening "$root" || fail "hardening"
  check_no_build_paths "$root"
  check_host_cmake "$root"
  check_host_pkg_config "$root"
  check_till "$root"
}

step "a host that never ends is stopped at the time limit"
started=$SECONDS
if host_time_limit=1 limited sleep 30 2>/dev/null; then fail "sleep 30 ended normally under a 1 s limit"; fi
[ $((SECONDS - started)) -lt 10 ] || fail "the time limit did not stop the program"

case $mode in
prefix)
  root=$tmp/prefix
  step "cmake --install --component module"
  "$cmake" --install "$build" --prefix "$root" --component module >/dev/null
  expect_files "$root" "${module_files[@]}"
  expect_no_files "$root" "${never_files[@]}" "${development_files[@]}" "${standin_files[@]}" "${till_files[@]}"
  step "cmake --install --component development"
  "$cmake" --install "$build" --prefix "$root" --component development >/dev/null
  expect_files "$root" "${development_files[@]}"
  [ "$(sed -n 's/^prefix=//p' "$root/lib/pkgconfig/pkg_mox04526.pc")" = "$root" ] || fail "pkg-config's prefix is not $root"
  # Without the stand-ins the host declarations are there, the stand-in targets not.
  step "find_package(... COMPONENTS standins) fails while they are not installed"
  if "$cmake" -S "$host_source" -B "$tmp/host-nostandins" -G Ninja "${host_flags[@]}" -DCMAKE_PREFIX_PATH="$root" \
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$tmp/nostandins.log" 2>&1; then
    fail "the stand-ins component was reported found"
  fi
  grep -q "standins" "$tmp/nostandins.log" || { cat "$tmp/nostandins.log"; fail "no word of the missing component"; }
  for c in standins till; do
    step "cmake --install --component $c"
    "$cmake" --install "$build" --prefix "$root" --component $c >/dev/null
  done
  check_tree "$root"
  ;;
deb)
  step "cpack -G DEB"
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; fail "cpack"; }
  arch=$(dpkg --print-architecture)
  module_deb=$tmp/cpack/pkg-mox04526_6.25.11.0_$arch.deb
  dev_deb=$tmp/cpack/pkg-mox04526-dev_6.25.11.0_$arch.deb
  till_deb=$tmp/cpack/pkg-mox04526-till_6.25.11.0_$arch.deb
  c_deb=$tmp/cpack/pkg-mox04526-c_6.25.11.0_$arch.deb
  [ "$(find "$tmp/cpack" -maxdepth 1 -name '*.deb' | wc -l)" = 4 ] || { ls "$tmp/cpack"; fail "expected four packages"; }
  expect_files / "$module_deb" "$dev_deb" "$till_deb" "$c_deb"
  for deb in "$module_deb" "$dev_deb" "$till_deb" "$c_deb"; do
    echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
    [ "$(dpkg-deb -f "$deb" Version)" = 6.25.11.0 ] || fail "$deb version"
    members=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
    [ "$members" = "control md5sums " ] || fail "$(basename "$deb") has control files: $members (no maintainer scripts wanted)"
    # The base system's /opt is no package's: a purge must never remove it.
    ! dpkg-deb -c "$deb" | awk '{print $6}' | grep -xE '\./|\./opt/' >/dev/null || fail "$(basename "$deb") lists /opt itself"
  done
  # From dpkg-shlibdeps: the Qt libraries the module's and the till's files call.
  for deb in "$module_deb" "$till_deb"; do
    for dep in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
      depends_on "$deb" "$dep" || fail "$(basename "$deb") does not depend on $dep"
    done
  done
  for deb in "$dev_deb" "$till_deb" "$c_deb"; do
    dpkg-deb -f "$deb" Depends | matches -F 'pkg-mox04526 (= 6.25.11.0)' || fail "$(basename "$deb") does not depend on the module"
  done
  dpkg-deb -f "$c_deb" Depends | matches -F 'pkg-mox04526-till (= 6.25.11.0)' || fail "the C interface does not bring the stand-ins it links"
  dpkg-deb -c "$c_deb" | awk '{print $6}' | matches 'lib/libmox_capture\.so\.7$' || fail "no C interface in pkg-mox04526-c"
  dpkg-deb -c "$dev_deb" | matches -E 'mox_capture|lib_cmn|libPkg_Sul' && fail "the development package holds the C interface or the stand-ins"
  # The window system's room speaks X11 through xcb and Wayland beside Qt.
  for dep in libxcb1 libxcb-xkb1 libwayland-client0; do
    depends_on "$module_deb" "$dep" || fail "the module package does not depend on $dep (the layer's window-system calls)"
  done
  depends_on "$module_deb" fonts-liberation2 || fail "the module package does not bring the form's fonts"
  dpkg-deb -f "$module_deb" Recommends | matches -w qt6-wayland || fail "the module package does not recommend qt6-wayland"
  depends_on "$dev_deb" qt6-base-dev || fail "the development package does not bring Qt's development files"
  dpkg-deb -f "$dev_deb" Replaces | matches -F 'pkg-mox04526 (<< 6.25.11.0)' || fail "-dev does not take over the older module's headers"
  dpkg-deb -c "$module_deb" | matches -E 'lib_cmn|libPkg_Sul|bin/till' && fail "the module package holds stand-ins or the till"
  dpkg-deb -c "$module_deb" | awk '{print $6}' | matches -E '/include/|/cmake/|/pkgconfig/|/lib/lib[^/]*\.so$' && fail "the module package holds development files"
  dpkg-deb -c "$dev_deb" | awk '{print $6}' | matches -E '\.so\.[0-9]|Pkg_Mox04526\.so|bin/' && fail "the development package holds what a till runs"
  dpkg-deb -c "$till_deb" | matches -E 'libmox_|Pkg_Mox04526\.so' && fail "the till package holds the module's files"

  step "dpkg -x"
  for deb in "$module_deb" "$dev_deb" "$till_deb" "$c_deb"; do dpkg -x "$deb" "$tmp/unpacked"; done
  config=$(find "$tmp/unpacked" -name Pkg_Mox04526Config.cmake)
  [ -n "$config" ] || fail "no Pkg_Mox04526Config.cmake in the package"
  root=${config%/lib/cmake/Pkg_Mox04526/Pkg_Mox04526Config.cmake}
  echo "prefix in the package: ${root#"$tmp/unpacked"}"
  check_tree "$root"
  ;;
*) fail "unknown mode $mode" ;;
esac
echo "ok"
