#!/usr/bin/env bash
# Installation as a desktop program: the build installed into a fresh prefix holds the program,
# its help file, menu entry, file type and icons; the menu entry starts the program in its own
# settings folder (made on the first start) on a collection opened from elsewhere, and F1 shows
# the installed help text.
source "$SPULORA_SOURCE/e2e/lib.sh"

prefix="$PWD/prefix"
cmake --install "$(dirname "$SPULORA_BIN")/.." --prefix "$prefix" >install.log ||
    fail "cmake --install failed: $(tail -n 5 install.log)"
desktop="$prefix/share/applications/spulora.desktop"
mime="$prefix/share/mime/packages/spulora.xml"
for file in bin/spulora bin/spulora-desktop share/spulora/Spulora.HLP; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/spulora.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] ||
        fail "no ${size}x${size} icon: $icon"
done

# The menu entry and the file type pass the desktop's own checks.
desktop-file-validate "$desktop" || fail "the menu entry is not valid"
xmllint --noout "$mime" || fail "the file type is not well-formed XML"
[ -z "$(update-mime-database -V "$prefix/share/mime" 2>&1 | grep -i -E 'warning|error' || true)" ] ||
    fail "update-mime-database complains: $(update-mime-database -V "$prefix/share/mime" 2>&1)"

# A collection is known by its extension, and by its first line under any other name.
export XDG_DATA_HOME="$PWD/xdg" XDG_DATA_DIRS="$prefix/share"
mkdir collections
cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" collections/SAMMLUNG.VDB
cp "$SPULORA_SOURCE/data/SAMMLUNG.VDB" collections/sammlung-kopie
for file in collections/SAMMLUNG.VDB collections/sammlung-kopie; do
    type=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
    [ "$type" = application/x-spulora-collection ] || fail "$file has the type '$type'"
done

# Started from the menu entry, as the desktop does, on a collection in another folder.
PATH="$prefix/bin:$PATH" gio launch "$desktop" "$PWD/collections/SAMMLUNG.VDB" ||
    fail "gio launch failed"
main=$(wait_for_window "SAMMLUNG.VDB")
SPULORA_PID=$(xdotool getwindowpid "$main")
[ "$(readlink "/proc/$SPULORA_PID/cwd")" = "$XDG_DATA_HOME/spulora" ] ||
    fail "the program runs in $(readlink "/proc/$SPULORA_PID/cwd"), not in $XDG_DATA_HOME/spulora"
[ ! -e "$XDG_DATA_HOME/spulora/Spulora.HLP" ] || fail "the settings folder holds a help file"

# F1 shows the overview panel of the installed help file, not the message about a missing one.
send_keys "$main" F1
help=$(wait_for_window "Spulora Online Hilfe")
sleep 0.5
screenshot help
xdotool mousemove --window "$help" 30 55 click 1  # on the heading, no link
send_keys "$help" ctrl+a ctrl+c
sleep 0.3
shown=$(clipboard_text)
expected=$(awk '/^\.panel 1000 /{p=1; next} p && /^[^.#]/ && NF {print; exit}' \
    "$SPULORA_SOURCE/data/Spulora.HLP")
[ -n "$expected" ] || fail "the help file has no overview panel"
case "$shown" in
    *"$expected"*) ;;
    *) fail "the help window shows: $shown" ;;
esac
send_keys "$help" alt+s
expect_no_window "Spulora Online Hilfe"

# Ends normally on Alt+X; it is no child of this shell, so wait for its process to go.
send_keys "$main" alt+x
for _ in $(seq 1 40); do
    kill -0 "$SPULORA_PID" 2>/dev/null || break
    sleep 0.25
done
! kill -0 "$SPULORA_PID" 2>/dev/null || fail "the program did not end on Alt+X"
SPULORA_PID=""
cmp -s collections/SAMMLUNG.VDB "$SPULORA_SOURCE/data/SAMMLUNG.VDB" || fail "the collection was changed"
