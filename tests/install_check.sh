#!/usr/bin/env bash
# Installs the built program into a temporary staging folder under a prefix
# with a blank in it, and checks what the desktop gets: the program, a menu
# entry that desktop-file-validate passes without a remark, that names the
# installed program and takes documents, photos and PDF plans, a document type that xmllint and update-mime-database
# accept and that maps *.plotsheet to application/x-plotsheet, the icons, and
# the translations built into the program.
set -euo pipefail

cmake="$1"
build="$2"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

prefix="/opt/plot board"
DESTDIR="$stage" "$cmake" --install "$build" --prefix "$prefix" >/dev/null
root="$stage$prefix"

fail() {
    echo "$1"
    exit 1
}

test -x "$root/bin/plotboard" || fail "no program in bin"

desktop="$root/share/applications/plotboard.desktop"
remarks="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $remarks"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
grep -qx "Exec=\"$prefix/bin/plotboard\" %F" "$desktop" || fail "the menu entry does not name the installed program"
grep -q "^MimeType=.*application/x-plotsheet;" "$desktop" || fail "the menu entry does not take documents"
for type in image/jpeg image/heic application/pdf; do
    grep -q "^MimeType=.*$type;" "$desktop" || fail "the menu entry does not take $type"
done

mime="$root/share/mime"
xmllint --noout "$mime/packages/plotboard.xml"
update-mime-database "$mime"
grep -qx "50:application/x-plotsheet:\*.plotsheet" "$mime/globs2" || fail "no glob for *.plotsheet"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
for size in 64 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/plotboard.png"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
done

# The translations are built into the program: the installed one speaks
# German without the build folder.
german="$(QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$root/bin/plotboard" --lang de --help)" || fail "the installed program does not start with --lang de"
grep -q "Berichte aus kommentierten Bildern" <<<"$german" || fail "the installed program has no German texts"
