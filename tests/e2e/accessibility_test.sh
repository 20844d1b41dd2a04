#!/usr/bin/env bash
# Screen-reader access end to end: the real program in a private X server
# (Xvfb, no window manager) on a private session bus, read and worked through
# AT-SPI as a screen reader does (accessibility_check.py). Skips (77) only when
# the AT-SPI bus cannot start.
# Usage: accessibility_test.sh FREEHAND_EXE
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session dbus-send xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/packages.sh lists it)"; exit 1; }
done
# Debian's own Python, where python3-pyatspi installs.
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
  { echo "FAIL: python3-pyatspi is missing (scripts/packages.sh lists it)"; exit 1; }

tmp=$(mktemp -d)
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$tmp/xvfb.log")"; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"

mkdir -m 700 "$tmp/runtime" "$tmp/state"
export XDG_RUNTIME_DIR="$tmp/runtime" XDG_STATE_HOME="$tmp/state"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
status=0
dbus-run-session -- /usr/bin/python3 "$here/accessibility_check.py" "$exe" 2>"$tmp/bus.log" || status=$?
[ "$status" -ne 1 ] || grep -v "Failed to set fd limit" "$tmp/bus.log" | tail -20 || true
exit "$status"
