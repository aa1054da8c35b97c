#!/usr/bin/env bash
# Installs the .msi into a Wine prefix of its own (wine msiexec /i, quiet),
# checks what it put under Program Files, and has the installed C example
# capture on the form from there, with no other folder on its DLL path
# (run under run_under_xvfb.sh). Removes the prefix afterwards.
# Usage: install_msi.sh MSI PREFIX
set -u
msi=$1
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# Wine leaves its server's folder in TMPDIR: this prefix's goes with it.
export TMPDIR=$WINEPREFIX.tmp
here=$(cd "$(dirname "$0")" && pwd)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
rm -rf "$WINEPREFIX" "$TMPDIR"
mkdir -p "$TMPDIR"
cleanup() {
  "$(dirname "$wine")/wineserver" -k 2>/dev/null
  rm -rf "$WINEPREFIX" "$TMPDIR"
}
trap cleanup EXIT
"$wine" wineboot -i >/dev/null 2>&1
"$wine" msiexec /i "$(readlink -f "$msi")" /qn >/dev/null 2>&1 || { echo "FAIL: msiexec /i exited $?"; exit 1; }
folder="$WINEPREFIX/drive_c/Program Files/Pkg_Mox04526"
for f in mox_capture.dll Pkg_Mox04526.dll Qt6Core.dll platforms/qwindows.dll include/mox_capture.h capture.exe; do
  [ -f "$folder/$f" ] || { echo "FAIL: the .msi installed no $f"; ls -R "$folder" 2>&1 | head -20; exit 1; }
done
echo "installed: $(find "$folder" -type f | wc -l) files"
unset WINEPATH
"$here/../display/hosts/drive_host.sh" "$wine" "$folder/capture.exe"
