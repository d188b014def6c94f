#!/usr/bin/env bash
# The title shows the file named on the command line (a long path shortened), F3 opens the
# file dialog, Backspace with Alt does nothing while there is nothing to undo, and Alt+X ends
# the program without touching the collection.
source "$SPULORA_SOURCE/e2e/lib.sh"

# wait_for_exit: the program ends by itself within 10 s, with status 0.
wait_for_exit() {
    local i
    for i in $(seq 1 40); do
        kill -0 "$SPULORA_PID" 2>/dev/null || break
        sleep 0.25
    done
    kill -0 "$SPULORA_PID" 2>/dev/null && fail "the program is still running"
    local status=0
    wait "$SPULORA_PID" || status=$?
    SPULORA_PID=""
    [ $status -eq 0 ] || fail "the program ended with status $status"
}

mkdir -p archiv/2024
cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" archiv/2024/SAMMLUNG.VDB
start_spulora "$PWD/archiv/2024/SAMMLUNG.VDB"
main=$(wait_for_window "^Spulora - ")
title=$(xdotool getwindowname "$main")
[ "$title" = "Spulora - [/.../SAMMLUNG.VDB]" ] || fail "title '$title'"

send_keys "$main" F3
dialog=$(wait_for_window "^Datei öffnen$")
send_keys "$dialog" Escape
expect_no_window "^Datei öffnen$"

send_keys "$main" alt+BackSpace
sleep 1
[ "$(xdotool search --onlyvisible --name "^Rückgängig machen$" 2>/dev/null)" = "" ] ||
    fail "the undo list opened although nothing can be undone"

send_keys "$main" alt+x
wait_for_exit
cmp -s archiv/2024/SAMMLUNG.VDB "$SPULORA_SOURCE/data/SAMMLUNG.VDB" || fail "the collection changed"

# A path of up to 20 characters shows as it is.
cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" SAMMLUNG.VDB
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "^Spulora - ")
title=$(xdotool getwindowname "$main")
[ "$title" = "Spulora - [SAMMLUNG.VDB]" ] || fail "title '$title'"
send_keys "$main" alt+x
wait_for_exit
