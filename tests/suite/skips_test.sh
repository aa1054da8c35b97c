#!/usr/bin/env bash
# skips_test.sh CMAKE CTEST: script/test's check of skips (skips.py) on the
# JUnit log of a real ctest run of planted tests: a designed skip passes; a
# real-display test that skipped (exit 77), a program that passed with a
# skipped GoogleTest case in it, and a designed skip in the wrong preset or
# with another reason each fail the check.
set -uo pipefail
cmake=$1 ctest=$2
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-skips.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# One ctest project per case: a test NAME that prints the lines of OUTPUT
# (given one a line on standard input) and exits with EXIT.
run_case() {  # CASE NAME EXIT <OUTPUT
  mkdir -p "$tmp/$1"
  cat >"$tmp/$1/output"
  cat >"$tmp/$1/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(planted NONE)
enable_testing()
add_test(NAME $2 COMMAND sh -c "cat '$tmp/$1/output'; exit $3")
set_tests_properties($2 PROPERTIES SKIP_RETURN_CODE 77)
CMAKE
  "$cmake" -S "$tmp/$1" -B "$tmp/$1/build" >/dev/null &&
    (cd "$tmp/$1/build" && "$ctest" --output-junit junit.xml --test-output-size-passed 1048576 \
      --test-output-truncation middle >/dev/null) ||
    { fail "$1: ctest did not run"; return 1; }
}

check() {  # CASE PRESET EXPECTED-STATUS
  local out got=0
  out=$(python3 "$here/skips.py" "$here/designed-skips" "$2" "$tmp/$1/build/junit.xml") || got=$?
  echo "$1 ($2): $out"
  [ "$got" = "$3" ] || fail "$1 in $2: skips.py exited $got, not $3"
}

run_case designed install.deb 77 <<<"SKIPPED: sanitizer builds are not packaged" && {
  check designed asan 0
  check designed default 1
}
run_case display RealDisplay 77 <<<"SKIPPED: openbox did not start" && check display default 1
run_case gtest RealDisplay 0 <<<"[  SKIPPED ] RealDisplay.CapsLock (0 ms)" && check gtest default 1
run_case other_reason install.deb 77 <<<"SKIPPED: lintian is not installed" && check other_reason asan 1
run_case silent install.deb 77 </dev/null && check silent asan 1
# A long program's output: its skipped case first, its summary at the end.
{
  echo "[  SKIPPED ] RealDisplay.CapsLock (0 ms)"
  seq 1 300000  # past the 1 MB kept: the middle is cut
  printf '%s\n' "[  SKIPPED ] 1 test, listed below:" "[  SKIPPED ] RealDisplay.CapsLock"
} | run_case long RealDisplay 0 && check long default 1
run_case passed RealDisplay 0 <<<"[       OK ] RealDisplay.CapsLock (5 ms)" && check passed default 0

# Every designed skip names a preset and a test of the suite, and a reason.
while IFS='|' read -r preset name reason; do
  case $preset in default | asan | windows) ;; *) fail "designed-skips: no preset $preset" ;; esac
  [ -n "$name" ] && [ -n "$reason" ] || fail "designed-skips: a line without a test or a reason"
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/designed-skips")
exit $status
