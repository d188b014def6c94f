#!/usr/bin/env bash
# Help asked for in a modal dialog is usable at once and stands beside the dialog: F1 in a
# table's filter dialog opens the help window next to it, which takes a mouse click ("Inhalt")
# and a key ("~Schließen" closes it) while the dialog stays open and waits.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" .
cp "$SPULORA_SOURCE/data/Spulora.HLP" .
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "Spulora")
sleep 1
send_keys "$main" alt+t
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 250)) $((Y + 110)) click 3  # on a title: the cell's menu
sleep 0.5
xdotool key a                                         # "~Akt. Spalte": the title's filter
filter=$(wait_for_window "Filmtitel")
send_keys "$filter" F1
help=$(wait_for_window "Online Hilfe")
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$filter")"
fx=$X fy=$Y fw=$WIDTH fh=$HEIGHT
eval "$(xdotool getwindowgeometry --shell "$help")"
if [ $((X + WIDTH)) -gt "$fx" ] && [ "$X" -lt $((fx + fw)) ] &&
    [ $((Y + HEIGHT)) -gt "$fy" ] && [ "$Y" -lt $((fy + fh)) ]; then
    fail "the help window covers the dialog"
fi
screenshot help-beside-dialog
xdotool mousemove $((X + 40)) $((Y + 20)) click 1  # "Inhalt", with the mouse
sleep 0.5
send_keys "$help" alt+s                            # "~Schließen", with the keyboard
expect_no_window "Online Hilfe" 5
xdotool search --onlyvisible --name "Filmtitel" >/dev/null || fail "the dialog did not wait"
send_keys "$filter" Escape
expect_no_window "Filmtitel"
stop_spulora || fail "the program ended with an error"
