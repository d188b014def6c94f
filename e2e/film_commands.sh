#!/usr/bin/env bash
# A film entered with Insert is in the file that F2 saves; Ctrl+Insert puts it on the system
# clipboard in its text form, where other programs read it.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" .
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "Spulora")
sleep 1

send_keys "$main" Insert
entry=$(wait_for_window "Filmdaten Eingabe")
type_text "$entry" "Spulora Testfilm"
screenshot film-entry
send_keys "$entry" Return
expect_no_window "Filmdaten Eingabe"

send_keys "$main" F2
sleep 1
grep -q $'^\\*FT\\*\r$' SAMMLUNG.VDB || fail "the saved file has no titles"
grep -q $'^Spulora Testfilm\r$' SAMMLUNG.VDB || fail "the saved file lacks the entered film"

send_keys "$main" ctrl+Insert
ask=$(wait_for_window "Filme kopieren")
type_text "$ask" "Testfilm"
send_keys "$ask" Return
sleep 1
list=$(wait_for_window "Filme kopieren")
screenshot copy-list
send_keys "$list" alt+a
expect_no_window "Filme kopieren"

text=$(clipboard_text | tr -d '\r')
expected=$'*FT*\nSpulora Testfilm\n*END*'
[ "$text" = "$expected" ] || fail "clipboard holds: $text"

stop_spulora || fail "the program ended with an error"
