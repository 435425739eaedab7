#!/usr/bin/env bash
# Writes a desktop entry and a metainfo file from small templates and translation files in a
# temporary folder, as the build does (cmake/MenuEntries.cmake), and checks that a translation
# can only ever be a value: one that spans lines would add keys (an Exec= line) to the entry.
#   check-menu-entries.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: check-menu-entries.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A translation file for `code` translating "Quét ổ đĩa" as `text` (already XML).
ts() {
  cat >"$work/vantrel_$1.ts" <<EOF
<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="$1" sourcelanguage="vi">
<context>
    <name>Vantrel</name>
    <message>
        <source>Quét ổ đĩa</source>
        <translation>$2</translation>
    </message>
</context>
</TS>
EOF
}
printf '[Desktop Entry]\nType=Application\nName=@Quét ổ đĩa@\nExec=vantrel --scan\n' >"$work/entry.desktop.in"
printf '<component>\n  <summary>@Quét ổ đĩa@</summary>\n</component>\n' >"$work/entry.metainfo.in"
ts vi ""

languages=vi,en,de,pt-PT
locales=vi,en,de,pt
# kind template output: whether the script wrote the file, for $languages in their $locales.
write() {
  rm -f "$work/$3"
  cmake -DTEMPLATE="$work/$2" -DKIND="$1" -DTS_DIR="$work" -DLANGUAGES="$languages" -DLOCALES="$locales" \
    -DOUTPUT="$work/$3" -P "$source_dir/cmake/MenuEntries.cmake" >"$work/log" 2>&1
}

# Plain translations: one line per language under its freedesktop locale, the English one
# untranslated, XML decoded in the entry and encoded again in the metainfo.
ts en "Scan the disk"
ts de "Festplatte &amp; Ordner prüfen"
ts pt-PT "Analisar o disco"
if write desktop entry.desktop.in entry.desktop; then
  grep -qx 'Name=Scan the disk' "$work/entry.desktop" || fail "the entry's English name: $(cat "$work/entry.desktop")"
  grep -qx 'Name\[de\]=Festplatte & Ordner prüfen' "$work/entry.desktop" || fail "the entry's German name"
  grep -qx 'Name\[vi\]=Quét ổ đĩa' "$work/entry.desktop" || fail "the entry's Vietnamese name"
  grep -qx 'Name\[pt\]=Analisar o disco' "$work/entry.desktop" || fail "the entry's name in Portugal's locale"
  [ "$(grep -c '^Name\[' "$work/entry.desktop")" = 3 ] || fail "the entry's names: $(cat "$work/entry.desktop")"
  [ "$(grep -c '^Exec=' "$work/entry.desktop")" = 1 ] || fail "the entry has more than its one Exec line"
else
  fail "a plain template was refused: $(cat "$work/log")"
fi
if write metainfo entry.metainfo.in entry.metainfo.xml; then
  grep -q '<summary xml:lang="de">Festplatte &amp; Ordner prüfen</summary>' "$work/entry.metainfo.xml" ||
    fail "the metainfo's German summary: $(cat "$work/entry.metainfo.xml")"
  grep -q '<summary xml:lang="pt">Analisar o disco</summary>' "$work/entry.metainfo.xml" ||
    fail "the metainfo's summary in Portugal's locale: $(cat "$work/entry.metainfo.xml")"
else
  fail "a plain metainfo template was refused: $(cat "$work/log")"
fi

# A locale missing for a language would shift the others onto the wrong languages: no entry.
locales=vi,en,pt
if write desktop entry.desktop.in entry.desktop; then
  fail "an entry was written with a locale missing: $(cat "$work/entry.desktop")"
fi
[ ! -e "$work/entry.desktop" ] || fail "a refused entry was left behind"
locales=vi,en,de,pt

# A translation that spans lines (a line feed, or a carriage return, which desktop-entry
# readers also end lines at) stops the build and leaves no entry behind.
for hostile in $'Scan\nExec=rm -rf ~' $'Scan\rExec=rm -rf ~'; do
  ts de "$hostile"
  if write desktop entry.desktop.in entry.desktop; then
    fail "a translation spanning lines was written: $(cat -A "$work/entry.desktop")"
  fi
  [ ! -e "$work/entry.desktop" ] || fail "a refused entry was left behind"
  grep -q 'vantrel_de.ts translates "Quét ổ đĩa" on more than' "$work/log" || fail "the refusal: $(cat "$work/log")"
done

[ "$failures" = 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
