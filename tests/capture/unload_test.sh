#!/bin/sh
# The package is marked never to be unmapped (its form outlives a dlclose),
# and a till that loads, captures and unloads it ten times, then changes its
# font and deletes its application, neither crashes nor grows.
# usage: unload_test.sh HOST PACKAGE
set -u
host=$1 package=$2
readelf -d "$package" | grep -q 'Flags:.*NODELETE' || {
  echo "FAIL: $package is not marked NODELETE"
  exit 1
}
QT_QPA_PLATFORM=offscreen "$host" "$package"
