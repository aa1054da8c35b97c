#!/usr/bin/env bash
# docs_snippets_test.sh CMAKE BUILD_DIR SOURCE_DIR CXX SANITIZE CTEST
#
# Every block of code in docs/TILL-MAKERS.md and README.md carries a marker
# <!-- snippet: NAME --> on the line before it ("-" and a reason for a block
# that is no till's code or that another test runs), and every NAME is one
# this test builds or runs. It extracts them, then on a
# tree installed from this build: runs the install block and the try-it
# block, builds the till the blocks make up (tests/docs/till) with each CMake
# block and with the pkg-config block (its CMake project sets no C++
# standard: the package's targets carry it), and runs it; installs the C
# interface alone with its block and builds the installed C example with
# the pkg-config and the CMake block and runs each. A block that does not
# compile, link or run as the docs say fails here. Every `ctest ...` the
# prose of README.md and docs/TILL-MAKERS.md names a preset and, listed
# (-N) with its filters over that preset's tests, finds at least one.
set -euo pipefail
cmake=$1 build=$(realpath "$2") source=$(realpath "$3") cxx=$4 sanitize=$5 ctest=$6
docs=$source/docs/TILL-MAKERS.md readme=$source/README.md
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-docs.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
snippets=$tmp/snippets prefix=$tmp/prefix
mkdir -p "$snippets"

# The blocks this test builds or runs.
blocks=(install link-own link-standins pkg-config includes load prepare call catch procedures try-it readme-host
  install-c c-build c-cmake gtk-wayland-owner)

# shellcheck source=tests/docs/snippets.sh
source "$(dirname "$0")/snippets.sh"
extract_snippets "$snippets" "$docs" "$readme" || exit 1
for name in "${blocks[@]}"; do
  [ -s "$snippets/$name.inc" ] || fail "no block \"$name\" in the docs"
done
for f in "$snippets"/*.inc; do
  name=$(basename "$f" .inc)
  case $name in readme-host-includes) continue ;; esac
  # Not a pipe into grep -q: under pipefail, printf cut off by grep's early exit fails it.
  grep -qxF "$name" <<<"$(printf '%s\n' "${blocks[@]}")" ||
    fail "the docs' block \"$name\" is built or run by no test (add it to tests/docs/, or mark it \"-\" with the reason)"
done
echo "blocks: $(cd "$snippets" && ls | sed 's/\.inc$//' | tr '\n' ' ')"

step "the ctest commands of the docs' prose"
# An inline command may wrap across lines.
mapfile -t commands < <(cat "$readme" "$docs" "$source/docs/RELEASES.md" | tr '\n' ' ' | grep -oE '`ctest [^`]*`' | tr -d '`')
[ "${#commands[@]}" -gt 0 ] || fail "no ctest command found in the docs"
for command in "${commands[@]}"; do
  case $command in *[\$\;\|\&\<\>\(\)]*) fail "\`$command\`: not a plain command" ;; esac
  eval "words=($command)"
  preset=
  for ((i = 1; i < ${#words[@]}; i++)); do
    [ "${words[i]}" = --preset ] && preset=${words[i + 1]:-}
  done
  # Without a preset, ctest run from the root finds no tests and says so with status 0.
  [ -n "$preset" ] || fail "\`$command\` names no --preset: from the tree's root it finds nothing"
  # The preset's build, which need not be this one; where it is not built,
  # this test cannot say what the command finds.
  tests_of=$source/build/$preset
  if [ ! -f "$tests_of/CTestTestfile.cmake" ]; then
    echo "$command: not checked (build/$preset is not built)"
    continue
  fi
  # Listed from a copy of its test lists: ctest rewrites the log of the tree
  # it lists, and a run of that tree may be writing it now.
  lists=$tmp/tests-of-$preset
  if [ ! -d "$lists" ]; then
    mkdir "$lists"
    (cd "$tests_of" && find . -name CTestTestfile.cmake -exec cp --parents {} "$lists" \;)
  fi
  args=()
  for ((i = 1; i < ${#words[@]}; i++)); do
    if [ "${words[i]}" = --preset ]; then args+=(--test-dir "$lists"); i=$((i + 1)); else args+=("${words[i]}"); fi
  done
  listed=$("$ctest" "${args[@]}" -N 2>&1) || fail "\`$command\`: $listed"
  found=$(sed -n 's/^Total Tests: //p' <<<"$listed")
  [ "${found:-0}" -gt 0 ] || fail "\`$command\` finds no test"
  echo "$command: $found"
done

# The docs' paths, made this test's: the install prefix and the build tree.
localise() { sed -e "s|/opt/pkg_mox04526|$prefix|g" -e "s|build/default|$build|g" "$1"; }

step "the install block"
localise "$snippets/install.inc" >"$tmp/install.sh"
bash -euo pipefail "$tmp/install.sh" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log" >&2; fail "the install block"; }

step "the try-it block"
localise "$snippets/try-it.inc" >"$tmp/try-it.sh"
got=$(QT_QPA_PLATFORM=offscreen bash -euo pipefail "$tmp/try-it.sh" 2>"$tmp/try-it.err") ||
  { cat "$tmp/try-it.err" >&2; fail "the try-it block"; }
want=$(sed -n 's/.*# prints \(.*\)/\1/p' "$snippets/try-it.inc")
[ "$got" = "$want" ] || fail "the try-it block printed \"$got\", the docs say \"$want\""

host_flags=(-DCMAKE_CXX_COMPILER="$cxx")
[ "$sanitize" = 1 ] && host_flags+=(-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined")
run() {  # PROGRAM: runs it offscreen, within a minute
  QT_QPA_PLATFORM=offscreen timeout --kill-after=5 60 "$1" >"$1.out" 2>"$1.err" ||
    { cat "$1.out" "$1.err" >&2; fail "$(basename "$1") did not run as the docs say"; }
  cat "$1.out"
}
for link in link-own link-standins; do
  step "the till of the docs' blocks, linked by the $link block"
  "$cmake" -S "$source/tests/docs/till" -B "$tmp/$link" -G Ninja "${host_flags[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DSNIPPETS="$snippets" -DLINK="$link" >"$tmp/$link.log" 2>&1 &&
    "$cmake" --build "$tmp/$link" >>"$tmp/$link.log" 2>&1 || { cat "$tmp/$link.log" >&2; fail "building with the $link block"; }
  run "$tmp/$link/my_till"
  run "$tmp/$link/readme_host"
done

step "the same till built by the pkg-config block"
mkdir "$tmp/pc"
cat "$source/tests/docs/till/PersonAtTheTill.h" >"$tmp/pc/PersonAtTheTill.h"
cp -r "$snippets" "$tmp/pc/snippets"
cp "$source/tests/docs/till/my_till.cpp" "$tmp/pc/my_till.cpp"
san=
[ "$sanitize" = 1 ] && san="-fsanitize=address,undefined "
# The block's compiler is this build's.
localise "$snippets/pkg-config.inc" | sed "s|^c++ |$cxx $san|" >"$tmp/pc/build.sh"
(cd "$tmp/pc" && bash -euo pipefail build.sh) >"$tmp/pc.log" 2>&1 || { cat "$tmp/pc/build.sh" "$tmp/pc.log" >&2; fail "the pkg-config block"; }
run "$tmp/pc/my_till"

step "the C interface installed by its block, alone, into a prefix of its own"
cprefix=$tmp/cprefix
sed -e "s|/opt/pkg_mox04526|$cprefix|g" -e "s|build/default|$build|g" "$snippets/install-c.inc" >"$tmp/install-c.sh"
bash -euo pipefail "$tmp/install-c.sh" >"$tmp/install-c.log" 2>&1 || { cat "$tmp/install-c.log" >&2; fail "the install-c block"; }
[ ! -e "$cprefix/lib/cmake/Pkg_Mox04526/Pkg_Mox04526Config.cmake" ] || fail "the install-c block installed the C++ files"
c_localise() { sed -e "s|/opt/pkg_mox04526|$cprefix|g" "$1"; }
c_run() {  # PROGRAM: no display here, so it loads the installed library and is refused the capture
  local out
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$1" 2>&1) || true
  grep -q '^module 6\.' <<<"$out" || { echo "$out" >&2; fail "$(basename "$1") did not load the installed library"; }
  echo "$out" | head -2
}

step "the installed C example built by the pkg-config block"
mkdir "$tmp/c"
c_localise "$snippets/c-build.inc" | sed "s|^cc |cc $san|" >"$tmp/c/build.sh"
(cd "$tmp/c" && bash -euo pipefail build.sh) >"$tmp/c.log" 2>&1 || { cat "$tmp/c/build.sh" "$tmp/c.log" >&2; fail "the C block"; }
c_run "$tmp/c/capture/a.out"

step "the installed C example built by the CMake block"
san_cmake=
[ "$sanitize" = 1 ] && san_cmake=" -DCMAKE_C_FLAGS=-fsanitize=address,undefined -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
c_localise "$snippets/c-cmake.inc" | sed "s|^\(cmake -S .*\)$|\1 -G Ninja -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF$san_cmake|" >"$tmp/c/cmake.sh"
(cd "$tmp/c" && bash -euo pipefail cmake.sh) >"$tmp/c-cmake.log" 2>&1 || { cat "$tmp/c/cmake.sh" "$tmp/c-cmake.log" >&2; fail "the C CMake block"; }
c_run "$tmp/c/capture-build/capture"

step "the GTK 3 till's naming of its window, against the installed header and library"
cp "$snippets/gtk-wayland-owner.inc" "$tmp/c/name_till_window.c"
# shellcheck disable=SC2046
(cd "$tmp/c" && export PKG_CONFIG_PATH=$cprefix/lib/pkgconfig && cc $san -std=c99 -Wall -Wextra -Werror -shared \
  -fPIC name_till_window.c $(pkg-config --cflags --libs gtk+-3.0 pkg_mox04526-c) -o libname_till_window.so) \
  >"$tmp/gtk.log" 2>&1 || { cat "$tmp/gtk.log" >&2; fail "the GTK 3 block"; }
echo "ok"
