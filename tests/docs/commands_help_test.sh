#!/usr/bin/env bash
# commands_help_test.sh SOURCE: every command of the tree (each executable
# file under script/, bench/, fuzz/, .ci/ and cmake/) answers --help with
# its usage on standard output, nothing on standard error, exit status 0,
# and runs nothing: the tools a command would start (apt-get, sudo, cmake,
# ctest, ...) are stand-ins here that record any call.
set -uo pipefail
source=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/mox-help.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
for tool in apt-get sudo dpkg-query cmake ctest cpack ninja make mmdebstrap valgrind node npm reprepro gpg lintian; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$tmp/calls" >"$tmp/bin/$tool"
  chmod +x "$tmp/bin/$tool"
done
status=0 checked=0
while IFS= read -r -d '' command; do
  head -c 2 "$command" | grep -q '#!' || continue
  name=${command#"$source"/}
  checked=$((checked + 1))
  : >"$tmp/calls"
  got=0
  (cd "$tmp" && PATH="$tmp/bin:$PATH" timeout 10 "$command" --help >"$tmp/out" 2>"$tmp/err") || got=$?
  problems=()
  [ "$got" = 0 ] || problems+=("exit status $got")
  grep -qi '^usage: ' "$tmp/out" || problems+=("no usage line on standard output")
  [ -s "$tmp/err" ] && problems+=("standard error: $(head -c 300 "$tmp/err")")
  [ -s "$tmp/calls" ] && problems+=("ran $(tr '\n' ';' <"$tmp/calls")")
  if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s --help: %s\n' "$name" "${problems[@]}"
    status=1
  else
    echo "$name --help: $(grep -i -m1 '^usage: ' "$tmp/out")"
  fi
done < <(find "$source/script" "$source/bench" "$source/fuzz" "$source/.ci" "$source/cmake" \
  -type f -perm -u+x -print0 | sort -z)
[ "$checked" -gt 0 ] || { echo "FAIL: no commands found under $source"; exit 1; }
exit $status
