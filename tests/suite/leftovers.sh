#!/usr/bin/env bash
# usage: leftovers.sh snapshot|check STATE
#
# What a run of the suite leaves behind. `snapshot` records, before the run,
# the shared temporary folder, the user's HOME and caches and the source
# tree; `check`, after it, prints what the run left and exits 1 when it left
# anything:
#   - anything in the suite's own temporary folder (SUITE_TMPDIR);
#   - the lock and socket of an X display whose lock names one of this run's
#     servers (the wrappers note each display and server in
#     MOX_TEST_RUN/x-displays): X servers and compositors put them in /tmp
#     whatever TMPDIR says, and a server that is killed leaves them;
#   - a folder in the shared temporary folder marked as this run's (a file
#     .mox-test-run holding MOX_TEST_RUN);
#   - a new entry in the user's HOME or caches of a kind the suite's tools
#     write (USER_HOME_KINDS below), for a tool that finds HOME without
#     $HOME (the tests run with a HOME of their own);
#   - a new file in the source tree (SUITE_SOURCE) outside build/, ignored
#     by git or not (a run-time's cache written beside a script);
#   - a process of this run still alive: one whose environment holds
#     MOX_TEST_RUN and that no longer descends from SUITE_PID (the suite
#     itself, which is still running the check).
# Only what this run could have made is compared: other work on the machine,
# a second copy of the suite among it, writes its own caches, X displays and
# temporary files, and changes nothing here.
# The caller exports MOX_TEST_RUN (the run's own folder, also the mark in its
# processes' environment), SUITE_TMPDIR, SUITE_PID, SHARED_TMPDIR,
# USER_HOME, USER_CACHE and SUITE_SOURCE.
set -uo pipefail
mode=$1 state=$2

# What the suite's tests and their tools write into a HOME, relative to it:
# the window manager, the settings cache, the screen reader and its speech,
# the run-times of the example hosts, Wine. (Not what a build may write
# there too, such as fontconfig's cache.)
USER_HOME_KINDS=(.cache/openbox .config/openbox .cache/dconf .config/dconf .cache/orca .local/share/orca
  .config/orca .cache/speech-dispatcher .config/speech-dispatcher .cache/at-spi .java .mono .config/.mono
  .wine .dbus)

home_entries() {
  local kind
  for kind in "${USER_HOME_KINDS[@]}"; do
    [ -e "$USER_HOME/$kind" ] && echo "$USER_HOME/$kind"
    case $kind in .cache/*) [ -e "$USER_CACHE/${kind#.cache/}" ] && echo "$USER_CACHE/${kind#.cache/}" ;; esac
  done | sort -u
}
# Folders in the shared temporary folder, for the marked ones.
shared_folders() {
  local d
  for d in /tmp "$SHARED_TMPDIR"; do
    [ -d "$d" ] && find "$d" -mindepth 1 -maxdepth 1 -type d 2>/dev/null
  done | sort -u
}
# Files git does not track, ignored ones included, outside build/ (git
# quotes a path with spaces); none where the tree is no git checkout.
source_entries() {
  git -C "$SUITE_SOURCE" status --porcelain --ignored --untracked-files=all 2>/dev/null |
    sed -n 's/^\(??\|!!\) //p' | grep -Ev '^"?build/' | sort
}

# Whether PID descends from ANCESTOR (PID itself included).
descends_from() {  # PID ANCESTOR
  local pid=$1 ppid
  while [ "$pid" -gt 1 ]; do
    [ "$pid" = "$2" ] && return 0
    # The command in field 2 may hold spaces: take the field after its ')'.
    ppid=$(sed -E 's/.*\) [A-Za-z] ([0-9]+) .*/\1/' 2>/dev/null <"/proc/$pid/stat") || return 1
    [ -n "$ppid" ] || return 1
    pid=$ppid
  done
  return 1
}

# PIDs of this run's processes that no longer descend from the suite.
run_processes() {
  local dir pid
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "MOX_TEST_RUN=$MOX_TEST_RUN" || continue
    descends_from "$pid" "$SUITE_PID" || echo "$pid"
  done
}

case $mode in
snapshot)
  mkdir -p "$state"
  shared_folders >"$state/shared.before"
  home_entries >"$state/home.before"
  source_entries >"$state/source.before"
  exit 0
  ;;
check) ;;
*) echo "usage: $0 snapshot|check STATE" >&2; exit 2 ;;
esac

left=()
while IFS= read -r f; do
  left+=("in the suite's temporary folder: $f")
done < <(find "$SUITE_TMPDIR" -mindepth 1 -maxdepth 2 2>/dev/null)

# An X display whose lock still names the server of this run that held it.
if [ -f "$MOX_TEST_RUN/x-displays" ]; then
  while read -r n server; do
    lock=/tmp/.X$n-lock
    [ "$(tr -dc '0-9' 2>/dev/null <"$lock")" = "$server" ] || continue
    left+=("the lock of X display :$n, held by this run's server $server: $lock")
    [ -e "/tmp/.X11-unix/X$n" ] && left+=("the socket of X display :$n: /tmp/.X11-unix/X$n")
  done < <(sort -u "$MOX_TEST_RUN/x-displays")
fi

while IFS= read -r f; do
  [ "$(cat "$f/.mox-test-run" 2>/dev/null)" = "$MOX_TEST_RUN" ] && left+=("a folder of this run: $f")
done < <(comm -13 "$state/shared.before" <(shared_folders))

while IFS= read -r f; do
  left+=("in the user's HOME or caches: $f")
done < <(comm -13 "$state/home.before" <(home_entries))

while IFS= read -r f; do
  left+=("in the source tree: $f")
done < <(comm -13 "$state/source.before" <(source_entries))

# A process may be ending as the run ends: give it five seconds.
deadline=$((SECONDS + 5))
while processes=$(run_processes); [ -n "$processes" ] && [ $SECONDS -lt $deadline ]; do
  sleep 0.2
done
for pid in $processes; do
  left+=("a process still running: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)")
done

if [ ${#left[@]} -eq 0 ]; then
  echo "leftovers: none (temporary folders, caches and processes as before)"
  exit 0
fi
printf 'FAIL: left behind: %s\n' "${left[@]}"
exit 1
