#!/usr/bin/env bash
# The C interface puts its code into the host kit's procedure variables and
# the Qt application, so the loader must never unmap it (NODELETE).
set -euo pipefail
readelf -d "$1" | grep -q 'Flags:.*NODELETE' || { echo "$1 can be unloaded (no NODELETE)"; exit 1; }
echo "$1 stays loaded"
