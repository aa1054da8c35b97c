#!/usr/bin/env bash
# The dynamic symbols a library defines are exactly the names its version
# script makes global, each under the script's one version node.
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
echo "$library exports exactly: $(echo $actual)"
