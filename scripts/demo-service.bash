# Starting the local Zawadio demo service; sourced by scripts/run and scripts/bench.
#
# start_demo_service <program> <request-log> [forward-codes]
#   Starts the service on a free loopback port and waits for the base URL it prints on its first
#   line. Sets DEMO_PID and DEMO_URL. The service's log of requests goes to <request-log>. With
#   forward-codes, the registration codes the service "sends" (lines "code for <address>: <code>")
#   are shown on the terminal so that a user can register; its other output is dropped. The
#   caller stops the service with stop_demo_service.
start_demo_service() {
    local program=$1 log=$2 forward=${3:-}
    exec {DEMO_OUT}< <(exec "$program" --port 0 2>"$log")
    DEMO_PID=$!
    if ! IFS= read -r -t 30 -u "$DEMO_OUT" DEMO_URL || [[ $DEMO_URL != http*://* ]]; then
        echo "The demo service did not start (first line: '${DEMO_URL:-}')." >&2
        stop_demo_service
        return 1
    fi
    [[ $DEMO_URL == */ ]] || DEMO_URL+=/
    if [ -n "$forward" ]; then
        grep --line-buffered -i 'code for' <&"$DEMO_OUT" >&2 &
    else
        cat <&"$DEMO_OUT" >/dev/null &
    fi
    exec {DEMO_OUT}<&-
}

stop_demo_service() {
    if [ -n "${DEMO_PID:-}" ]; then
        kill "$DEMO_PID" 2>/dev/null || true
        wait "$DEMO_PID" 2>/dev/null || true
        DEMO_PID=
    fi
}
