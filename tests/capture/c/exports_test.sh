#!/usr/bin/env bash
# The dynamic symbols a library defines are exactly the names its version
# script makes global, each under the script's one version node; and it
# stays loaded once loaded.
set -euo pipefail
library=$1
map=$2
node=$(grep -oE '^[A-Z0-9_]+ *\{' "$map" | tr -d ' {')
expected=$( (echo "$node"; sed -n '/global:/,/local:/p' "$map" | grep -oE '^ *[a-z_0-9]+;' | tr -d ' ;' |
  sed "s/\$/@@$node/") | sort)
actual=$(nm -D --defined-only "$library" | awk '{print $3}' | sort)
if [ "$expected" != "$actual" ]; then
  echo "exported symbols differ from $map:"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
# It puts its code into the host kit's procedure variables, so it must never be unmapped.
readelf -d "$library" | grep -q 'Flags:.*NODELETE' || { echo "$library can be unloaded (no NODELETE)"; exit 1; }
echo "$library exports exactly: $(echo $actual)"
