#!/usr/bin/env bash
# Alt+S, "pate", "S~peichern" and the name of the open collection: the program refuses with a
# message and offers the file dialog again; another name saves the result; after Alt+X the
# collection's file still holds all its films.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" SAMMLUNG.VDB
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "^Spulora - \[SAMMLUNG.VDB\]$")
sleep 0.5
result=$(search_titles "$main" "pate")
send_keys "$result" alt+p
type_file_name "$PWD/SAMMLUNG.VDB"
message=$(wait_for_message)
screenshot result-refused
send_keys "$message" Return
type_file_name "$PWD/ERGEBNIS.VDB"
expect_no_window "^Datei speichern unter$"
for _ in $(seq 1 40); do
    [ -f ERGEBNIS.VDB ] && break
    sleep 0.25
done
sleep 0.5
send_keys "$result" Escape
expect_no_window "^Suchergebnis$"
stop_spulora || fail "the program ended with an error"

cmp -s SAMMLUNG.VDB "$SPULORA_SOURCE/data/SAMMLUNG.VDB" || fail "the collection's file changed"
[ "$(grep -c '^\*END\*' ERGEBNIS.VDB)" = 2 ] || fail "ERGEBNIS.VDB does not hold the two films"
