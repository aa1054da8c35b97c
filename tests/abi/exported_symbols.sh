#!/bin/sh
# Prints what a shared library exports, one "NAME@@VERSION" a line, sorted:
# the form of the committed lists under symbols/.
# usage: exported_symbols.sh LIBRARY
# The version node's own entry (type A) is no symbol a host binds to.
LC_ALL=C nm -D --defined-only "$1" | awk '$2 != "A" { print $3 }' | LC_ALL=C sort
