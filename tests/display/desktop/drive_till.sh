#!/usr/bin/env bash
# Drives a full-screen till on a headless desktop (run under
# run_under_desktop.sh) as a cashier would: once the form shows, taps the
# till's window outside the form, then types a CPF and Enter on the
# keyboard. Passes when the capture returns exactly what was typed: the
# keys reached the form after the tap (a form hidden behind the till, or
# one that lost the keys, returns nothing and is stopped after 10 s).
# Usage: drive_till.sh LIBRARY tk|tk-named|gtk
set -u
library=$1
till=$2
here=$(cd "$(dirname "$0")" && pwd)
cpf=52998224725
out=$(mktemp)
err=$(mktemp)
pid=
# The input helpers run as the compositor's user (KWin offers fake input only
# to a client whose program it can read; mutter's bus is that user's): copied
# where that user can read them, whoever owns the checkout and whatever
# private TMPDIR the caller runs under.
helpers=$(mktemp -d /tmp/mox-desktop-input.XXXXXX)
chmod 755 "$helpers"
cp "$here/mutter_input.py" "$MOX_DESKTOP_INPUT" "$helpers/" && chmod 755 "$helpers"/*
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$out" "$err" "$helpers"
}
trap finish EXIT
fail() {
  echo "FAIL ($MOX_DESKTOP, $till): $*"
  echo "--- till's output"; cat "$out"; echo "--- its errors"; tail -n 20 "$err"
  exit 1
}
as=()
[ -n "${MOX_DESKTOP_AS:-}" ] && read -r -a as <<<"$MOX_DESKTOP_AS"
input() {  # tap X Y | keys TEXT
  case $MOX_DESKTOP in
  mutter) "${as[@]}" env DBUS_SESSION_BUS_ADDRESS="$MOX_DESKTOP_BUS" /usr/bin/python3 "$helpers/mutter_input.py" "$@" ;;
  kwin) "${as[@]}" env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" "$helpers/desktop_input" "$@" ;;
  esac || fail "the compositor took no input ($*)"
}
# KWin's Xwayland lets in only the compositor's user.
if [ "$MOX_DESKTOP" = kwin ] && [ ${#as[@]} -gt 0 ]; then
  "${as[@]}" env DISPLAY="$DISPLAY" "$helpers/desktop_input" x11-allow "$(id -un)" || fail "Xwayland did not let this user in"
fi
export MOX_PYTHON_BINDING=$here/../../../examples/python
case $till in
tk) /usr/bin/python3 "$here/tk_till.py" "$library" >"$out" 2>"$err" & ;;
tk-named) /usr/bin/python3 "$here/tk_till.py" "$library" --name-window >"$out" 2>"$err" & ;;
gtk) GDK_BACKEND=wayland /usr/bin/python3 "$here/gtk_till.py" "$library" >"$out" 2>"$err" & ;;
*) echo "usage: $0 LIBRARY tk|tk-named|gtk" >&2; exit 2 ;;
esac
pid=$!
wait_for() {  # PATTERN WHAT
  for _ in $(seq 1000); do
    grep -q "$1" "$out" && return
    kill -0 "$pid" 2>/dev/null || { grep -q "$1" "$out" && return; fail "the till ended $2"; }
    sleep 0.01
  done
  fail "nothing $2 within 10 s"
}
wait_for '^till ready$' "before it captured"
grep -q '^error' "$out" && fail "the till was refused"
# The form maps and takes the focus by itself.
sleep 1.5
input tap 30 30
sleep 0.5
input keys "${cpf}E"
wait_for '^result' "before the capture returned"
result=$(sed -n 's/^result //p' "$out")
[ "$result" = "$cpf" ] || fail "the capture returned '$result'"
expected_platform=xcb
[ "$till" = gtk ] && expected_platform=wayland
grep -q "^platform $expected_platform " "$out" || fail "the form ran on another platform than $expected_platform"
if [ "$till" = gtk ]; then
  grep -qx "unknown handle refused 1" "$out" || fail "a handle the compositor does not know was not refused with MOX_E_ARGUMENT"
fi
echo "ok: $(grep '^platform' "$out")"
