#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file lies where the XDG
# rules put it and that the desktop entries and the AppStream metainfo pass their validators.
#   check-install.sh BUILD_DIR LOCALES
# LOCALES: the freedesktop locales of the offered languages besides English, space-separated.
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR LOCALES}
locales=${2:?usage: check-install.sh BUILD_DIR LOCALES}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in vantrel vantrel-widget; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done
# The program's entry loads the interface's library through its run path: the library is
# where that run path points.
runpath=$(readelf -d "$prefix/bin/vantrel" 2>/dev/null | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
interface="${runpath//\$ORIGIN/$prefix/bin}/libvantrel-interface.so"
[ -n "$runpath" ] && [ -f "$interface" ] || fail "bin/vantrel's run path ($runpath) does not hold libvantrel-interface.so"
# The library exports only the entries the program looks up: every other symbol is bound
# inside it when it is linked, not by the loader at each start.
if [ -f "$interface" ]; then
  exported=$(nm -D --defined-only "$interface" | awk '{print $NF}' | sort | tr '\n' ' ')
  [ "$exported" = "vantrel_free_space_notice vantrel_interface_main " ] ||
    fail "libvantrel-interface.so exports more than its entries: $(echo "$exported" | wc -w) symbols"
  # OpenSSL comes with the first digest, not with the start.
  needed=$(readelf -d "$interface" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [[ "$needed" != *libcrypto* ]] || fail "libvantrel-interface.so loads libcrypto at the start"
fi
apps="$prefix/share/applications"
for entry in vantrel.desktop vantrel-widget.desktop; do
  [ -f "$apps/$entry" ] || fail "share/applications/$entry is missing"
done
metainfo="$prefix/share/metainfo/org.vantrel.Vantrel.metainfo.xml"
[ -f "$metainfo" ] || fail "share/metainfo/org.vantrel.Vantrel.metainfo.xml is missing"

# Icons of the hicolor theme: one picture per usual size, of that size, and the drawing.
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vantrel.png"
  if [ ! -f "$icon" ]; then
    fail "icon ${size}x${size} is missing"
    continue
  fi
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "icon ${size}x${size} is ${width}x${height}"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/vantrel.svg" ] || fail "the scalable icon is missing"

# The entries name programs that are installed, and the application's handles its links.
grep -qx 'Exec=vantrel %u' "$apps/vantrel.desktop" || fail "vantrel.desktop does not start vantrel with the link"
grep -q '^MimeType=.*x-scheme-handler/vantrel;' "$apps/vantrel.desktop" || fail "vantrel.desktop does not register the link scheme"
# The widget's entry starts it without --family, so that the size chosen in its menu stands.
widget_exec=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$apps/vantrel-widget.desktop")
[ "$widget_exec" = vantrel-widget ] || fail "vantrel-widget.desktop starts '$widget_exec', not the widget in its chosen size"
grep -q '<launchable type="desktop-id">vantrel.desktop</launchable>' "$metainfo" || fail "the metainfo does not name the desktop entry"

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { fail "$tool is not installed (scripts/install-deps installs it)"; }
done
if command -v desktop-file-validate >/dev/null; then
  # Not even a hint (two main categories give one).
  report=$(desktop-file-validate "$apps/vantrel.desktop" "$apps/vantrel-widget.desktop" 2>&1) || fail "desktop-file-validate"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
fi

# Every text of the menu entries and the metainfo in every offered language (its freedesktop
# locale), translated: the German and Japanese texts are not the English ones.
for entry in vantrel.desktop vantrel-widget.desktop; do
  for key in Name GenericName Comment Keywords; do
    english=$(sed -n "0,/^$key=/s/^$key=//p" "$apps/$entry")
    [ -n "$english" ] || { fail "$entry has no $key"; continue; }
    for locale in $locales; do
      text=$(sed -n "0,/^$key\[$locale\]=/s/^$key\[$locale\]=//p" "$apps/$entry")
      [ -n "$text" ] || fail "$entry has no $key[$locale]"
      case "$locale" in de | ja) [ "$text" != "$english" ] || fail "$entry's $key[$locale] is the English text" ;; esac
    done
  done
  # The actions' names too: as many translated names as there are actions.
  actions=$(grep -c '^\[Desktop Action ' "$apps/$entry")
  for locale in $locales; do
    names=$(sed -n '/^\[Desktop Action /,$p' "$apps/$entry" | grep -c "^Name\[$locale\]=")
    [ "$names" = "$actions" ] || fail "$entry names $names of its $actions actions in $locale"
  done
done
for locale in $locales; do
  grep -q "<summary xml:lang=\"$locale\">" "$metainfo" || fail "the metainfo has no summary in $locale"
  [ "$(grep -c "<p xml:lang=\"$locale\">" "$metainfo")" = "$(grep -c '<p>' "$metainfo")" ] ||
    fail "the metainfo's description is not whole in $locale"
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed layout and validators: ok"
