#!/usr/bin/env bash
# Runs zawadio.exe, built with the stand-in engine, under wine and checks what it did: where its
# window is at each display scale, that it stays hidden until the first frame, the title-bar
# theme, the arguments handed to the app, the exit codes and a DPI change. The stand-in engine
# writes a line-oriented report of what the host asked of it (see standin_engine.cpp).
set -uo pipefail
prefix=$1 program=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_session.bash"
work=$(mktemp -d)
trap 'stop_wine_session; rm -rf "$work"' EXIT
start_wine_session "$prefix" || exit 1

passed=0 failed=0
report= stderr= status=

# run <name> [VAR=value...] [-- arguments...]: runs the program once; sets report, stderr, status.
run() {
    local name=$1 envs=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do envs+=("$1"); shift; done
    [ "${1:-}" = -- ] && shift
    report="$work/$name.report" stderr="$work/$name.stderr" status=0
    : >"$report"
    env ZAWADIO_STANDIN_REPORT="Z:$report" "${envs[@]}" \
        timeout 60 wine "$program" "$@" >"$work/$name.stdout" 2>"$stderr" || status=$?
}

pass() { passed=$((passed + 1)); }
fail() {
    failed=$((failed + 1))
    echo "FAIL $1"
    echo "  report:"; sed 's/^/    /' "$report"
}
expect_status() { [ "$status" = "$2" ] && pass || fail "$1: exit code $status, expected $2"; }
# The report has a line starting with the given text.
expect_line() {
    EXPECTED="$2" awk 'BEGIN { p = ENVIRON["EXPECTED"] } index($0, p) == 1 && (length($0) == length(p) || substr($0, length(p) + 1, 1) == " ") { found = 1 }
        END { exit !found }' "$report" && pass || fail "$1: no line '$2'"
}
expect_no_line() { grep -q "^$2" "$report" && fail "$1: unexpected line '$2'" || pass; }
# The report's lines starting with these words come in this order.
expect_order() {
    local name=$1
    shift
    local got
    got=$(grep -E "^($(IFS='|'; echo "$*"))( |$)" "$report" | cut -d' ' -f1 | tr '\n' ' ')
    [ "$got" = "$* " ] && pass || fail "$name: order '$got', expected '$* '"
}
# Every report line that shows the window has the view filling the client area.
expect_view_fills_client() {
    awk '/ client / { for (i = 1; i <= NF; i++) { if ($i == "client") c = $(i+1) " " $(i+2) " " $(i+3) " " $(i+4); if ($i == "view") v = $(i+1) " " $(i+2) " " $(i+3) " " $(i+4) } if (c != v) bad = 1 } END { exit bad }' "$report" \
        && pass || fail "$1: the view does not fill the client area"
}

set_dpi() { wine_reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f; }

# Window origin (10, 10) and size 1280 × 820 in logical pixels, scaled by DPI / 96 and truncated.
while read -r dpi x y width height; do
    set_dpi "$dpi"
    run "scale-$dpi" ZAWADIO_STANDIN_CLOSE=1
    name="$dpi DPI"
    expect_status "$name" 0
    expect_line "$name" "frame-after-callback visible 1 window $x $y $width $height"
    expect_view_fills_client "$name"
done <<'TABLE'
96 10 10 1280 820
120 12 12 1600 1025
144 15 15 1920 1230
TABLE

# At 150 %: hidden until the engine's first frame, shown by it; plug-ins in order; closing the
# window ends the engine and the program with 0.
name="first frame"
report="$work/scale-144.report"
client=$(sed -n 's/^view-controller \([0-9]* [0-9]*\)$/\1/p' "$report")
expect_line "$name" "redraw visible 0 window 15 15 1920 1230"
expect_line "$name" "frame-before-callback visible 0"
expect_line "$name" "frame-after-callback visible 1"
grep -q "^frame-after-callback .* client 0 0 $client " "$report" && pass ||
    fail "$name: the view was created at $client, not the client size"
expect_order "$name" project view-controller registrar plugin registrar plugin redraw \
    frame-before-callback frame-after-callback view-controller-released
expect_line "$name" "plugin secure-storage SecureStoragePlugin"
expect_line "$name" "plugin url-launcher UrlLauncherPlugin"
expect_line "$name" 'project data\standin_assets data\icudtl.dat data\app.so entry-point default'

# The title bar: dark mode is asked of the window manager whenever the setting can be read (the
# value itself is checked by the in-process tests); wine logs each request.
dwm_requests() { grep -c 'DwmSetWindowAttribute ([0-9A-Fa-f]*, 14, [0-9A-Fa-f]*, 4)' "$stderr"; }
for setting in 0 1 absent; do
    if [ "$setting" = absent ]; then
        wine_reg delete "$personalize_key" /v AppsUseLightTheme /f
    else
        wine_reg add "$personalize_key" /v AppsUseLightTheme /t REG_DWORD /d "$setting" /f
    fi
    run "theme-$setting" ZAWADIO_STANDIN_CLOSE=1 WINEDEBUG=-all,fixme+dwmapi
    name="AppsUseLightTheme $setting"
    expect_status "$name" 0
    expected=1
    [ "$setting" = absent ] && expected=0
    [ "$(dwm_requests)" = "$expected" ] && pass ||
        fail "$name: $(dwm_requests) dark-mode requests, expected $expected"
done

# Arguments reach the app's entry point in UTF-8, without the program path.
arguments=("héllo wörld" "日本語" "🎁 zawadi" "" 'a"b' "plain")
run arguments ZAWADIO_STANDIN_CLOSE=1 -- "${arguments[@]}"
expect_status "arguments" 0
expect_line "arguments" "arguments ${#arguments[@]}"
expected=$(for a in "${arguments[@]}"; do h=$(printf '%s' "$a" | xxd -p | tr -d '\n'); echo "argument ${h:--}"; done)
[ "$(grep '^argument ' "$report")" = "$expected" ] && pass ||
    fail "arguments: got $(grep '^argument ' "$report" | tr '\n' ';') expected $(tr '\n' ';' <<<"$expected")"

# No view or no engine: exit code 1, and the window is never shown.
for failure in view engine; do
    run "fail-$failure" ZAWADIO_STANDIN_FAIL=$failure
    name="no $failure"
    expect_status "$name" 1
    expect_no_line "$name" "frame-"
done

# Moved to a monitor with another scale: the window takes the rectangle Windows suggests.
run dpi-change ZAWADIO_STANDIN_CLOSE=1 ZAWADIO_STANDIN_DPI_CHANGE=100,50,800,600
expect_status "DPI change" 0
expect_line "DPI change" "after-dpi-change visible 1 window 100 50 800 600"
expect_view_fills_client "DPI change"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
