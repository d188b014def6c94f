#!/usr/bin/env bash
# The options for scripts, without a display: the sample collection goes out as CSV and HTML
# and comes back from the CSV file into a new collection as the same films (exporting that
# one gives the same bytes); a broken file, an unknown option and --help give their exit
# status, and a failed import leaves the collection file as it was.
source "$SPULORA_SOURCE/e2e/lib.sh"

# No display at all: the program must not need one for these.
nodisplay() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$SPULORA_BIN" "$@"
}

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" SAMMLUNG.VDB
nodisplay --export csv SAMMLUNG.VDB filme.csv 2>err.txt || fail "export csv failed: $(cat err.txt)"
nodisplay --export html SAMMLUNG.VDB filme.html 2>>err.txt || fail "export html failed"
[ ! -s err.txt ] || fail "the exports said something: $(cat err.txt)"
films=$(grep -c '^\*END\*' SAMMLUNG.VDB)
[ "$(head -c 3 filme.csv | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || fail "no byte order mark"
head -n1 filme.csv | grep -q "Kassettennummer,Reihenfolge,Titel," || fail "no header row"
grep -q "<title>SAMMLUNG</title>" filme.html || fail "the page has no title"
[ "$(grep -c '^<tr>' filme.html)" = "$films" ] || fail "the page does not hold $films rows"

nodisplay --import filme.csv NEU.VDB 2>report.txt || fail "import failed: $(cat report.txt)"
grep -q "$films Filme aus filme.csv zu NEU.VDB hinzugef" report.txt || fail "report: $(cat report.txt)"
[ "$(grep -c '^\*END\*' NEU.VDB)" = "$films" ] || fail "NEU.VDB does not hold $films films"
nodisplay --export csv NEU.VDB wieder.csv || fail "export of NEU.VDB failed"
cmp -s filme.csv wieder.csv || fail "the films did not come back the same"

# Added to a collection that exists: the films are there twice.
nodisplay --import filme.csv NEU.VDB 2>/dev/null || fail "second import failed"
[ "$(grep -c '^\*END\*' NEU.VDB)" = "$((films * 2))" ] || fail "the second import did not add"

printf 'Titel,Jahr\r\n"Alien,1979\r\n' > kaputt.csv
cp NEU.VDB vorher.VDB
status=0
nodisplay --import kaputt.csv NEU.VDB 2>err.txt || status=$?
[ $status -eq 1 ] || fail "a broken file gave exit status $status"
[ "$(wc -l <err.txt)" = 1 ] || fail "not one line: $(cat err.txt)"
grep -q "Zeile 2" err.txt || fail "the message does not name the line: $(cat err.txt)"
cmp -s NEU.VDB vorher.VDB || fail "a failed import changed the collection"

status=0
nodisplay --importieren x 2>err.txt || status=$?
[ $status -eq 2 ] || fail "an unknown option gave exit status $status"
nodisplay --help >hilfe.txt || fail "--help failed"
grep -q -- "--export csv|html" hilfe.txt || fail "--help does not list --export"
