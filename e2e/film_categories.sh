#!/usr/bin/env bash
# A film entered with two categories, both typed in the category editor reached with its
# mnemonics: after F2 the file holds them under "*KA*" in the order typed, and every other
# film of the file is written as before.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/tests/data/db/vf2_fields.VDB" FILME.VDB
start_spulora FILME.VDB
main=$(wait_for_window "^Spulora - \[FILME.VDB\]$")
sleep 0.5
send_keys "$main" Insert
entry=$(wait_for_window "^Filmdaten Eingabe$")
sleep 0.5
type_text "$entry" "Rio Bravo"
send_keys "$entry" alt+k
editor=$(wait_for_window "^Kategorien bearbeiten$")
for category in "Western" "Klassiker"; do
    send_keys "$editor" alt+e
    one=$(wait_for_window "^Kategorie Eingabe$")
    sleep 0.3
    type_text "$one" "$category"
    send_keys "$one" Return
    expect_no_window "^Kategorie Eingabe$"
done
send_keys "$editor" Return  # "E~nde"
expect_no_window "^Kategorien bearbeiten$"
send_keys "$entry" Return
expect_no_window "^Filmdaten Eingabe$"
send_keys "$main" F2
sleep 1

# Bytes, as they are: no locale, and the file's last line end kept.
export LC_ALL=C
film=$'*FT*\r\nRio Bravo\r\n*KA*\r\n Western\r\n Klassiker\r\n*END*\r\n'
saved=$(cat FILME.VDB; printf x)
saved=${saved%x}
[[ "$saved" == *"$film"* ]] || fail "the saved file does not hold the film with its categories"
# Without the new film the file is the loaded one as the program always saves it.
printf '%s' "${saved/"$film"/}" | cmp -s - "$SPULORA_SOURCE/tests/data/db/vf2_fields.saved.VDB" ||
    fail "the other films were not written as they were"
stop_spulora || fail "the program ended with an error"
