#!/usr/bin/env bash
# The occupancy list of the sample collection: shown with Alt+B in cassette order, then
# printed with "~Drucken" into a PDF file named in the file dialog, which reads back (in the
# order it was drawn) with its heading, the films of each cassette together below the
# cassette's used and free minutes, and the running times.
source "$SPULORA_SOURCE/e2e/lib.sh"
export CUPS_SERVER="$PWD/no-cups.sock"  # no system printers: the PDF file queue only

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" .
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "Spulora")
sleep 1

send_keys "$main" alt+b
list=$(wait_for_window "Belegungsliste")
screenshot occupancy-list
send_keys "$list" Escape
expect_no_window "Belegungsliste"

send_keys "$main" alt+d d
dialog=$(wait_for_window "Filmliste drucken")
send_keys "$dialog" Down Down  # from "kurze Filmliste drucken" to "Belegungsliste drucken"
screenshot print-dialog
send_keys "$dialog" Return
save=$(wait_for_window "PDF-Datei")
type_text "$save" "$PWD/belegung.pdf"
send_keys "$save" Return
for _ in $(seq 1 40); do [ -s belegung.pdf ] && break; sleep 0.25; done
sleep 1

text=$(pdftotext -raw belegung.pdf -)
grep -q "^Belegungsliste$" <<<"$text" || fail "no heading in: $text"
# Cassette 5 holds four films (three in lp) on 240 minutes of tape; they follow each other in
# position order.
grep -A4 "^Kassette 5: 307 min belegt, -67 min frei (überbelegt)$" <<<"$text" | tr '\n' '|' |
    grep -q "|Vertigo - Aus dem Reich der Toten 128 min.|Psycho 109 min.|Das Fenster zum Hof 112 min.|Der unsichtbare Dritte 136 min.|" ||
    fail "cassette 5 is not together below its figures in: $text"
[ "$(grep -c " min\.$" <<<"$text")" -eq 62 ] || fail "not all 62 films in: $text"
[ "$(grep -c "^Kassette [0-9]*: .* min frei" <<<"$text")" -eq 28 ] ||
    fail "not the figures of all 28 cassettes in: $text"

stop_spulora || fail "the program ended with an error"
