#!/usr/bin/env bash
# Runs the built program in a virtual X server with a home folder of its own:
# waits for its window, checks the first-start geometry, quits it with the
# Quit shortcut and expects it to end with exit code 0.
set -euo pipefail

program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

export HOME="$home"
export QT_QPA_PLATFORM=xcb

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
set -euo pipefail
"$1" &
pid=$!

window="$(timeout 60 xdotool search --sync --onlyvisible --name "^Untitled - Plotboard$" | head -n 1)"
if [ -z "$window" ]; then
    echo "no window titled Untitled - Plotboard appeared"
    kill "$pid"
    exit 1
fi

eval "$(xdotool getwindowgeometry --shell "$window")"
if [ "$WIDTH" != 800 ] || [ "$HEIGHT" != 600 ] || [ "$X" != 30 ] || [ "$Y" != 30 ]; then
    echo "first start opened at ${X},${Y} ${WIDTH}x${HEIGHT} instead of 30,30 800x600"
    kill "$pid"
    exit 1
fi

xdotool windowfocus --sync "$window"
xdotool key ctrl+q

for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end after the Quit shortcut"
    kill "$pid"
    exit 1
fi
wait "$pid"
' run_in_xvfb "$program"

test -d "$home/.plotboard"
