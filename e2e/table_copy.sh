#!/usr/bin/env bash
# A table opened with the keyboard (Alt+T) shows the films in title order; a right click on
# the first row opens the table's popup menu, whose "F~ilm" > "~Kopieren" puts exactly that
# film on the system clipboard.
source "$SPULORA_SOURCE/e2e/lib.sh"

cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" .
start_spulora SAMMLUNG.VDB
main=$(wait_for_window "Spulora")
sleep 1
send_keys "$main" alt+t
sleep 1
screenshot table

# The table's client area begins where its grid's first vertical line (black) starts: scan a
# column of the screen just inside the table's left edge, below the main window's bars.
read -r wx wy < <(xdotool getwindowgeometry --shell "$main" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
top=""
for x in $((wx + 1)) $((wx + 2)) $((wx + 3)) $((wx + 4)); do
    top=$(convert table.png -crop "1x500+$x+$((wy + 40))" +repage txt:- |
        awk -F'[,:]' '/#000000/ && !found {print $2; found = 1}')
    [ -n "$top" ] && { left=$x; break; }
done
[ -n "$top" ] || fail "no table grid found on the screen"
row_y=$((wy + 40 + top + 11))

xdotool mousemove "$((left + 4))" "$row_y" click 3
sleep 1
screenshot popup
xdotool key --clearmodifiers i
sleep 0.3
xdotool key --clearmodifiers k
sleep 1

text=$(clipboard_text | tr -d '\r')
expected=$(printf '%s\n' '*NR*' 14 '*RF*' 1 '*FT*' '2001: Odyssee im Weltraum' \
    '*PR*' 'Stanley Kubrick' '*RE*' 'Stanley Kubrick' '*KA*' 'Science-Fiction' 'Klassiker' \
    '*SS*' 'Keir Dullea *(Dave Bowman)*' 'Gary Lockwood (Frank Poole)' \
    'William Sylvester (Heywood Floyd)' '*MA*' 'Drehbuch: Arthur C. Clarke' \
    'Kamera: Geoffrey Unsworth' '*TA*' Stereo '*BF*' Cinemascope '*SL*' sp '*LA*' \
    'Großbritannien' '*JA*' 1968 '*LZ*'
    printf 141)
[ "$text" = "$expected" ] || fail "clipboard holds: $text"

stop_spulora || fail "the program ended with an error"
