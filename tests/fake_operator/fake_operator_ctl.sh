#!/usr/bin/env bash
# Starts and stops one veldo-fake-operator for a CTest fixture.
#   fake_operator_ctl.sh start <program> <env file> [program args...]
#   fake_operator_ctl.sh stop <env file>
# `start` returns once the program has printed its environment lines, which
# it leaves in <env file> (the process id goes to <env file>.pid).
set -euo pipefail

action=$1
shift
case "$action" in
start)
    program=$1
    env_file=$2
    shift 2
    mkdir -p "$(dirname "$env_file")"
    rm -f "$env_file" "$env_file.pid" "$env_file.partial"
    # setsid: the program outlives this script, which CTest waits for.
    setsid "$program" --port 0 "$@" >"$env_file.partial" 2>"$env_file.log" </dev/null &
    pid=$!
    echo "$pid" >"$env_file.pid"
    for _ in $(seq 1 300); do
        if grep -q '^VELDO_DEMO_PASSWORD=' "$env_file.partial" 2>/dev/null; then
            mv "$env_file.partial" "$env_file"
            exit 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "fake operator exited before it was ready:" >&2
            cat "$env_file.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    echo "fake operator not ready after 30 s" >&2
    kill -TERM "$pid" 2>/dev/null || true
    exit 1
    ;;
stop)
    env_file=$1
    [ -f "$env_file.pid" ] || exit 0
    pid=$(cat "$env_file.pid")
    rm -f "$env_file.pid"
    kill -TERM "$pid" 2>/dev/null || exit 0
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || exit 0
        sleep 0.1
    done
    echo "fake operator $pid ignored SIGTERM; killing it" >&2
    kill -KILL "$pid" 2>/dev/null || true
    exit 1
    ;;
*)
    echo "usage: $0 start <program> <env file> [args...] | stop <env file>" >&2
    exit 2
    ;;
esac
