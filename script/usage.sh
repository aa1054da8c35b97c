# shellcheck shell=bash
# Sourced first by the commands of script/, bench/ and fuzz/: with -h or
# --help, prints the command's opening comment (its usage) and exits 0,
# having done nothing else.
case ${1:-} in
-h | --help)
  sed -n '2,/^[^#]/{/^#/{s/^# \{0,1\}//;p}}' "$0"
  exit 0
  ;;
esac
