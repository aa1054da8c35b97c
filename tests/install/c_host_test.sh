#!/usr/bin/env bash
# c_host_test.sh CMAKE BUILD_DIR SOURCE_DIR CC
#
# Installs the module with the host kit and the C interface into a temporary
# prefix, builds the C example host against it with pkg-config and with the
# CMake package, and runs each where no display can be opened: the library
# loads with the package and the host kit from the prefix alone, and the
# capture is refused with a clear error instead of Qt ending the process.
set -euo pipefail
cmake=$1 build=$2 source=$3 cc=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-c-host.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
for component in module development standins c; do
  "$cmake" --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
libdir=$(dirname "$(find "$prefix" -name 'libmox_capture.so.7' | head -1)")

check() {  # PROGRAM
  local out
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1) && { echo "$out"; echo "FAIL: it captured"; exit 1; }
  grep -q '^module 6\.' <<<"$out" && grep -q '^form: error 7 Exception: Não há tela' <<<"$out" ||
    { echo "$out"; echo "FAIL: $1 did not report the missing display"; exit 1; }
  echo "$1: $(grep '^form:' <<<"$out")"
}

echo "== pkg-config"
flags=$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags --libs pkg_mox04526-c)
# shellcheck disable=SC2086
"$cc" -std=c99 -pedantic -Werror "$source/examples/c/capture.c" $flags -Wl,-rpath,"$libdir" -o "$tmp/capture-pc"
check "$tmp/capture-pc"

echo "== CMake package"
"$cmake" -S "$source/tests/install/c_host" -B "$tmp/cmake" -G Ninja -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DEXAMPLE="$source/examples/c/capture.c" \
  >"$tmp/cmake.log" 2>&1 && "$cmake" --build "$tmp/cmake" >>"$tmp/cmake.log" 2>&1 || { cat "$tmp/cmake.log"; exit 1; }
check "$tmp/cmake/capture"
