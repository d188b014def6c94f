#!/usr/bin/env bash
# Helpers for the end-to-end tests; source it first. See e2e/README.md.
set -euo pipefail

: "${SPULORA_BIN:?SPULORA_BIN must name the program}"
: "${SPULORA_SOURCE:?SPULORA_SOURCE must name the source tree}"
E2E_TIMEOUT="${E2E_TIMEOUT:-20}"
SPULORA_PID=""

# A screenshot of the whole screen: NAME.png in the current folder.
screenshot() {
    import -window root "$PWD/$1.png" 2>/dev/null || true
}

fail() {
    echo "e2e: $*" >&2
    exit 1
}

_e2e_on_exit() {
    local status=$?
    if [ $status -ne 0 ]; then
        screenshot failure
        echo "e2e: failed (status $status); screen in $PWD/failure.png" >&2
    fi
    if [ -n "$SPULORA_PID" ] && kill -0 "$SPULORA_PID" 2>/dev/null; then
        kill "$SPULORA_PID" 2>/dev/null || true
    fi
    exit $status
}
trap _e2e_on_exit EXIT

# start_spulora [ARGS...]: the program in the background, its output in spulora.log.
start_spulora() {
    "$SPULORA_BIN" "$@" >spulora.log 2>&1 &
    SPULORA_PID=$!
}

# Ends the program with Alt+X ("~Beenden", the path of the frame's close control; Xvfb has no
# window manager that would act on Alt+F4) and waits for it to end (kills it after 10 s).
# Returns the program's exit status.
stop_spulora() {
    [ -n "$SPULORA_PID" ] || return 0
    local window
    window=$(xdotool search --onlyvisible --pid "$SPULORA_PID" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && send_keys "$window" alt+x 2>/dev/null || true
    local i
    for i in $(seq 1 40); do
        kill -0 "$SPULORA_PID" 2>/dev/null || break
        sleep 0.25
    done
    if kill -0 "$SPULORA_PID" 2>/dev/null; then
        kill "$SPULORA_PID" 2>/dev/null || true
    fi
    local status=0
    wait "$SPULORA_PID" || status=$?
    SPULORA_PID=""
    return $status
}

# wait_for_window NAME [SECONDS]: prints the id of the first visible window whose title
# matches NAME; fails when none appears in time.
wait_for_window() {
    local name="$1" limit="${2:-$E2E_TIMEOUT}" window="" i
    for i in $(seq 1 $((limit * 4))); do
        window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1 || true)
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.25
    done
    fail "no window named '$name' after $limit s"
}

# expect_no_window NAME [SECONDS]: waits until no visible window's title matches NAME.
expect_no_window() {
    local name="$1" limit="${2:-$E2E_TIMEOUT}" i
    for i in $(seq 1 $((limit * 4))); do
        xdotool search --onlyvisible --name "$name" >/dev/null 2>&1 || return 0
        sleep 0.25
    done
    fail "window '$name' still open after $limit s"
}

# send_keys WINDOW KEY...: activates the window, then sends each key.
send_keys() {
    local window="$1"
    shift
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.15
    done
}

# type_text WINDOW TEXT: types the text into the window's focused control.
type_text() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    xdotool type --delay 30 --clearmodifiers "$2"
}

clipboard_text() {
    xclip -selection clipboard -o 2>/dev/null
}

# wait_for_message [SECONDS]: prints the id of a visible message dialog of the program: a
# window owned by another window, without a title of its own (the system shows the program's
# name, "Spulora", in its place).
wait_for_message() {
    local limit="${1:-$E2E_TIMEOUT}" window name i
    for i in $(seq 1 $((limit * 4))); do
        for window in $(xdotool search --onlyvisible --pid "$SPULORA_PID" 2>/dev/null); do
            name="$(xdotool getwindowname "$window" 2>/dev/null || true)"
            [ -z "$name" ] || [ "$name" = "Spulora" ] || continue
            xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id" || continue
            echo "$window"
            return 0
        done
        sleep 0.25
    done
    fail "no message after $limit s"
}

# search_titles MAIN TEXT: Alt+S in the main window, TEXT as the title criterion, "~Suchen";
# prints the id of the result list ("Suchergebnis").
search_titles() {
    local main="$1" text="$2" form result
    send_keys "$main" alt+s
    form=$(wait_for_window "^Suchkriterien$")
    sleep 0.5
    type_text "$form" "$text"
    send_keys "$form" Return
    result=$(wait_for_window "^Suchergebnis$")
    sleep 0.5
    echo "$result"
}

# type_file_name PATH: types PATH into the open dialog "Datei speichern unter" and confirms it.
type_file_name() {
    local save
    save=$(wait_for_window "^Datei speichern unter$")
    sleep 0.5
    type_text "$save" "$1"
    send_keys "$save" Return
}
