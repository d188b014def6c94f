#!/usr/bin/env bash
# A first run in an empty folder writes the settings file of the defaults on Alt+X, byte for
# byte; a second run reads it and writes it unchanged.
source "$SPULORA_SOURCE/e2e/lib.sh"

golden="$SPULORA_SOURCE/tests/data/settings/first_run.INI"
[ -z "$(ls -A)" ] || fail "the folder is not empty"
for run in first second; do
    start_spulora
    main=$(wait_for_window "Spulora")
    sleep 1
    stop_spulora || fail "the $run run ended with an error"
    [ -f Spulora.INI ] || fail "the $run run wrote no Spulora.INI"
    cmp Spulora.INI "$golden" || fail "the $run run wrote another Spulora.INI than $golden"
done
left=$(ls -A | grep -v -x -e Spulora.INI -e spulora.log || true)
[ -z "$left" ] || fail "files left beside Spulora.INI: $left"
