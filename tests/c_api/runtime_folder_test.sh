#!/usr/bin/env bash
# A C till in a session with no runtime folder (XDG_RUNTIME_DIR unset, as in
# a root shell or a service): the interface's own Qt application gets one of
# its own, 0700 under TMPDIR, so Qt prints no QStandardPaths warning; the
# folder is gone once the till has ended.
# usage: runtime_folder_test.sh TILL
set -u
till=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-runtime-test.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/tmp"
fail() { echo "FAIL: $*"; cat "$tmp/out"; kill -KILL "$pid" 2>/dev/null; exit 1; }
env -u XDG_RUNTIME_DIR TMPDIR="$tmp/tmp" QT_QPA_PLATFORM=offscreen "$till" pinpad >"$tmp/out" 2>&1 &
pid=$!
for _ in $(seq 600); do
  grep -q '^till: capturing' "$tmp/out" && break
  kill -0 "$pid" 2>/dev/null || fail "the till ended before its capture began"
  sleep 0.05
done
sleep 0.5
folders=("$tmp"/tmp/mox-runtime.*)
[ ${#folders[@]} = 1 ] && [ -d "${folders[0]}" ] || fail "no runtime folder of its own under TMPDIR: $(ls -A "$tmp/tmp")"
[ "$(stat -c %a "${folders[0]}")" = 700 ] || fail "the runtime folder is not 0700"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
grep -q QStandardPaths "$tmp/out" && fail "Qt warned about its runtime folder"
[ -z "$(ls -A "$tmp/tmp")" ] || fail "left in TMPDIR: $(ls -A "$tmp/tmp")"
echo "ok: a runtime folder of its own while the capture ran, none left"
