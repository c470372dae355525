#!/usr/bin/env bash
# Runs a test program on a private X server (Xvfb) under a real window
# manager (Openbox), both started here and stopped when the program ends.
set -euo pipefail
program=$1
shift
tmp=$(mktemp -d)
cleanup() {
  kill "${manager:-}" "${server:-}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# -displayfd picks a free display number and writes it once the server is up.
exec {displayfd}>"$tmp/display"
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$tmp/display")"

openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
manager=$!
# The manager announces itself on the root window once it manages windows.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$program" "$@"
