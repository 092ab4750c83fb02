#!/usr/bin/env bash
# Runs a command on an X display of its own: a new Xvfb that chooses a free display number
# itself and reports it (-displayfd). The command's exit status is this script's.
# Usage: on_display.sh [-screen WxHxD] command [argument ...]
# Exits 77 (skipped) when Xvfb is not installed.
#
# An X server resets when its last client disconnects, and refuses connections while it does:
# a tool that connects and leaves (the accessibility bus launcher, an xdotool call) made the
# program or the next tool fail at random with "Can't open display". The server here never
# resets (-noreset).
#
# Servers also start and stop under one lock: one that starts while another starts or stops
# can take or lose a display number's socket. CTest never runs two tests that need a display
# at once (RESOURCE_LOCK in tests/CMakeLists.txt); the lock covers everything else, such as two
# build trees' tests run side by side.
set -euo pipefail

screen="1024x768x24"
if [ "${1:-}" = "-screen" ]; then
  screen="$2"
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-screen WxHxD] command [argument ...]" >&2; exit 2; }
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed" >&2
  exit 77
fi

work="$(mktemp -d)"
mkfifo "$work/display"
lock="/tmp/zoomlens-display.lock"
exec 9>>"$lock"
flock 9
# Only local clients, no listening on the network, no reset when the last client leaves; Xvfb
# writes the display number it took to descriptor 3 once it accepts connections.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$screen" 3>"$work/display" 2>"$work/log" 9>&- &
server=$!
cleanup() {
  # The server stops under the lock, so that no other server starts on its number while it
  # removes its files.
  exec 9>>"$lock"
  flock 9
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  flock -u 9
  rm -rf "$work"
}
trap cleanup EXIT

number=""
read -r -t 30 number <"$work/display" || true
flock -u 9
exec 9>&-
if [ -z "$number" ]; then
  cat "$work/log" >&2
  echo "FAIL: Xvfb did not report a display" >&2
  exit 1
fi
export DISPLAY=":$number"
unset XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
