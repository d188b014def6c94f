#!/usr/bin/env bash
# Alt+S, "pate", "S~peichern" and the name of the open collection: the program refuses with a
# message and offers the file dialog again; another name saves the result; after Alt+X the
# collection's file still holds all its films.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" SAMMLUNG.VDB
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "^Spulora - \[SAMMLUNG.VDB\]$")
sleep 0.5
send_keys "$main" alt+s
form=$(wait_for_window "^Suchkriterien$")
sleep 0.5
type_text "$form" "pate"
send_keys "$form" Return
result=$(wait_for_window "^Suchergebnis$")
sleep 0.5
send_keys "$result" alt+p
save=$(wait_for_window "^Datei speichern unter$")
sleep 0.5
type_text "$save" "$PWD/SAMMLUNG.VDB"
send_keys "$save" Return
message=$(wait_for_message)
screenshot result-refused
send_keys "$message" Return
save=$(wait_for_window "^Datei speichern unter$")
sleep 0.5
type_text "$save" "$PWD/ERGEBNIS.VDB"
send_keys "$save" Return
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
