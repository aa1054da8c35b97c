# shellcheck shell=bash
# Shell pieces the display wrappers share (run_under_sway.sh,
# run_under_cage.sh, run_with_orca.sh): sourced, not run.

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
compositor_runtime() {  # BASE COMPOSITOR
  chmod 755 "$1"
  mkdir -m 700 "$1/compositor" "$1/client"
  as=()
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIPPED: setpriv is missing, and $2 will not run as root"; exit 77; }
    chown 65534:65534 "$1/compositor"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
}
