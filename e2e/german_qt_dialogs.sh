#!/usr/bin/env bash
# Qt's own dialogs speak German whatever the locale: started with an English locale, the
# program's printer selection ("Drucker~einstellung", then "~Einstellungen") opens Qt's page
# set-up dialog titled "Seite einrichten", not "Page Setup". The file dialog of "Ö~ffnen"
# is taken as a screenshot.
source "$SPULORA_SOURCE/e2e/lib.sh"
export LANG=C LC_ALL=C LANGUAGE=en
export CUPS_SERVER="$PWD/no-cups.sock"  # no system printers: the PDF file queue only

start_spulora
main=$(wait_for_window "Spulora")
sleep 1

send_keys "$main" F3
open=$(wait_for_window "Datei .*ffnen")  # the C locale sees "ö" as two bytes
sleep 0.5
screenshot file-dialog
send_keys "$open" Escape
expect_no_window "Datei .*ffnen"

send_keys "$main" alt+d e
printers=$(wait_for_window "Druckerauswahl")
send_keys "$printers" alt+e
setup=$(wait_for_window "Seite einrichten")
screenshot page-setup
xdotool search --onlyvisible --name "Page Setup" >/dev/null 2>&1 &&
    fail "an English page set-up dialog is open"
send_keys "$setup" Escape
expect_no_window "Seite einrichten"
send_keys "$printers" Escape
expect_no_window "Druckerauswahl"

stop_spulora || fail "the program ended with an error"
