#!/usr/bin/env bash
# Runs the in-process window tests (test_windows_host_window.exe) under wine.
set -euo pipefail
prefix=$1 program=$2
source "$(dirname "$0")/wine_session.bash"
trap stop_wine_session EXIT
start_wine_session "$prefix"
status=0
wine "$program" || status=$?
exit "$status"
