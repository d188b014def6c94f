#!/usr/bin/env bash
# Alt+S, a title, "~Suchen", then "S~peichern" in the result list: the new file holds exactly
# the films whose title contains the text, each as it stands in the collection, and the
# collection's own file stays as it was.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" SAMMLUNG.VDB
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "^Spulora - \[SAMMLUNG.VDB\]$")
sleep 0.5
result=$(search_titles "$main" "pate")
send_keys "$result" alt+p
type_file_name "$PWD/ERGEBNIS.VDB"
expect_no_window "^Datei speichern unter$"
for _ in $(seq 1 40); do
    [ -f ERGEBNIS.VDB ] && break
    sleep 0.25
done
sleep 0.5
send_keys "$result" Escape
expect_no_window "^Suchergebnis$"

# The expected file: the header and every film of the collection whose title holds "Pate",
# in title order, copied line by line from the collection.
awk 'BEGIN { RS = "\r\n"; ORS = "\r\n" }
     NR == 1 { print; next }
     { film = film $0 ORS }
     prev == "*FT*" { title = $0 }
     { prev = $0 }
     $0 == "*END*" { if (toupper(title) ~ /PATE/) printf "%s", film; film = ""; title = "" }' \
    SAMMLUNG.VDB > expected.VDB
[ "$(grep -c '^\*END\*' expected.VDB)" = 2 ] || fail "the collection should hold two such films"
cmp -s ERGEBNIS.VDB expected.VDB || fail "ERGEBNIS.VDB does not hold exactly the films found"
cmp -s SAMMLUNG.VDB "$SPULORA_SOURCE/data/SAMMLUNG.VDB" || fail "the collection's file changed"
stop_spulora || fail "the program ended with an error"
