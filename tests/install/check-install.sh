#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file lies where the XDG
# rules put it and that the desktop entries and the AppStream metainfo pass their validators.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR}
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
grep -q '^Exec=vantrel-widget ' "$apps/vantrel-widget.desktop" || fail "vantrel-widget.desktop does not start the widget"
grep -q '<launchable type="desktop-id">vantrel.desktop</launchable>' "$metainfo" || fail "the metainfo does not name the desktop entry"

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { fail "$tool is not installed (scripts/install-deps installs it)"; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$apps/vantrel.desktop" "$apps/vantrel-widget.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed layout and validators: ok"
