#!/usr/bin/env bash
# elf_checks.sh run-paths|hardening ROOT [--required] [--files LIST]
#
# run-paths: every ELF file under ROOT finds its libraries relative to itself.
#   Each RPATH/RUNPATH entry starts with $ORIGIN and names a folder inside
#   ROOT. An empty entry (the working directory, searched before the system's
#   folders), a relative one or an absolute one (the build tree, say) fails.
#   --required: every program and library must carry a run path.
#   --files LIST: check the files LIST names (one a line, each must exist)
#   instead of every ELF file found under ROOT.
# hardening: every program and library under ROOT is linked with full RELRO
#   (GNU_RELRO and BIND_NOW) and a non-executable stack; where it keeps debug
#   information, every unit was compiled with -fstack-protector-strong,
#   -fstack-clash-protection and (on x86) -fcf-protection; and
#   the tree calls the stack protector's and _FORTIFY_SOURCE's checks.
#
# Also sourced by install_test.sh for its functions.

# Programs and shared libraries under ROOT (or named in LIST), NUL-separated;
# object files and static archives have no dynamic section and are left out.
elf_files() {  # ROOT [LIST]
  local f
  if [ -n "${2:-}" ]; then
    while IFS= read -r f; do
      [ -n "$f" ] || continue
      [ -f "$f" ] || continue  # check_run_paths reports it
      printf '%s\0' "$(realpath "$f")"
    done <"$2"
    return
  fi
  while IFS= read -r -d '' f; do
    head -c 4 "$f" 2>/dev/null | matches $'\x7fELF' || continue
    readelf -h "$f" 2>/dev/null | matches -E 'Type: +(EXEC|DYN)' || continue
    printf '%s\0' "$f"
  done < <(find "$1" -type f -print0)
}

elf_fail() { echo "FAIL: $*" >&2; return 1; }

# grep -q that reads all its input: under pipefail, a writer that grep -q's
# early exit cuts off (SIGPIPE) fails the whole pipe, more often on a loaded
# machine, turning a match into a failure (or a "must not match" into a pass).
matches() { grep "$@" >/dev/null; }

check_run_paths() {  # ROOT [--required] [--files LIST]
  local root required="" list="" f line paths entry top status=0
  root=$(realpath "$1")
  shift
  while [ $# -gt 0 ]; do
    case $1 in
      --required) required=1 ;;
      --files) list=$2; shift ;;
    esac
    shift
  done
  if [ -n "$list" ]; then
    while IFS= read -r f; do
      [ -z "$f" ] || [ -f "$f" ] || { elf_fail "$f is not built"; status=1; }
    done <"$list"
  fi
  while IFS= read -r -d '' f; do
    paths=$(readelf -d "$f" | sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]$/\2/p')
    if [ -z "$paths" ]; then
      [ -n "$required" ] && { elf_fail "${f#"$root"/} has no run path"; status=1; }
      continue
    fi
    while IFS= read -r line; do
      # Split on ':' keeping empty entries, a leading or trailing one included.
      local -a entries=()
      IFS=: read -r -a entries <<<"$line:"
      for entry in "${entries[@]}"; do
        entry=${entry//'${ORIGIN}'/'$ORIGIN'}
        case $entry in
          '$ORIGIN' | '$ORIGIN/'*)
            top=$(realpath -m "$(dirname "$f")${entry#'$ORIGIN'}")
            case $top/ in
              "$root"/*) ;;
              *) elf_fail "${f#"$root"/} has run path entry $entry, which leaves the tree ($top)"; status=1 ;;
            esac
            ;;
          '') elf_fail "${f#"$root"/} has an empty run path entry (the working directory): [$line]"; status=1 ;;
          *) elf_fail "${f#"$root"/} has run path entry $entry, not relative to \$ORIGIN: [$line]"; status=1 ;;
        esac
      done
    done <<<"$paths"
  done < <(elf_files "$root" "$list")
  return $status
}

check_hardening() {  # ROOT
  local root f name dynamic segments producers flag status=0 checked=0 protected=0 fortified=0
  # Debian's own build flags on amd64 (dpkg 1.22); -fcf-protection is x86's alone.
  local hardening_flags="-fstack-protector-strong -fstack-clash-protection"
  case $(uname -m) in x86_64 | i?86) hardening_flags="$hardening_flags -fcf-protection" ;; esac
  root=$(realpath "$1")
  while IFS= read -r -d '' f; do
    name=${f#"$root"/}
    checked=$((checked + 1))
    dynamic=$(readelf -d "$f")
    segments=$(readelf -lW "$f")
    grep -qE '\(BIND_NOW\)|\(FLAGS\).*\bNOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" ||
      { elf_fail "$name: no BIND_NOW (link with -z now)"; status=1; }
    grep -q 'GNU_RELRO' <<<"$segments" || { elf_fail "$name: no GNU_RELRO segment (link with -z relro)"; status=1; }
    grep -qE 'GNU_STACK.* RW +0x' <<<"$segments" ||
      { elf_fail "$name: the stack is executable or unmarked: $(grep GNU_STACK <<<"$segments")"; status=1; }
    # With debug information, each compiled unit names its options.
    producers=$(readelf -p .debug_str "$f" 2>/dev/null | grep -oE 'GNU C[^ ]* [0-9][^]]*' || true)
    for flag in $hardening_flags; do
      if [ -n "$producers" ] && grep -qv -- "$flag" <<<"$producers"; then
        elf_fail "$name: a unit compiled without $flag: $(grep -v -- "$flag" <<<"$producers" | head -1)"
        status=1
      fi
    done
    # A file imports the checks only where its code needs them; the tree as a
    # whole must show both.
    nm -D --undefined-only "$f" 2>/dev/null | matches ' __stack_chk_fail' && protected=$((protected + 1))
    nm -D --undefined-only "$f" 2>/dev/null | grep -v ' __stack_chk_fail' | matches -E ' __[a-z0-9_]+_chk(@|$)' &&
      fortified=$((fortified + 1))
  done < <(elf_files "$root")
  [ "$checked" -gt 0 ] || { elf_fail "no ELF files under $root"; status=1; }
  [ "$protected" -gt 0 ] || { elf_fail "no file calls __stack_chk_fail: not compiled with -fstack-protector-strong"; status=1; }
  [ "$fortified" -gt 0 ] || { elf_fail "no file calls a checked libc function: not compiled with _FORTIFY_SOURCE=2"; status=1; }
  return $status
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  case ${1:-} in
    run-paths) check_run_paths "${@:2}" && echo "run paths: every ELF file under $2 is \$ORIGIN-relative" ;;
    hardening) check_hardening "$2" && echo "hardening: every ELF file under $2 is hardened" ;;
    *) echo "usage: $0 run-paths|hardening ROOT [--required] [--files LIST]" >&2; exit 2 ;;
  esac
fi
