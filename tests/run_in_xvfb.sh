#!/usr/bin/env bash
# Runs the built program in a virtual X server with a home folder of its own:
# waits for its window, checks the first-start geometry, quits it with the
# Quit shortcut and expects it to end with exit code 0. Then starts it as a
# file manager or a shell would: --version; a document and an image named on
# the command line, which open and become a page; a missing document, which
# gives the error box, titled with the program's name. The modified document
# ended by the system is kept as a recovery copy: the next start offers it,
# and the recovered document saves to the original.
set -euo pipefail

program="$1"
data="$2"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

export HOME="$home"
export QT_QPA_PLATFORM=xcb

# The document without pages: magic, marker size 32, colour, two empty
# header lines, no page.
printf '\x62\x60\x01\x00\x20\x00\x00\x00\x07\x00\x00\x00#f79741\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' \
    >"$home/empty.plotsheet"

# The server must not reset when its last client leaves: a program started
# between two others would try to connect during the reset and fail.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
set -euo pipefail
program="$1"
home="$2"
data="$3"

fail() {
    echo "$1"
    kill "$pid" 2>/dev/null || true
    exit 1
}

# The id of the first visible window whose title matches, or nothing.
wait_for_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1 || true
}

# The same for a title that Qt gives only as _NET_WM_NAME, as it does to a
# message box without a title of its own: xdotool --name reads WM_NAME, but
# getwindowname reads the title a window manager shows.
wait_for_titled_window() {
    for _ in $(seq 600); do
        for candidate in $(xdotool search --onlyvisible --name ""); do
            if [ "$(xdotool getwindowname "$candidate")" = "$1" ]; then
                echo "$candidate"
                return
            fi
        done
        sleep 0.1
    done
}

"$program" &
pid=$!
window="$(wait_for_window "^Untitled - Plotboard$")"
[ -n "$window" ] || fail "no window titled Untitled - Plotboard appeared"

eval "$(xdotool getwindowgeometry --shell "$window")"
# Two thirds of the 1280 x 1024 screen, centred; the window may add a pixel
# or two of height for its layout.
if [ "$WIDTH" != 853 ] || [ "$X" != 213 ] || [ "$HEIGHT" -lt 682 ] || [ "$HEIGHT" -gt 686 ] \
    || [ "$Y" -lt 168 ] || [ "$Y" -gt 171 ]; then
    fail "first start opened at ${X},${Y} ${WIDTH}x${HEIGHT} instead of 213,171 853x682"
fi

xdotool windowfocus --sync "$window"
xdotool key ctrl+q

for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after the Quit shortcut"
wait "$pid"

pid=""
version="$("$program" --version)"
[ "$version" = "plotboard 3.0" ] || fail "--version printed \"$version\""

# The imported page makes the document modified: the title shows the mark.
"$program" "$home/empty.plotsheet" "$data/page.gif" &
pid=$!
[ -n "$(wait_for_window "^empty.plotsheet\* - Plotboard$")" ] \
    || fail "the document and image named on the command line did not open as one modified document"
kill "$pid"
wait "$pid" || true

"$program" &
pid=$!
dialog="$(wait_for_window "^Recover Documents")"
[ -n "$dialog" ] || fail "no recovery offered after the modified document was ended by the system"
xdotool windowfocus --sync "$dialog"
xdotool key Return
window="$(wait_for_window "^empty.plotsheet\* - Plotboard$")"
[ -n "$window" ] || fail "the recovered document did not open under its own name with changes to save"
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
[ -n "$(wait_for_window "^empty.plotsheet - Plotboard$")" ] || fail "the recovered document was not saved"
kill "$pid"
wait "$pid" || true
# The empty document has 35 bytes; the imported page makes it larger.
[ "$(stat -c %s "$home/empty.plotsheet")" -gt 35 ] \
    || fail "the saved document does not hold the recovered page"

# A logout while the start still shows a box ends the program all the same.
"$program" "$home/missing.plotsheet" &
pid=$!
[ -n "$(wait_for_titled_window "Plotboard")" ] || fail "no error box titled Plotboard for a missing document"
kill -TERM "$pid"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on a termination while its start showed a box"
wait "$pid" || true

"$program" "$home/missing.plotsheet" &
pid=$!
box="$(wait_for_titled_window "Plotboard")"
[ -n "$box" ] || fail "no error box titled Plotboard for a missing document"
xdotool windowfocus --sync "$box"
xdotool key Return
[ -n "$(wait_for_window "^Untitled - Plotboard$")" ] || fail "no empty window after the error box"
kill "$pid"
wait "$pid" || true
' run_in_xvfb "$program" "$home" "$data"

test -d "$home/.plotboard"
