#!/usr/bin/env bash
# Films on the real system clipboard, both ways. A film copied by the program reaches other
# programs as Unicode text, umlauts included, with CR LF line ends; text written in an editor
# (Unicode, LF line ends) pastes back as the same film; text with a character code page 850
# cannot hold is refused as a whole rather than changed.
#
# Runs the clipboard probe (tests/tools): the program's clipboard functions without the rest
# of the program.
source "$SPULORA_SOURCE/e2e/lib.sh"

probe=${SPULORA_CLIPBOARD_PROBE:-$(dirname "$SPULORA_BIN")/../tests/tools/spulora_clipboard_probe}
[ -x "$probe" ] || fail "the clipboard probe is not built: $probe"

# Copy: the probe serves the clipboard until xclip takes it over below.
"$probe" copy >copy.log 2>&1 &
copier=$!
for _ in $(seq 1 80); do
    grep -q copied copy.log && break
    sleep 0.25
done
grep -q copied copy.log || fail "the probe did not copy: $(cat copy.log)"
expected=$(printf '%s\r\n' '*NR*' 7 '*FT*' 'Das Boot' '*PR*' 'Günter Rohrbach' '*SS*' \
    'Jürgen Prochnow *(Kapitän)*' '*MA*' 'Kamera: Jost Vacano' '*LA*' Deutschland '*JA*'
    printf 1981)
got=$(xclip -selection clipboard -target UTF8_STRING -o)
[ "$got" = "$expected" ] || fail "the copied film reads as: $(printf '%s' "$got" | od -c | head)"

# Paste: text as an editor writes it.
printf '*FT*\nDie Blechtrommel\n*SS*\nMario Adorf *(Alfred Matzerath)*\nAngela Winkler\n*LA*\nÖsterreich\n' |
    xclip -selection clipboard -i
wait "$copier" || fail "the probe did not notice that another program took the clipboard"
pasted=$("$probe" paste)
expected=$(printf '%s\n' 'films 1' '*FT*' 'Die Blechtrommel' '*SS*' \
    'Mario Adorf *(Alfred Matzerath)*' 'Angela Winkler' '*LA*' 'Österreich' '--')
[ "$pasted" = "$expected" ] || fail "pasting gave: $pasted"

# A character code page 850 cannot hold (the en dash): nothing is pasted.
printf '*FT*\nDie Blechtrommel\n*TA*\nStereo – Dolby\n' | xclip -selection clipboard -i
pasted=$("$probe" paste)
[ "$pasted" = notConvertible ] || fail "text with an en dash gave: $pasted"
