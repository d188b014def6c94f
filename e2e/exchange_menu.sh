#!/usr/bin/env bash
# "~Importieren..." and "E~xportieren..." from the "~Datei" menu: a spreadsheet's CSV file
# (semicolons, Windows-1252) comes in through the preview and the report and is saved with
# F2; then the whole collection goes out as a CSV file that holds every film.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" SAMMLUNG.VDB
before=$(grep -c '^\*END\*' SAMMLUNG.VDB)
printf 'Titel;Jahr;Regie;Bemerkung\r\n"Das Fr\xe4ulein";1958;Fritz Lang;gut\r\n' > neu.csv
printf '"M\xfcnchhausen";ca. 1943;Josef von B\xe1ky;\r\n' >> neu.csv

start_spulora SAMMLUNG.VDB
main=$(wait_for_window "^Spulora - \[SAMMLUNG.VDB\]$")
sleep 0.5
send_keys "$main" alt+d i
type_file_name "$PWD/neu.csv" "Datei importieren"
preview=$(wait_for_window "^CSV-Datei importieren$")
sleep 0.5
screenshot import-preview
send_keys "$preview" alt+i
report=$(wait_for_window "^Import$")
sleep 0.5
screenshot import-report
send_keys "$report" Return
expect_no_window "^Import$"
send_keys "$main" F2
for _ in $(seq 1 40); do
    [ "$(grep -c '^\*END\*' SAMMLUNG.VDB)" = $((before + 2)) ] && break
    sleep 0.25
done
[ "$(grep -c '^\*END\*' SAMMLUNG.VDB)" = $((before + 2)) ] || fail "F2 did not save the two films"
grep -q $'^M\x81nchhausen\r$' SAMMLUNG.VDB || fail "the umlaut did not arrive in code page 850"

send_keys "$main" alt+d x
dialog=$(wait_for_window "^Filme exportieren$")
sleep 0.5
screenshot export-dialog
send_keys "$dialog" Return
type_file_name "$PWD/alle" "Datei exportieren"
expect_no_window "^Datei exportieren$"
for _ in $(seq 1 40); do
    [ -f alle.csv ] && break
    sleep 0.25
done
[ -f alle.csv ] || fail "no alle.csv"
[ "$(grep -c $'\r$' alle.csv)" = $((before + 3)) ] || fail "alle.csv does not hold a row per film"
grep -q "^,,Das Fräulein,,Fritz Lang," alle.csv || fail "the imported film is not in the export"
stop_spulora || fail "the program ended with an error"
