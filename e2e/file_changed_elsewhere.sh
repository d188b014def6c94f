#!/usr/bin/env bash
# Another program writes the open file after it was loaded: F2 asks first. "~Abbruch" leaves
# the other program's file as it is; "~Überschreiben" writes the collection.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/tests/data/db/vf2_fields.VDB" FILME.VDB
start_spulora FILME.VDB
main=$(wait_for_window "^Spulora - \[FILME.VDB\]$")
sleep 0.5
printf '*FT*\r\nVon nebenan\r\n*END*\r\n' >>FILME.VDB
cp FILME.VDB theirs.VDB

send_keys "$main" F2
message=$(wait_for_message)
screenshot file-changed
send_keys "$message" Escape
sleep 1
cmp -s FILME.VDB theirs.VDB || fail "cancelling changed the file"

send_keys "$main" F2
message=$(wait_for_message)
send_keys "$message" alt+Udiaeresis
sleep 1
cmp -s FILME.VDB "$SPULORA_SOURCE/tests/data/db/vf2_fields.saved.VDB" ||
    fail "overwriting did not write the collection"
stop_spulora || fail "the program ended with an error"
