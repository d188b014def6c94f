#!/usr/bin/env bash
# A film entered with Insert in the film entry dialog and saved with F2: the file holds the
# collection with the new film at its title place, byte for byte.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/tests/data/db/vf2_fields.VDB" FILME.VDB
start_spulora FILME.VDB
main=$(wait_for_window "^Spulora - \[FILME.VDB\]$")
sleep 0.5
send_keys "$main" Insert
entry=$(wait_for_window "^Filmdaten Eingabe$")
sleep 0.5
type_text "$entry" "Alien"
send_keys "$entry" Return
expect_no_window "^Filmdaten Eingabe$"
send_keys "$main" F2
sleep 1
cmp -s FILME.VDB "$SPULORA_SOURCE/tests/data/e2e/vf2_fields_with_alien.VDB" ||
    fail "the saved file is not as expected"
stop_spulora || fail "the program ended with an error"
