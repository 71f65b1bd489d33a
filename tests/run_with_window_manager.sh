#!/usr/bin/env bash
# The built program in a real X server under the openbox window manager,
# used by keys and clicks as a user would, with the title bar as the witness:
# an image named on the command line becomes a page; Save As by its key, with
# a name typed without a suffix, gives report.plotsheet; opened again, the
# document shows its page, where a right click adds a marker; Undo takes it
# back to the saved state and Redo brings it again, each reflected in the
# title's modified mark; Save clears the mark and Quit ends the program
# without a question.
set -euo pipefail

program="$1"
data="$2"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

export HOME="$home"
export QT_QPA_PLATFORM=xcb
mkdir -p "$home/.plotboard"
printf '[General]\nWorking_Path=%s\n' "$home" >"$home/.plotboard/Settings.ini"

# The server must not reset when its last client leaves: a program started
# between two others would try to connect during the reset and fail.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
set -euo pipefail
program="$1"
home="$2"
data="$3"
pid=""

fail() {
    echo "$1"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    exit 1
}

# The id of the first visible window whose title matches, or nothing.
wait_for_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1 || true
}

# Presses the keys until a window with the title appears: under load the
# first press may come before the window has the keyboard focus.
press_for_window() {
    for _ in 1 2 3; do
        xdotool key --clearmodifiers "$1"
        found="$(timeout 10 xdotool search --sync --onlyvisible --name "$2" | head -n 1 || true)"
        [ -n "$found" ] && echo "$found" && return 0
    done
}

# Waits until the window has the title, which Qt sets a moment after the
# change it shows.
expect_title() {
    for _ in $(seq 200); do
        [ "$(xdotool getwindowname "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "the title is \"$(xdotool getwindowname "$1")\" instead of \"$2\" $3"
}

wait_for_end() {
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after the Quit shortcut"
    wait "$pid" || fail "the program ended with a failure"
    pid=""
}

openbox &
wm=$!
trap "kill $wm 2>/dev/null || true" EXIT

"$program" "$data/page.gif" &
pid=$!
window="$(wait_for_window "^Untitled\* - Plotboard$")"
[ -n "$window" ] || fail "no window titled Untitled* - Plotboard after importing an image"
xdotool windowactivate --sync "$window"
sleep 0.5

dialog="$(press_for_window ctrl+shift+s "^Save plotboard file$")"
[ -n "$dialog" ] || fail "Save As did not ask for a file name"
xdotool windowactivate --sync "$dialog"
xdotool type --delay 20 report
xdotool key Return
expect_title "$window" "report.plotsheet - Plotboard" "after Save As"
[ -f "$home/report.plotsheet" ] || fail "Save As did not write report.plotsheet"
xdotool key --clearmodifiers ctrl+q
wait_for_end

"$program" "$home/report.plotsheet" &
pid=$!
window="$(wait_for_window "^report.plotsheet - Plotboard$")"
[ -n "$window" ] || fail "the document named on the command line did not open"
xdotool windowactivate --sync "$window"
sleep 0.5

# The page view fills the middle of the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 3
expect_title "$window" "report.plotsheet* - Plotboard" "after a right click on the page"
xdotool key --clearmodifiers ctrl+z
expect_title "$window" "report.plotsheet - Plotboard" "after Undo"
xdotool key --clearmodifiers ctrl+shift+z
expect_title "$window" "report.plotsheet* - Plotboard" "after Redo"
xdotool key --clearmodifiers ctrl+s
expect_title "$window" "report.plotsheet - Plotboard" "after Save"
xdotool key --clearmodifiers ctrl+q
wait_for_end
' run_with_window_manager "$program" "$home" "$data"
