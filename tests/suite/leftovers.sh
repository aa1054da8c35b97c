#!/usr/bin/env bash
# leftovers.sh snapshot|check STATE
#
# What a run of the suite leaves behind. `snapshot` records, before the run,
# the shared temporary folder (/tmp, and TMPDIR if it names another) and the
# user's caches; `check`, after it, prints what the run left and exits 1 when
# it left anything:
#   - anything in the suite's own temporary folder (SUITE_TMPDIR);
#   - in the shared temporary folder, a new X display lock whose holder has
#     ended, or a new X socket without a lock (X servers and compositors put
#     them in /tmp whatever TMPDIR says), and a new folder marked as this
#     run's (a file .mox-test-run holding MOX_TEST_RUN);
#   - a new entry in the user's caches (${XDG_CACHE_HOME:-~/.cache});
#   - a new file in the source tree (SUITE_SOURCE) outside build/, ignored
#     by git or not (a run-time's cache written beside a script);
#   - a process of this run still alive: one whose environment holds
#     MOX_TEST_RUN and that no longer descends from SUITE_PID (the suite
#     itself, which is still running the check).
# Other work on the machine is left out: only what this run could have made
# is compared, so a second copy of the suite beside it changes nothing.
# The caller exports MOX_TEST_RUN, SUITE_TMPDIR, SUITE_PID, SHARED_TMPDIR,
# USER_CACHE, SUITE_SOURCE.
set -uo pipefail
mode=$1 state=$2

shared_entries() {
  local d
  for d in /tmp /tmp/.X11-unix "$SHARED_TMPDIR"; do
    [ -d "$d" ] && find "$d" -mindepth 1 -maxdepth 1 2>/dev/null
  done | sort -u
}
# Files git does not track, ignored ones included, outside build/; none
# where the tree is no git checkout.
source_entries() {
  git -C "$SUITE_SOURCE" status --porcelain --ignored --untracked-files=all 2>/dev/null |
    sed -n 's/^\(??\|!!\) //p' | grep -v '^build/' | sort
}
cache_entries() { [ -d "$USER_CACHE" ] && find "$USER_CACHE" -mindepth 1 -maxdepth 2 2>/dev/null | sort; }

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
  shared_entries >"$state/shared.before"
  cache_entries >"$state/cache.before"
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

while IFS= read -r f; do
  case $f in
  /tmp/.X*-lock)
    holder=$(tr -dc '0-9' <"$f" 2>/dev/null)
    [ -n "$holder" ] && kill -0 "$holder" 2>/dev/null || left+=("an X display lock whose holder ended: $f")
    ;;
  /tmp/.X11-unix/X*)
    [ -e "/tmp/.X${f#/tmp/.X11-unix/X}-lock" ] || left+=("an X socket without its lock: $f")
    ;;
  *)
    [ -d "$f" ] && [ "$(cat "$f/.mox-test-run" 2>/dev/null)" = "$MOX_TEST_RUN" ] &&
      left+=("a folder of this run: $f")
    ;;
  esac
done < <(comm -13 "$state/shared.before" <(shared_entries))

while IFS= read -r f; do
  left+=("in the user's caches: $f")
done < <(comm -13 "$state/cache.before" <(cache_entries))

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
