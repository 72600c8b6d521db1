# Running the cross-built Windows host under wine, headless; sourced by the Windows host tests.
#
# start_wine_session <wine-prefix>
#   Starts a private Xvfb screen (2560 × 1600) and a wine server that stays up between programs.
#   The prefix must exist (prepare_wine_prefix.sh makes it once per build folder).
# stop_wine_session
#   Stops both; the caller traps it on EXIT.

export LANG=C.UTF-8 LC_ALL=C.UTF-8
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

wine_xvfb_pid=
start_wine_session() {
    export WINEPREFIX=$1
    exec {wine_xvfb_out}< <(exec Xvfb -displayfd 1 -screen 0 2560x1600x24 -nolisten tcp 2>/dev/null)
    wine_xvfb_pid=$!
    local display
    IFS= read -r -t 20 -u "$wine_xvfb_out" display || { echo "Xvfb did not start" >&2; return 1; }
    exec {wine_xvfb_out}<&-
    export DISPLAY=":$display"
    wineserver -p
}

stop_wine_session() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
    [ -n "$wine_xvfb_pid" ] && kill "$wine_xvfb_pid" 2>/dev/null
    wine_xvfb_pid=
}

# wine_reg <reg arguments...>  (quiet)
wine_reg() { wine reg "$@" >/dev/null 2>&1; }

# The registry key with the user's light or dark app setting.
personalize_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
