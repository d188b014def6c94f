#!/usr/bin/env bash
# "Platz finden" on the sample collection, in the collector's two steps: the running time of a
# new recording (110 minutes) typed, then Return on the best fit, cassette 1, which opens the
# film entry form after that cassette's one film. The film entered there is saved with its
# cassette, position, running time and "sp".
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" .
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "^Spulora - ")
sleep 1

send_keys "$main" alt+d Right Right Right Right f  # "Ass~istenten", "Platz ~finden"
assistant=$(wait_for_window "^Platz finden$")
sleep 0.5
type_text "$assistant" "110"
sleep 0.5
screenshot assistant
send_keys "$assistant" Return
entry=$(wait_for_window "^Filmdaten Eingabe$")
sleep 0.5
type_text "$entry" "Neue Aufnahme"
send_keys "$entry" Return
expect_no_window "^Filmdaten Eingabe$"
expect_no_window "^Platz finden$"

send_keys "$main" F2
sleep 1
film=$(tr -d '\r' <SAMMLUNG.VDB | grep -B5 -A5 -x "Neue Aufnahme" | tr '\n' '|')
grep -q "^\*NR\*|1|\*RF\*|2|\*FT\*|Neue Aufnahme|\*SL\*|sp|\*LZ\*|110|\*END\*|" <<<"$film" ||
    fail "the new film is not saved on cassette 1 after its film: $film"
stop_spulora || fail "the program ended with an error"
