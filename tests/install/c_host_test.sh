#!/usr/bin/env bash
# c_host_test.sh CMAKE BUILD_DIR SOURCE_DIR CC
#
# Installs the C interface as a C till gets it (the components module,
# standins and c, one per command as CMake 3.25 takes them; no C++
# development files) into a temporary prefix, builds the C example from the
# installed documentation folder with pkg-config and with its CMake project,
# and runs each where no display can be opened: the library loads with the
# package and the host kit from the prefix alone, and the capture is refused
# with a clear error instead of Qt ending the process. Then, with the
# development files installed too, the same CMake project still builds (a C
# project never needs Qt's CMake files), and a plain find_package without
# the C++ files is refused with the reason.
set -euo pipefail
cmake=$1 build=$2 source=$3 cc=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-c-host.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "FAIL: $*"; exit 1; }
install_component() { "$cmake" --install "$build" --prefix "$prefix" --component "$1" >/dev/null; }
for component in module standins c; do install_component "$component"; done
libdir=$(dirname "$(find "$prefix" -name 'libmox_capture.so.7' | head -1)")
examples=$prefix/share/doc/pkg_mox04526/examples
for f in c/capture.c c/CMakeLists.txt pascal/mox_capture.pas python/mox_capture.py java/MoxCapture.java csharp/MoxCapture.cs; do
  [ -f "$examples/$f" ] || fail "no $f under the documentation folder"
done
cmp -s "$examples/c/capture.c" "$source/examples/c/capture.c" || fail "the installed C example is not the tree's"
[ ! -e "$prefix/lib/cmake/Pkg_Mox04526/Pkg_Mox04526Config.cmake" ] || fail "the C++ CMake package came with the C interface"

check() {  # PROGRAM
  local out
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1) && { echo "$out"; fail "it captured"; }
  grep -q '^module 6\.' <<<"$out" && grep -q '^form: error 7 Exception: Não há tela' <<<"$out" ||
    { echo "$out"; fail "$1 did not report the missing display"; }
  echo "$1: $(grep '^form:' <<<"$out")"
}
build_cmake() {  # DIR
  "$cmake" -S "$examples/c" -B "$1" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$1.log" 2>&1 && "$cmake" --build "$1" >>"$1.log" 2>&1 ||
    { cat "$1.log"; fail "building the installed C example with CMake"; }
}

echo "== pkg-config"
flags=$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags --libs pkg_mox04526-c)
# shellcheck disable=SC2086
"$cc" -std=c99 -pedantic -Werror "$examples/c/capture.c" $flags -Wl,-rpath,"$libdir" -o "$tmp/capture-pc"
check "$tmp/capture-pc"

echo "== CMake package, the C interface alone"
build_cmake "$tmp/cmake"
check "$tmp/cmake/capture"

echo "== find_package without components: refused, with the reason"
mkdir "$tmp/plain"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(plain LANGUAGES C)\nfind_package(Pkg_Mox04526 CONFIG REQUIRED)\n' \
  >"$tmp/plain/CMakeLists.txt"
if "$cmake" -S "$tmp/plain" -B "$tmp/plain/build" -DCMAKE_PREFIX_PATH="$prefix" >"$tmp/plain.log" 2>&1; then
  fail "the C++ package was found without its development files"
fi
tr -s ' \n' ' ' <"$tmp/plain.log" | grep 'only the C interface is installed' >/dev/null || { cat "$tmp/plain.log"; fail "no reason given"; }

echo "== CMake package, with the C++ development files installed too"
install_component development
build_cmake "$tmp/cmake-dev"
check "$tmp/cmake-dev/capture"
