#!/bin/sh
# Runs a command on an X server of its own. Xvfb picks the first free display
# number itself and writes it to a pipe (-displayfd), which is atomic where
# choosing a number beforehand races with other servers starting at the same
# time.
set -eu
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT INT TERM
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
if ! read -r number <"$dir/display"; then
    cat "$dir/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$number"
export DISPLAY
"$@"
