#!/usr/bin/env bash
# A long print that the user stops: the occupancy list of 65,535 films into a PDF file shows
# its progress dialog ("Seite n von 1403") after half a second; Escape there ("~Abbruch")
# ends the job, and no PDF is left behind: neither the chosen file nor the job's temporary
# file. The program goes on as before (it ends without asking to save anything).
source "$SPULORA_SOURCE/e2e/lib.sh"
export CUPS_SERVER="$PWD/no-cups.sock"  # no system printers: the queue "PDF-Datei" only
mkdir -p tmp
export TMPDIR="$PWD/tmp"

# 65,535 films: titles "Film 1" ..., four to a cassette.
awk 'BEGIN {
    printf "*VF2*\r\n"
    for (i = 1; i <= 65535; i++)
        printf "*NR*\r\n%d\r\n*RF*\r\n%d\r\n*FT*\r\nFilm %d\r\n*LZ*\r\n%d\r\n*END*\r\n",
               int((i - 1) / 4) + 1, (i - 1) % 4 + 1, i, 60 + i % 90
}' >GROSS.VDB

start_spulora GROSS.VDB
main=$(wait_for_window "Spulora")
sleep 2

send_keys "$main" alt+d d
dialog=$(wait_for_window "Filmliste drucken")
send_keys "$dialog" Down Down  # "Belegungsliste drucken"
send_keys "$dialog" Return
save=$(wait_for_window "PDF-Datei")
type_text "$save" "$PWD/belegung.pdf"
send_keys "$save" Return

progress=$(wait_for_window "^Drucken$")
sleep 0.5
screenshot progress
xdotool search --onlyvisible --name "^Drucken$" >/dev/null || fail "the job ended before it could be stopped"
send_keys "$progress" Escape
expect_no_window "^Drucken$"
sleep 1

[ ! -e belegung.pdf ] || fail "a stopped job left belegung.pdf"
! ls tmp/spulora-* >/dev/null 2>&1 || fail "a stopped job left temporary files: $(ls tmp)"
stop_spulora || fail "the program ended with an error"
