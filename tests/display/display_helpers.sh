# shellcheck shell=bash
# Shell pieces the display wrappers share (run_under_*.sh, run_with_*.sh):
# sourced, not run.

# Skips (exit 77) unless Qt's wayland platform (qt6-wayland) is installed.
require_qt_wayland() {
  compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
    { echo "SKIPPED: Qt's wayland platform (qt6-wayland) is not installed"; exit 77; }
}

# Ends a process of this shell: TERM, two seconds for it to go, then KILL.
# A TERM that lands while a compositor is still setting up can be lost, and
# Orca may linger while it shuts its speech down.
stop_process() {  # PID
  kill "$1" 2>/dev/null
  for _ in $(seq 40); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

# Makes the runtime folders BASE/compositor and BASE/client. Compositors
# refuse to run as root, so under root the compositor's folder belongs to
# nobody and `as` is set to the prefix that runs a command as nobody (empty
# otherwise). Skips (exit 77) under root without setpriv.
# BASE lies in /tmp, not TMPDIR, for the compositor's user to reach it; a
# run of script/test (MOX_TEST_RUN) marks it as its own, to find it if left.
compositor_runtime() {  # BASE COMPOSITOR
  chmod 755 "$1"
  [ -z "${MOX_TEST_RUN:-}" ] || echo "$MOX_TEST_RUN" >"$1/.mox-test-run"
  mkdir -m 700 "$1/compositor" "$1/client"
  as=()
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIPPED: setpriv is missing, and $2 will not run as root"; exit 77; }
    chown 65534:65534 "$1/compositor"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
}

# Sets `pid_namespace` to the command that runs a program in a PID
# namespace of its own, with its own /proc: whatever the program starts ends
# with it, and a program that looks for another copy of itself by name
# (pgrep) sees only this run's. Not as root: in a user namespace that maps
# the user to itself. Returns non-zero where namespaces are not allowed.
# An X server stays outside: it writes its PID into /tmp/.X<n>-lock, and
# other servers take a lock whose PID they cannot see as one to reuse.
pid_namespace_command() {
  local user=()
  [ "$(id -u)" -eq 0 ] || user=(--map-current-user)
  pid_namespace=(unshare "${user[@]}" --pid --fork --kill-child --mount-proc)
  command -v unshare >/dev/null && "${pid_namespace[@]}" true 2>/dev/null
}

# Points HOME, the XDG folders and the runtime folder into BASE, so nothing
# of a session (D-Bus and accessibility bus addresses, speech sockets,
# settings, caches) is shared with another run or with the user's own.
private_session_folders() {  # BASE
  mkdir -p -m 700 "$1/runtime" "$1/home/.config" "$1/home/.cache" "$1/home/.local/share"
  export HOME="$1/home" XDG_RUNTIME_DIR="$1/runtime" XDG_CONFIG_HOME="$1/home/.config" \
    XDG_CACHE_HOME="$1/home/.cache" XDG_DATA_HOME="$1/home/.local/share"
}

# Sets `session_bus` to the command that runs a program in a D-Bus session
# of its own whose socket lies in BASE: the standard session bus listens in
# /tmp, and a bus that dbus-run-session ends with TERM leaves its socket.
session_bus_command() {  # BASE
  sed -e "s|<listen>.*</listen>|<listen>unix:dir=$1</listen>|" \
    -e 's|<includedir>session.d</includedir>|<includedir>/usr/share/dbus-1/session.d</includedir>|' \
    /usr/share/dbus-1/session.conf >"$1/session-bus.conf"
  session_bus=(dbus-run-session --config-file="$1/session-bus.conf" --)
}

# Notes that server PID holds display N where script/test runs the suite
# (MOX_TEST_RUN names its folder), so its check of what is left looks at the
# locks this run's servers wrote, and at no other server's on the machine.
record_x_display() {  # N PID
  [ -n "${MOX_TEST_RUN:-}" ] && [ -d "$MOX_TEST_RUN" ] && echo "$1 $2" >>"$MOX_TEST_RUN/x-displays"
  return 0
}

# Starts Xvfb on a display number it picks itself (-displayfd), so parallel
# runs never race for one; sets `xvfb` (its PID) and `display` (":N").
# -noreset: without it the server resets whenever its last client leaves,
# and a client connecting during the reset (a window manager just after a
# readiness probe) is refused. Returns non-zero when it does not start
# within 30 s.
start_xvfb() {  # BASE SCREEN [XVFB ARG]...
  local base=$1 screen=$2 n=
  shift 2
  mkfifo "$base/displayfd" || return 1
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$base/displayfd" >"$base/xvfb.log" 2>&1 &
  xvfb=$!
  read -r -t 30 n <"$base/displayfd" || n=
  rm -f "$base/displayfd"
  [ -n "$n" ] && record_x_display "$n" "$xvfb"
  display=:$n
  [ -n "$n" ]
}

# Starts openbox on `display` and waits until it manages the screen (a
# window shown before then is never decorated or focused by it); sets `wm`.
# Returns non-zero when it does not start within 10 s.
start_openbox() {  # BASE
  local _
  for _ in $(seq 100); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  DISPLAY=$display openbox >"$1/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 200); do
    DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
  DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Removes the lock files and sockets of the X displays PID held
# (/tmp/.X<n>-lock names its holder). cage reserves displays for Xwayland in
# /tmp whatever TMPDIR says, and a cage that is killed leaves them behind.
remove_x_display_files() {  # PID
  local lock n
  for lock in /tmp/.X*-lock; do
    [ -f "$lock" ] && [ "$(tr -dc '0-9' 2>/dev/null <"$lock")" = "$1" ] || continue
    n=${lock#/tmp/.X}
    n=${n%-lock}
    record_x_display "$n" "$1"
    rm -f "$lock" "/tmp/.X11-unix/X$n"
  done
}
