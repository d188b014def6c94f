#!/usr/bin/env bash
# Saving with F2 after switching on "BA~K-Datei" through the menu's mnemonics: the old file
# becomes FILME.BAK byte for byte, and FILME.VDB holds the collection in the current format.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/tests/data/db/vf1.VDB" FILME.VDB
start_spulora FILME.VDB
main=$(wait_for_window "^Spulora - \[FILME.VDB\]$")
sleep 0.5
send_keys "$main" alt+d k
send_keys "$main" F2
for _ in $(seq 1 40); do
    [ -f FILME.BAK ] && break
    sleep 0.25
done
sleep 0.5
cmp -s FILME.BAK "$SPULORA_SOURCE/tests/data/db/vf1.VDB" || fail "FILME.BAK is not the old file"
cmp -s FILME.VDB "$SPULORA_SOURCE/tests/data/db/vf1.saved.VDB" || fail "FILME.VDB is not as expected"
stop_spulora || fail "the program ended with an error"
