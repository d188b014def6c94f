#!/usr/bin/env bash
# A file on the command line that cannot be loaded: the error message (dialog 35) comes
# first; then the main window shows the plain title, F2 does nothing, and Alt+X ends.
source "$SPULORA_SOURCE/e2e/lib.sh"

printf '*XY9*\r\nkein Spulora-Format\r\n' >KAPUTT.VDB
start_spulora KAPUTT.VDB
# The message has no title of its own; it is the one window, owned by the main window.
message=""
for _ in $(seq 1 80); do
    message=$(xdotool search --onlyvisible --pid "$SPULORA_PID" 2>/dev/null | head -n1 || true)
    [ -n "$message" ] && break
    sleep 0.25
done
[ -n "$message" ] || fail "no window appeared"
xprop -id "$message" WM_TRANSIENT_FOR | grep -q "window id" || fail "the first window is no message"
screenshot load-failed
send_keys "$message" Return

main=$(wait_for_window "^Spulora$")
sleep 0.5
send_keys "$main" F2
sleep 1
[ "$(xdotool search --onlyvisible --name "^Datei speichern unter$" 2>/dev/null)" = "" ] ||
    fail "F2 is enabled without a file"
[ "$(xdotool getwindowname "$main")" = "Spulora" ] || fail "title changed"

send_keys "$main" alt+x
for _ in $(seq 1 40); do
    kill -0 "$SPULORA_PID" 2>/dev/null || break
    sleep 0.25
done
kill -0 "$SPULORA_PID" 2>/dev/null && fail "Alt+X did not end the program"
wait "$SPULORA_PID" || fail "the program ended with an error"
SPULORA_PID=""
[ "$(cat KAPUTT.VDB | head -c 5)" = "*XY9*" ] || fail "the file was changed"
