#!/usr/bin/env bash
# Runs a command on an X display of its own: a new Xvfb that chooses a free display number
# itself and reports it (-displayfd). The command's exit status is this script's.
# Usage: on_display.sh [-screen WxHxD] command [argument ...]
# Exits 77 (skipped) when Xvfb is not installed.
#
# A server that starts takes the first display number whose lock file is free, and replaces
# that number's socket; a server that stops removes its lock file first and its socket after.
# So a server stopping while another starts can delete the new server's socket, and one
# starting while another starts can replace its socket: both leave a display that nobody can
# open. Starting and stopping therefore happen under one lock, held until the starting server
# has reported its number or the stopping one has exited; in between, servers run side by side.
# CTest also never runs two tests that need a display at once (RESOURCE_LOCK in
# tests/CMakeLists.txt); this lock covers everything else, such as two build trees' tests.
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
# Only local clients, no listening on the network; Xvfb writes the display number it took
# to descriptor 3 once it accepts connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 "$screen" 3>"$work/display" 2>"$work/log" 9>&- &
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
