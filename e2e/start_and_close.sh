#!/usr/bin/env bash
# The program starts on the sample collection, shows its main window and ends on Alt+X
# without changing the collection.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" .
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "Spulora")
sleep 1
screenshot main-window
stop_spulora || fail "the program ended with an error"
cmp -s SAMMLUNG.VDB "$SPULORA_SOURCE/data/SAMMLUNG.VDB" || fail "the collection was changed"
