#!/usr/bin/env bash
# Makes the wine prefix of a build folder once (about 10 s): Windows' folders and registry for the
# Windows host tests.
set -euo pipefail
prefix=$1
[ -f "$prefix/.zawadio-ready" ] && exit 0
rm -rf "$prefix"
export LANG=C.UTF-8 WINEDEBUG=-all WINEPREFIX="$prefix"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# No display: wineboot needs none, and nothing may open a window here.
env -u DISPLAY wine wineboot -i >/dev/null 2>&1
wineserver -w
touch "$prefix/.zawadio-ready"
