#!/usr/bin/env bash
# Runs a command on an X display of its own: a new Xvfb that chooses a free display number
# itself and reports it (-displayfd), started one at a time, so that real-window tests
# started at the same moment never race for one display. The server ends with the command; the command's exit status
# is this script's.
# Usage: on_display.sh [-screen WxHxD] command [argument ...]
# Exits 77 (skipped) when Xvfb is not installed.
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
# While an X server looks for a free display number it replaces the socket file of a number
# that another server, starting at the same moment, has just taken; so servers are started
# one at a time (the lock is held until this one has reported its number), and then run side
# by side.
exec 9>"${TMPDIR:-/tmp}/zoomlens-display-start.lock"
flock 9
# Only local clients, no listening on the network; Xvfb writes the display number it took
# to descriptor 3 once it accepts connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 "$screen" 3>"$work/display" 2>"$work/log" 9>&- &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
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
